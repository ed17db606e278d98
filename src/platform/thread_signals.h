// Threads of the program's own take none of the terminal's signals, which must
// reach the thread that draws the screen. The faults stay open to them: a
// fault blocked on a thread would kill the process without the crash handler
// that restores the terminal.
#pragma once

#include <functional>
#include <thread>

namespace kuplo {

// Starts `body` on a thread of that mask; the caller's own mask is kept, also
// when the start throws.
std::thread startQuietThread(std::function<void()> body);

}  // namespace kuplo
