// The screen together with the keyboard: waiting for keys, pauses, polling
// while busy, typed lines, and the program's endings (ProgramExit, which the
// readers below the screen throw too, is in frame/program_exit.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/program_exit.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "screen/window_stack.h"

namespace kuplo {

struct Console {
  Console(Display& d, Clock& c) : display(d), clock(c) {}

  Display& display;
  Clock& clock;
  Screen screen;
  WindowStack windows;
  bool f10Armed = false;
  bool cursorVisible = false;  // only while a line is typed
  std::int64_t lastShownMs = 0;
  // A key that ended a notice, left for the next one who waits for a key.
  std::optional<Key> keyAgain;
};

// Shows the screen and waits for a key (the key left in `keyAgain` first).
// F10, when armed, ends the program.
Key waitKey(Console& con);
// Waits up to `ms` milliseconds; a key ends the pause early (it is consumed,
// and a key left in `keyAgain` ends it at once).
// True when a key ended it.
bool pauseOrKey(Console& con, int ms);
// Called often during long work: refreshes the view at most every 50 ms and
// ends the program when F10 has been pressed. Other keys stay queued.
void whileBusy(Console& con);
// Shows the screen now.
void showScreen(Console& con);
// A line typed at the cursor, echoed in the current colour, at most
// `maxLength` characters (the echo stops there), Backspace takes back, Enter ends.
std::string readTypedLine(Console& con, int maxLength);

// The normal end and F10: bright white on black, screen cleared, exit 0.
[[noreturn]] void endProgram(Console& con);
// An ending that leaves its message on the screen (a fatal data-file error,
// the internal-error box); the message also goes to standard error.
[[noreturn]] void haltProgram(Console& con, std::string message);

}  // namespace kuplo
