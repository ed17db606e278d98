// The summary screen and the reports on a real terminal over the realistic
// data set: every screen exactly, then the files a run leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "e2e/expected_screen.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";

ExpectedScreen expectedScreen(const std::string& name) { return loadExpectedScreen(kFixture + "/expected/" + name); }

SessionOptions realisticRun() {
  SessionOptions o;
  o.files = filesOf(kFixture);
  o.date = "1994-01-14 19:30:00";
  return o;
}

TEST(Reports, SummaryAndEveryReportThenQuitWritesTheBoxAndHistoryFiles) {
  Session session(realisticRun());
  expectSteps(session, {{"", expectedScreen("screen-S"), "the summary screen"},
                        {"K", expectedScreen("screen-K"), "the month report"},
                        {"b", expectedScreen("screen-B"), "the box report"},
                        {"\x1bOB", expectedScreen("screen-Bdown"), "the box report one box down"},
                        {"\x1bOA", expectedScreen("screen-B"), "the box report back at its start"},
                        {"G", expectedScreen("screen-G"), "the graph"}});
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.readFile("kuplo.box") == readWholeFile(kFixture + "/expected/kuplo.box"))
      << session.readFile("kuplo.box");
  EXPECT_TRUE(session.readFile("kuplo.his") == readWholeFile(kFixture + "/expected/kuplo.his"))
      << session.readFile("kuplo.his");
  EXPECT_TRUE(session.readFile("TELIX.USE") == readWholeFile(kFixture + "/TELIX.USE"));
}

TEST(Reports, EnterAsTheFirstKeyShowsTheGraphAndEscEnds) {
  Session session(realisticRun());
  expectSteps(session, {{"", expectedScreen("screen-S"), "the summary screen"},
                        {"\r", expectedScreen("screen-G"), "the graph"}});
  session.sendKeys("\x1b");
  EXPECT_EQ(session.waitForExit(), 0);
}

// In a locale that is not UTF-8 the graph is drawn in ASCII shapes: the
// average line a row of dashes, the estimates shaded apart, nothing a '?'.
TEST(Reports, GraphInAnAsciiLocaleDrawsTheAverageAsALine) {
  SessionOptions o = realisticRun();
  o.environment = {"LC_ALL=C"};
  Session session(o);
  ASSERT_TRUE(session.waitForText(25, "VALITSE TOIMINTO"));
  session.sendKeys("G");
  ASSERT_TRUE(session.waitForText(12, "379|"));
  const ScreenShot shot = session.screen();
  EXPECT_NE(shot.rowText(12).find("379|-------:----:-:::" + std::string(46, '-') + "|"), std::string::npos)
      << shot.dump();
  for (int r = 1; r <= shot.rows(); ++r) EXPECT_EQ(shot.rowText(r).find('?'), std::string::npos) << shot.dump();
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// From the day report the first Down only makes the offset 1 (box 1 still
// on top) and the second moves the list; the bar keeps the day item.
TEST(Reports, DownFromTheDayReportPagesTheBoxListUnderTheDayItem) {
  Session session(realisticRun());
  const ExpectedScreen summary = expectedScreen("screen-S");
  expectRows(session, summary, "the summary screen");
  for (const char* name : {"screen-B", "screen-Bdown"}) {
    SCOPED_TRACE(name);
    ExpectedScreen expected = expectedScreen(name);
    expected.chars[24] = summary.chars[24];
    expected.attrs[24] = summary.attrs[24];
    session.sendKeys("\x1bOB");
    expectRows(session, expected, std::string(name) + " under the day item");
  }
  session.sendKeys("e");
  EXPECT_EQ(session.waitForExit(), 0);
}

}  // namespace
}  // namespace kuplo::e2e
