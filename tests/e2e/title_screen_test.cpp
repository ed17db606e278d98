// The title screen on a real terminal: characters, colours and the cursor,
// in 16 and in 8 colours; a terminal too small for the screen, and grown again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/session.h"
#include "platform/cp437.h"

namespace kuplo::e2e {
namespace {

// Without kuplo.tar the first loading message stands on row 23 for a second.
const std::u32string kNoTariffs = U"Ei tariffi-tiedostoa!";

// The title screen as drawn from its description, the logo area (rows 9-13,
// columns 17-58, on row 13 only up to column 56) taken from `shown`.
ExpectedScreen expectedTitle(const ScreenShot& shown) {
  ExpectedScreen e(25, 80, 0x1b);
  auto put = [&](int row, int column, const std::u32string& text) { e.put(row, column, text, 0x1b); };
  put(6, 14, U"╔" + repeat(U'═', 50) + U"╗");
  for (int r = 7; r <= 19; ++r) put(r, 14, U"║" + repeat(U' ', 50) + U"║");
  put(20, 14, U"╚" + repeat(U'═', 50) + U"╝");
  put(7, 16, U"╔" + repeat(U'═', 46) + U"╗");
  for (int r = 8; r <= 18; ++r) put(r, 16, U"║" + repeat(U' ', 46) + U"║");
  put(19, 16, U"╚" + repeat(U'═', 46) + U"╝");
  put(17, 16, U"╟" + repeat(U'─', 46) + U"╢");
  put(13, 57, U"V1.1 ");
  e.put(25, 64, U"( F10 = lopetus )", 0x1a);
  put(23, 30, kNoTariffs);
  for (int r = 9; r <= 13; ++r)
    for (int c = 17; c <= (r == 13 ? 56 : 58); ++c) e.chars[r - 1][c - 1] = shown.at(r, c).ch;
  return e;
}

bool logoDrawn(const ScreenShot& s) {
  int marks = 0;
  for (int r = 9; r <= 13; ++r)
    for (int c = 17; c <= 58; ++c) marks += s.at(r, c).ch >= 0x2500 && s.at(r, c).ch < 0x2580;
  return marks >= 20 && s.rowText(9, 17, 58).find_first_not_of(' ') != std::string::npos;
}

bool isTitleScreen(const ScreenShot& s) {
  if (s.rows() != 25 || s.columns() != 80 || !logoDrawn(s)) return false;
  return rowsMatch(s, expectedTitle(s)) && !s.cursorVisible;
}

void expectTitleScreen(Session& session) {
  session.waitFor(isTitleScreen, "the title screen");
  const ScreenShot s = session.screen();
  expectRows(s, expectedTitle(s));
  EXPECT_TRUE(logoDrawn(s)) << s.dump();
  EXPECT_FALSE(s.cursorVisible);
}

SessionOptions withLog() {
  SessionOptions o;
  o.files = {{"TELIX.USE", "94-01-14 19:00:00 Connected\r\n"}};
  return o;
}

TEST(TitleScreen, ShowsExactlyItsTextsAndColours) {
  Session session(withLog());
  expectTitleScreen(session);
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(TitleScreen, EightColourTerminalShowsBrightColoursAsBold) {
  SessionOptions o = withLog();
  o.term = "xterm";
  Session session(o);
  expectTitleScreen(session);
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

bool sameScreen(const ScreenShot& a, const ScreenShot& b) {
  if (a.rows() != b.rows() || a.columns() != b.columns() || a.cursorVisible != b.cursorVisible) return false;
  for (int r = 1; r <= a.rows(); ++r)
    if (a.rowText(r) != b.rowText(r) || a.rowAttrs(r) != b.rowAttrs(r)) return false;
  return true;
}

// The realistic data set on a terminal of that size.
SessionOptions realisticOn(int rows, int columns) {
  SessionOptions o;
  o.files = realisticFiles();
  o.rows = rows;
  o.columns = columns;
  return o;
}

// The main menu over the realistic data set stays until a key: a screen to
// shrink and grow the terminal under.
TEST(TitleScreen, SmallTerminalShowsANoticeUntilItIsLargeEnough) {
  Session session(realisticOn(20, 60));
  auto notice = [](int columns, int rows) {
    return "Pääte on " + std::to_string(columns) + " x " + std::to_string(rows) + ", KUPLO tarvitsee vähintään 80 x 25";
  };
  ASSERT_TRUE(session.waitForText(1, notice(60, 20)));
  const ScreenShot small = session.screen();
  EXPECT_EQ(small.rowText(1), notice(60, 20) + std::string(9, ' '));
  for (int r = 2; r <= 20; ++r) EXPECT_EQ(small.rowText(r), std::string(60, ' ')) << "row " << r;

  session.resize(25, 80);
  ASSERT_TRUE(session.waitForText(25, " VALITSE TOIMINTO: "));
  const ScreenShot menu = session.screen();
  EXPECT_NE(menu.rowText(2).find("Log ajalta"), std::string::npos) << menu.dump();

  for (auto [rows, columns] : {std::pair{24, 80}, std::pair{25, 79}}) {  // one row or column short
    SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
    session.resize(rows, columns);
    ASSERT_TRUE(session.waitForText(1, notice(columns, rows)));
    session.resize(25, 80);
    session.waitFor([&](const ScreenShot& s) { return sameScreen(s, menu); }, "the menu as it was");
    EXPECT_EQ(session.screen().dump(), menu.dump());
  }

  session.resize(30, 100);  // larger: the screen at the top left, the rest blank
  session.waitFor([&](const ScreenShot& s) { return s.rows() == 30 && s.rowText(25, 1, 80) == menu.rowText(25); },
                  "the menu on a larger terminal");
  const ScreenShot large = session.screen();
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(large.rowText(r, 1, 80), menu.rowText(r)) << "row " << r;
    EXPECT_EQ(large.rowAttrs(r, 1, 80), menu.rowAttrs(r)) << "row " << r;
    EXPECT_EQ(large.rowText(r, 81, 100), std::string(20, ' ')) << "row " << r;
  }
  for (int r = 26; r <= 30; ++r) EXPECT_EQ(large.rowText(r), std::string(100, ' ')) << "row " << r;
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  // Asked once, at the start, to become 80 x 25; not again on later resizes.
  const std::string request = "\x1b[8;25;80t";
  const auto first = session.output().find(request);
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(session.output().find(request, first + 1), std::string::npos);
}

// A notice narrower than its text wraps, so both sizes stay readable.
TEST(TitleScreen, NarrowTerminalWrapsTheNotice) {
  Session session(realisticOn(10, 30));
  ASSERT_TRUE(session.waitForText(2, "see vähintään 80 x 25"));
  EXPECT_EQ(session.screen().rowText(1), "Pääte on 30 x 10, KUPLO tarvit");
  EXPECT_EQ(session.screen().rowText(2), "see vähintään 80 x 25         ");
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

}  // namespace
}  // namespace kuplo::e2e
