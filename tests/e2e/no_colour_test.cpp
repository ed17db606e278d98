// NO_COLOR (no-color.org): set and not empty, the screen shows no colour at
// all, only bold and reverse in the terminal's own colours; empty, it asks
// for nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/endings_support.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

// The summary screen with its menu bar, the graph item chosen.
ScreenShot summaryWith(const std::string& noColor) {
  SessionOptions o;
  o.files = realisticFiles();
  o.environment = {"NO_COLOR=" + noColor};
  Session session(o);
  EXPECT_TRUE(session.waitForText(25, " Grafiikka "));
  const ScreenShot shot = session.screen();
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  return shot;
}

int columnOf(const ScreenShot& shot, int row, const std::string& text) {
  return static_cast<int>(shot.rowText(row).find(text)) + 1;
}

TEST(NoColour, SetTheScreenKeepsItsTextsWithoutColoursEmptyItAsksForNothing) {
  const ScreenShot plain = summaryWith("1");
  const ScreenShot coloured = summaryWith("");
  for (int r = 1; r <= plain.rows(); ++r) {
    EXPECT_EQ(plain.rowText(r), coloured.rowText(r)) << "row " << r;
    for (int c = 1; c <= plain.columns(); ++c)
      ASSERT_TRUE(plain.at(r, c).defaultColours) << "a colour at row " << r << ", column " << c << "\n" << plain.dump();
  }
  // The chosen item (0 on 7) stands reversed in the bar (15 on 2: bold, reversed).
  const int item = columnOf(plain, 25, " Grafiikka ");
  for (int c = item; c < item + 11; ++c) {
    EXPECT_TRUE(plain.at(25, c).reverse) << c;
    EXPECT_FALSE(plain.at(25, c).bold) << c;
  }
  const int bar = columnOf(plain, 25, "VALITSE");
  EXPECT_TRUE(plain.at(25, bar).reverse);
  EXPECT_TRUE(plain.at(25, bar).bold);
  EXPECT_FALSE(plain.at(4, 5).reverse);  // the frame, on black
  // An empty NO_COLOR: the bar is green.
  EXPECT_FALSE(coloured.at(25, bar).defaultColours);
  EXPECT_EQ(coloured.at(25, bar).attr, 0x2F);
}

}  // namespace
}  // namespace kuplo::e2e
