// Keys, pauses and endings on top of the platform.
#include "screen/console.h"

#include <utility>

namespace kuplo {

// Joins the screen and the keyboard for the rest of the program. waitKey and pauseOrKey show the
// screen before they read, so what was drawn is visible while the user decides, and readTypedLine
// is built on waitKey. The time noted here in lastShownMs is what whileBusy measures its refreshes
// from. The two endings throw ProgramExit, which runChosen catches to restore the terminal.
void showScreen(Console& con) {
  con.display.present(con.screen.cells(),
                      CursorState{con.screen.cursorRow(), con.screen.cursorColumn(), con.cursorVisible});
  con.lastShownMs = con.clock.monotonicMs();
}

Key waitKey(Console& con) {
  for (;;) {
    showScreen(con);
    auto key = std::exchange(con.keyAgain, std::nullopt);
    if (!key) key = con.display.readKey(-1);
    if (!key) continue;
    if (*key == keys::F10) {
      if (con.f10Armed) endProgram(con);
      // An unarmed F10 is dropped, so callers never receive it.
      continue;
    }
    return *key;
  }
}

bool pauseOrKey(Console& con, int ms) {
  showScreen(con);
  if (std::exchange(con.keyAgain, std::nullopt)) return true;
  const std::int64_t deadline = con.clock.monotonicMs() + ms;
  for (;;) {
    std::int64_t left = deadline - con.clock.monotonicMs();
    if (left <= 0) return false;
    auto key = con.display.readKey(static_cast<int>(left));
    if (!key) return false;
    // Unlike in waitKey, an unarmed F10 counts as a key and ends the pause.
    if (*key == keys::F10 && con.f10Armed) endProgram(con);
    return true;
  }
}

void whileBusy(Console& con) {
  const std::int64_t now = con.clock.monotonicMs();
  // This also limits how often F10 is looked for: shown at 1000 ms, a call at 1049 returns at once
  // and one at 1050 goes on.
  if (now - con.lastShownMs < 50) return;
  if (con.f10Armed && con.display.endRequested()) endProgram(con);
  showScreen(con);
}

std::string readTypedLine(Console& con, int maxLength) {
  constexpr const char* kDelete = "\x7f";  // what most terminals send for Backspace
  std::string line;
  const int row = con.screen.cursorRow();
  const int column = con.screen.cursorColumn();
  con.cursorVisible = true;
  for (;;) {
    Key key = waitKey(con);
    if (key == keys::Enter) break;
    if (key == keys::Backspace || key == kDelete) {
      if (line.empty()) continue;
      line.pop_back();
      // With the line starting at column 10, deleting the last of three characters blanks column
      // 12 and leaves the cursor there.
      const int at = column + static_cast<int>(line.size());
      con.screen.printAt(row, at, " ");
      con.screen.moveCursor(row, at);
      continue;
    }
    // Keys of more than one character and control codes are ignored. Without the unsigned cast,
    // letters from 0x80 up would be negative where char is signed, and would be dropped too.
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 0x20 || key[0] == 0x7f) continue;
    if (static_cast<int>(line.size()) >= maxLength) continue;
    con.screen.moveCursor(row, column + static_cast<int>(line.size()));
    con.screen.writeText(key);
    line += key;
  }
  con.cursorVisible = false;
  return line;
}

void endProgram(Console& con) {
  // The colour is set before the clearing so that the cleared screen takes it, and the screen is
  // shown before the throw leaves this function.
  con.screen.setColour(15, 0);
  con.screen.clearScreen();
  showScreen(con);
  throw ProgramExit{0, {}};
}

void haltProgram(Console& con, std::string message) {
  showScreen(con);
  // The screen stays as it was drawn, and the status is 0 here too.
  throw ProgramExit{0, std::move(message)};
}

}  // namespace kuplo
