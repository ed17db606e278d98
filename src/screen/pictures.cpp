// The title screen with the KUPLO logo, the wait box and the printing box.
#include "screen/pictures.h"

#include <algorithm>
#include <array>

#include "platform/ascii_text.h"
#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// Draws the fixed pictures row by row into the screen's cells, then lays the changing words over
// them. The positions of those words follow from the drawings, so a changed picture needs its
// numbers changed too. The title and the two boxes only draw and leave the showing to a later
// showScreen; the refusal also waits, and is shown by that wait. Each sets its own colours and
// does not put the earlier ones back.
constexpr const char* kVersion = " 1.1 ";

// KUPLO in single-line box drawing, Nuvaskoro beside it.
constexpr std::array<const char*, 5> kLogo = {
    "┬  ┌┘ ┬   ┬ ┌───┐ ┬     ┌───┐"_cp437,
    "│ ┌┘  │   │ │   │ │     │   │"_cp437,
    "│─┴┐  │   │ │───┘ │     │   │   Nuvaskoro"_cp437,
    "│  └┐ │   │ │     │     │   │"_cp437,
    "┴   └ └───┘ ┴     └──── └───┘"_cp437,
};

constexpr std::array<const char*, 8> kWaitBox = {
    "╔══════════════════════════════════════╗"_cp437, "║ ┌───────┐      ┌────────────────────┐║"_cp437,
    "║ │ ▀▀▀   ╡      │                    │║"_cp437, "║ │   o ┌─┴───┐  │                    │║"_cp437,
    "║ │   ▓ │ [{] │  │                    │║"_cp437, "║ └─────│ ▄▄▄ │  │                    │║"_cp437,
    "║       ╘─────┘  └────────────────────┘║"_cp437, "╚══════════════════════════════════════╝"_cp437,
};

// ▬ stands for the character 0x16. The words go into the frame on the right.
constexpr std::array<const char*, 8> kPrintingBox = {
    "╔══════════════════════════════════════╗"_cp437, "║    ┌───────┐     ┌──────────────────┐║"_cp437,
    "║    │:≡≡≡≡≡:│     │                  │║"_cp437, "║ ┌─▄▄▄▄▄▄▄▄▄▄▄─┐▄ │                  │║"_cp437,
    "║ ├───────────∙─┤  │                  │║"_cp437, "║ └─▬─────────▬─┘  │                  │║"_cp437,
    "║                  └──────────────────┘║"_cp437, "╚══════════════════════════════════════╝"_cp437,
};
// The picture starts in column 21, which puts the inside of its right frame in columns 41-58.
// Words from column 42, 17 wide, leave one blank on the left and end at 58.
constexpr int kPrintingWordsRow = 13, kPrintingWordsColumn = 42, kPrintingWordsWidth = 17;

// Only the blanks in front go: " 1.1 " becomes "1.1 ", ready to follow the "V".
std::string trimmedVersion() {
  std::string v = kVersion;
  while (!v.empty() && v.front() == ' ') v.erase(v.begin());
  return v;
}

}  // namespace

void showTitleScreen(Console& con) {
  Screen& s = con.screen;
  s.setColour(11, 9);
  s.clearScreen();
  // Windows closed from here on take the title's colours, until the summary screen sets a
  // foreground of 0.
  s.forcedRestoreColour = {11, 9};
  s.drawDoubleFrame(6, 14, 20, 65, 11, 9);
  s.drawDoubleFrame(7, 16, 19, 63, 11, 9);
  for (int i = 0; i < 5; ++i) s.printAt(9 + i, 17, kLogo[i]);
  s.printAt(17, 16, "╟──────────────────────────────────────────────╢"_cp437);
  s.printAt(13, 57, "V" + trimmedVersion());
  s.setColour(10);
  s.printAt(25, 64, _("( F10 = lopetus )"));
  s.moveCursor(1, 1);
}

void showWaitBox(Console& con, const std::string& path, std::string_view currentDirectory) {
  Screen& s = con.screen;
  std::string drive = path.substr(0, 2);
  // "c:\log" gives "C:"; a path with no colon in second place takes the first two characters of
  // the current directory.
  if (drive.size() < 2 || drive[1] != ':') drive = std::string(currentDirectory.substr(0, 2));
  drive = upperAscii(drive);
  s.setColour(11, 9);
  for (int i = 0; i < 8; ++i) s.printAt(10 + i, 21, kWaitBox[i]);
  // Written after the box, as it replaces part of the top edge.
  s.printAt(10, 23, drive);
  s.setColour(31, 1);
  s.printAt(12, 39, _(" O d o t a"));
  s.setColour(15, 0);
}

void showPrintingBox(Console& con) {
  Screen& s = con.screen;
  s.setColour(15, 0);
  // Blanks columns 19-62, a margin of two columns and one row around the picture.
  for (int row = 9; row <= 18; ++row) {
    s.moveCursor(row, 19);
    s.writeText(std::string(44, ' '));
    s.lineBreak();
  }
  s.setColour(0, 10);
  for (int i = 0; i < 8; ++i) s.printAt(10 + i, 21, kPrintingBox[i]);
  // TRANSLATORS: three lines of at most 17 characters inside the printing picture.
  const std::string words = _("Odota            \n  hetki,         \n    tulostan     ");
  std::size_t at = 0;
  for (int row = kPrintingWordsRow; row < kPrintingWordsRow + 3 && at <= words.size(); ++row) {
    // Without a further line break, end is the text's length, and the next at lies past it and
    // stops the loop. A fourth line is dropped.
    const std::size_t end = std::min(words.find('\n', at), words.size());
    s.printAt(row, kPrintingWordsColumn, words.substr(at, std::min<std::size_t>(end - at, kPrintingWordsWidth)));
    at = end + 1;
  }
}

void showRefusal(Console& con, std::string_view why) {
  con.screen.drawSingleFrame(17, 10, 19, 70, 15, 12);
  con.screen.printAt(18, 12, why);
  pauseOrKey(con, 5000);
}

}  // namespace kuplo
