// Saving and restoring windows, and the internal-error box at the limits.
#include "screen/window_stack.h"

#include <gtest/gtest.h>

#include "platform/cp437_literal.h"
#include "screen/console.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::World;

// Saves rectangles of the screen, draws over them and checks what restoring brings back, then
// drives the save buffer past its two limits. A save adds rows times columns to freeCell and one
// to depth, and a restore takes both back. Cells, cursor and colour live in w.s and the saved
// windows in w.con.windows, so each test builds its own World to start with an empty stack.
TEST(WindowStack, RestoreBringsBackCellsCursorAndColour) {
  World w;
  w.s.setColour(15, 1);
  w.s.printAt(8, 5, "abc");
  w.s.setColour(31, 1);
  w.s.printAt(9, 5, "blink");
  w.s.setColour(15, 9);
  w.s.moveCursor(22, 48);
  const CellGrid before = w.s.cells();
  saveWindow(w.con, 7, 5, 23, 75);
  // Both edges count: rows 7 to 23 are 17 and columns 5 to 75 are 71, together 1207 cells.
  EXPECT_EQ(w.con.windows.freeCell, 17 * 71);
  w.s.drawDoubleFrame(7, 5, 23, 75, 15, 10);
  w.s.setColour(3, 4);
  restoreWindow(w.con);
  EXPECT_EQ(w.s.cells(), before);
  EXPECT_EQ(w.s.readCell(8, 5).attr, 0x1F);
  EXPECT_EQ(w.s.readCell(9, 5).attr, 0x9F);
  EXPECT_EQ(w.s.cursorRow(), 22);
  EXPECT_EQ(w.s.cursorColumn(), 48);
  // The current colour was 15 on 9 at the save; the attribute keeps three bits of the background,
  // so 9 reads as 1.
  EXPECT_EQ(w.s.attribute(), 0x1F);
  EXPECT_EQ(w.con.windows.freeCell, 0);
  EXPECT_EQ(w.con.windows.depth, 0);
}

TEST(WindowStack, RestoreWithNothingSavedChangesNothing) {
  World w;
  w.s.setColour(12, 3);
  w.s.printAt(5, 5, "x");
  const CellGrid before = w.s.cells();
  restoreWindow(w.con);
  EXPECT_EQ(w.s.cells(), before);
  EXPECT_EQ(w.s.cursorColumn(), 6);
  EXPECT_EQ(w.s.colour(), (Colour{12, 3}));
}

// A forced colour replaces the attributes of the restored cells but not their characters.
TEST(WindowStack, ForcedColourOverridesSavedAttributes) {
  World w;
  w.s.setColour(15, 1);
  w.s.printAt(10, 20, "text");
  saveWindow(w.con, 10, 20, 20, 60);
  w.s.forcedRestoreColour = {11, 9};
  restoreWindow(w.con);
  for (int c = 20; c <= 60; ++c) EXPECT_EQ(w.s.readCell(15, c).attr, 0x1B);
  EXPECT_EQ(w.s.rowText(10, 20, 23), "text");
  // 0 on 0 turns the forcing off, so the second restore gives the saved 0x1F again.
  w.s.forcedRestoreColour = {0, 0};
  w.s.setColour(15, 1);
  w.s.printAt(10, 20, "more");
  saveWindow(w.con, 10, 20, 20, 60);
  restoreWindow(w.con);
  EXPECT_EQ(w.s.readCell(10, 20).attr, 0x1F);
}

TEST(WindowStack, ExactlyFullBufferSucceedsThenTheFourLineBox) {
  World w;
  // Rows 10 to 20 by columns 20 to 60 are 11 * 41 = 451 cells, so starting at 1550 makes the save
  // end on the last cell, 2000. After it even a single cell is too much.
  w.con.windows.freeCell = 1550;
  saveWindow(w.con, 10, 20, 20, 60);  // 451 cells: 1550..2000
  EXPECT_EQ(w.con.windows.freeCell, 2001);
  try {
    saveWindow(w.con, 1, 1, 1, 1);
    FAIL() << "no error box";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
    EXPECT_NE(e.message.find("kuvaruutumuistin ylivuoto"), std::string::npos);
  }
  EXPECT_EQ(w.s.rowText(10, 12, 28), "V I R H E T I L A");
  EXPECT_EQ(w.s.rowText(12, 12, 63), "Ohjelman sisäinen virhe, (kuvaruutumuistin ylivuoto)"_cp437);
  EXPECT_EQ(w.s.rowText(13, 12, 44), "yritä uudelleen  ja  ota yhteys: "_cp437);
  EXPECT_EQ(w.s.rowText(15, 1, 40), "(muisti ei riitä kattamaan koko aluetta)"_cp437);
  EXPECT_EQ(w.s.readCell(12, 12).attr & 0x0F, 0);  // black text on a light background
  EXPECT_EQ(w.con.windows.depth, 1);               // the failed save left nothing behind
}

TEST(WindowStack, SeventhSaveBringsTheThreeLineBox) {
  World w;
  // One-cell windows use up the six levels while the buffer is still nearly empty, so the depth
  // limit is the one that is met, and its box leaves row 15 blank.
  for (int i = 0; i < 6; ++i) saveWindow(w.con, 1, 1, 1, 1);
  EXPECT_THROW(saveWindow(w.con, 1, 1, 1, 1), ProgramExit);
  EXPECT_EQ(w.s.rowText(10, 12, 28), "V I R H E T I L A");
  EXPECT_EQ(w.s.rowText(15, 1, 40), std::string(40, ' '));
}

}  // namespace
}  // namespace kuplo
