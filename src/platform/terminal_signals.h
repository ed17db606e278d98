// Signals while the screen is up: Ctrl-C, SIGTERM and SIGHUP only raise a
// flag that the key reading turns into F10; a crash (or Ctrl-\, SIGQUIT)
// restores the terminal before the process dies.
#pragma once

#include <string>

#include <signal.h>
#include <termios.h>

namespace kuplo {

// Installs the handlers (before the terminal library, which then leaves
// SIGINT and SIGTERM to us). `resetSequence` is written raw on a crash.
void installSignalHandlers(const termios& savedModes, const std::string& resetSequence);
// After the terminal is restored a crash has nothing left to undo.
void screenStopped();
// True once an ending signal arrived; cleared by the call.
bool takeEndSignal();

// The last resort for an allocation that fails where nothing can catch it
// (a destructor, a thread of a library): the terminal restored, the line on
// standard error, status 1, as the run's own ending for want of memory.
// Any other exception that ends the program still aborts. The line is taken
// in the user's language now, while it can be.
void installOutOfMemoryEnding();

// Job output to lp must not end the program when lp stops reading.
class SigpipeIgnored {
 public:
  SigpipeIgnored();
  ~SigpipeIgnored();
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace kuplo
