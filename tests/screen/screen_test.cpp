// The screen primitives: writing, wrapping, centring, frames and attributes.
#include "screen/screen.h"
#include "platform/cp437_literal.h"

#include <gtest/gtest.h>

namespace kuplo {
namespace {

// Checks a fresh Screen by writing to it and reading cells, rows, colour and cursor back, with
// rows and columns counted from 1. An expected attribute holds the low four bits of the
// foreground, the low three of the background above them, and the top bit for a foreground over
// 15. So 31 on 1 gives 0x9F, and background 10 shows as 2.
TEST(Screen, AttributesOfColours) {
  struct {
    int fg, bg;
    int attr;
  } cases[] = {{15, 10, 0x2F}, {31, 1, 0x9F}, {15, 12, 0x4F}, {11, 9, 0x1B}, {0, 15, 0x70}};
  for (auto c : cases) {
    Screen s;
    s.setColour(c.fg, c.bg);
    s.printAt(1, 1, "x");
    EXPECT_EQ(s.readCell(1, 1).attr, c.attr) << c.fg << "," << c.bg;
  }
}

// The expected column is 40 minus half the length, with halves rounded to the even number: lengths
// 3 and 5 both take off 2 and start at column 38.
TEST(Screen, CentringColumns) {
  struct {
    int length, column;
  } cases[] = {{0, 40},  {1, 40},  {3, 38},  {5, 38},  {10, 35}, {11, 34}, {13, 34}, {15, 32},
               {17, 32}, {19, 30}, {21, 30}, {23, 28}, {29, 26}, {31, 24}, {78, 1}};
  for (auto c : cases) {
    Screen s;
    s.printCentred(5, std::string(c.length, 'a'));
    EXPECT_EQ(s.cursorColumn(), c.column + c.length) << c.length;
    if (c.length) {
      EXPECT_EQ(s.readCell(5, c.column).ch, 'a') << c.length;
    }
    if (c.length && c.column > 1) {
      EXPECT_EQ(s.readCell(5, c.column - 1).ch, ' ') << c.length;
    }
  }
}

TEST(Screen, TextThatDoesNotFitMovesToTheNextRow) {
  Screen s;
  // Seventeen characters from column 64 end exactly in column 80, so the text still fits its row.
  s.printAt(25, 64, "( F10 = lopetus )");
  EXPECT_EQ(s.rowText(25, 64, 80), "( F10 = lopetus )");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);  // past the end of row 25, nothing scrolled
  // Only 16 cells are left from column 65, so all 41 characters move down and none stay on row 3.
  s.printAt(3, 65, std::string(41, 'b'));
  EXPECT_EQ(s.readCell(3, 65).ch, ' ');
  EXPECT_EQ(s.rowText(4, 1, 41), std::string(41, 'b'));
  // This text already starts at column 1 and is longer than a row, so it is split: 80 characters
  // here and ten on row 11.
  s.printAt(10, 1, std::string(90, 'c'));
  EXPECT_EQ(s.rowText(11, 1, 11), std::string(10, 'c') + " ");
}

TEST(Screen, FramesClearTheirInsideAndKeepTheirColour) {
  Screen s;
  s.printAt(10, 10, "xxxxxxxx");
  s.drawSingleFrame(6, 6, 23, 74, 15, 0);
  EXPECT_EQ(s.colour(), (Colour{15, 0}));
  EXPECT_EQ(s.readCell(6, 6).ch, 0xDA);
  EXPECT_EQ(s.readCell(6, 74).ch, 0xBF);
  EXPECT_EQ(s.readCell(23, 6).ch, 0xC0);
  EXPECT_EQ(s.readCell(23, 74).ch, 0xD9);
  EXPECT_EQ(s.readCell(12, 6).ch, 0xB3);
  EXPECT_EQ(s.rowText(10, 7, 73), std::string(67, ' '));
  EXPECT_EQ(s.cursorRow(), 23);
  EXPECT_EQ(s.cursorColumn(), 75);
  Screen d;
  d.drawDoubleFrame(3, 5, 4, 6, 11, 0);  // no middle rows, corners only
  EXPECT_EQ(d.rowText(3, 5, 6), "╔╗"_cp437);
  EXPECT_EQ(d.rowText(4, 5, 6), "╚╝"_cp437);
  EXPECT_EQ(d.readCell(3, 5).attr, 0x0B);
}

}  // namespace
}  // namespace kuplo
