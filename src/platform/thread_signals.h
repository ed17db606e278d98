// Threads of the program's own take none of the terminal's signals, which must
// reach the thread that draws the screen. The faults stay open to them: a
// fault blocked on a thread would kill the process without the crash handler
// that restores the terminal.
#pragma once

#include <signal.h>

namespace kuplo {

// While it lives, threads started on this thread begin with that mask; the
// caller's own mask comes back at its end, also when a start throws.
class SignalsBlockedForNewThreads {
 public:
  SignalsBlockedForNewThreads();
  ~SignalsBlockedForNewThreads();
  SignalsBlockedForNewThreads(const SignalsBlockedForNewThreads&) = delete;
  SignalsBlockedForNewThreads& operator=(const SignalsBlockedForNewThreads&) = delete;

 private:
  sigset_t before_;
};

}  // namespace kuplo
