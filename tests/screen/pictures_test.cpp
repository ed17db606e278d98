// The title screen and the busy boxes.
#include "screen/pictures.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::World;

// Draws each picture on the screen of a new world and reads the cells back, by rows and columns
// counted from 1. Besides the picture itself, the tests check the cells around it: the title must
// leave the rest of the screen blank, and a busy box must leave what lies outside its area as it
// was.
TEST(TitleScreen, FramesVersionHintAndBlankElsewhere) {
  World w;
  showTitleScreen(w.con);
  Screen& s = w.s;
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.colour(), (Colour{10, 9}));
  EXPECT_EQ(s.forcedRestoreColour, (Colour{11, 9}));
  EXPECT_EQ(
      cp437ToUtf8(s.rowText(6, 14, 65)), "╔" + std::string() + [] {
        std::string h;
        for (int i = 0; i < 50; ++i) h += "═";
        return h;
      }() + "╗");
  // Codes of code page 437: 0xC9 and 0xBC are the top left and bottom right corners of the inner
  // double frame, 0xC7 and 0xB6 the joints where the single line of row 17 meets its sides.
  EXPECT_EQ(s.readCell(7, 16).ch, 0xC9);
  EXPECT_EQ(s.readCell(19, 63).ch, 0xBC);
  EXPECT_EQ(s.readCell(17, 16).ch, 0xC7);
  EXPECT_EQ(s.readCell(17, 63).ch, 0xB6);
  EXPECT_EQ(s.rowText(17, 17, 62), std::string(46, "─"_cp437[0]));
  EXPECT_EQ(s.rowText(13, 57, 61), "V1.1 ");
  EXPECT_EQ(s.rowText(25, 64, 80), "( F10 = lopetus )");
  // The hint has foreground 10 on background 1, while the cells checked below have foreground 11,
  // 0x1B; hence the loop leaves the hint out.
  EXPECT_EQ(s.readCell(25, 64).attr, 0x1A);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const bool inFrames = r >= 6 && r <= 20 && c >= 14 && c <= 65;
      const bool hint = r == 25 && c >= 64;
      if (!hint) {
        EXPECT_EQ(s.readCell(r, c).attr, 0x1B) << r << "," << c;
      }
      if (!inFrames && !hint) {
        EXPECT_EQ(s.readCell(r, c).ch, ' ') << r << "," << c;
      }
    }
  }
  // The logo stays within columns 17-58 of rows 9-13, clear of the version text.
  for (int r = 8; r <= 16; ++r) {
    for (int c = 17; c <= 62; ++c) {
      // The last two logo columns are given up on row 13, because the version text starts at
      // column 57 there.
      const bool logo = r >= 9 && r <= 13 && c <= 58 && !(r == 13 && c >= 57);
      const bool version = r == 13 && c >= 57 && c <= 61;
      if (!logo && !version) {
        EXPECT_EQ(s.readCell(r, c).ch, ' ') << r << "," << c;
      }
    }
  }
  EXPECT_NE(s.rowText(9, 17, 58), std::string(42, ' '));
  EXPECT_NE(s.rowText(11, 17, 58).find("Nuvaskoro"), std::string::npos);
}

TEST(BusyBoxes, WaitBoxShowsTheDrive) {
  struct {
    const char* path;
    const char* drive;
  } cases[] = {{"C:\\DATA", "C:"}, {"d:\\x", "D:"}, {"/home/user", "/W"}};
  for (auto c : cases) {
    World w;
    // A copy taken before drawing, to compare the cells outside the box with.
    const CellGrid before = w.s.cells();
    showWaitBox(w.con, c.path, w.pf.currentDirectory());
    // "/W" is only a mark for a path without a drive letter: the box then shows the first two
    // characters of the current directory in capitals, so "/tmp/x" would give "/T".
    std::string expectedDrive = c.drive;
    if (expectedDrive == "/W") {
      std::string cwd = w.pf.currentDirectory().substr(0, 2);
      for (char& ch : cwd) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      expectedDrive = cwd;
    }
    EXPECT_EQ(w.s.rowText(10, 23, 24), expectedDrive) << c.path;
    EXPECT_EQ(w.s.rowText(12, 39, 48), " O d o t a");
    EXPECT_EQ(w.s.readCell(12, 40).attr, 0x9F);
    EXPECT_EQ(w.s.readCell(11, 21).attr, 0x1B);
    EXPECT_EQ(w.s.colour(), (Colour{15, 0}));
    for (int r = 1; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col)
        if (r < 10 || r > 17 || col < 21 || col > 60) {
          EXPECT_EQ(w.s.readCell(r, col), before[cellIndex(r, col)]);
        }
  }
}

TEST(BusyBoxes, PrintingBoxBlanksItsAreaFirst) {
  World w;
  // Fills the screen with 0x4E, yellow on red, so that cells blanked to 0x0F stand out. The
  // blanked area is rows 9 to 18 and columns 19 to 62: two opposite corners are checked, and a
  // cell just above and one just to the right.
  w.s.setColour(14, 4);
  w.s.clearScreen();
  showPrintingBox(w.con);
  EXPECT_EQ(w.s.readCell(9, 19), (Cell{' ', 0x0F}));
  EXPECT_EQ(w.s.readCell(18, 62), (Cell{' ', 0x0F}));
  EXPECT_EQ(w.s.readCell(8, 19), (Cell{' ', 0x4E}));
  EXPECT_EQ(w.s.readCell(9, 63), (Cell{' ', 0x4E}));
  EXPECT_EQ(cp437ToUtf8(w.s.rowText(13, 21, 60)), "║ ┌─▄▄▄▄▄▄▄▄▄▄▄─┐▄ │ Odota            │║");
  EXPECT_EQ(cp437ToUtf8(w.s.rowText(14, 21, 60)), "║ ├───────────∙─┤  │   hetki,         │║");
  EXPECT_EQ(cp437ToUtf8(w.s.rowText(15, 38, 60)), "  │     tulostan     │║");
  EXPECT_EQ(w.s.readCell(15, 58).attr, 0x20);
  EXPECT_EQ(w.s.readCell(15, 25).ch, 0x16);
  EXPECT_EQ(w.s.readCell(13, 21).attr, 0x20);
  EXPECT_EQ(w.s.colour(), (Colour{0, 10}));
}

}  // namespace
}  // namespace kuplo
