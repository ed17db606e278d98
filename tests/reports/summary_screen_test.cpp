// The summary screen and the day report: layout, colours and the edges of
// today's list.
#include "reports/summary_screen.h"

#include <gtest/gtest.h>

#include "platform/cp437_literal.h"
#include "reports/main_menu.h"
#include "reports/report_tables.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The attributes of the expected screens.
const test::AttrIds kColours = {{0, 0x0f}, {1, 0x6f}, {2, 0x0b}, {3, 0x0c}, {4, 0x0e}, {5, 0x0a}, {6, 0x2f}, {7, 0x70}};

TEST(SummaryScreen, FixtureDayMatchesTheExpectedScreen) {
  test::World w;
  ScreenState& st = w.st;
  st.firstLogLine = "93-02-03 18:01:12 Telix started";
  st.lastEndLine = "94-01-14 21:10:03 Elapsed time";
  st.logSeconds = 62 * 3600 + 21;
  st.logCost = 2885660;
  test::namedBox(w.st, 1, "Sysop Hideaway");
  test::calledToday(w.st, 2, "Meri Korppi Online", 368, 1890);
  test::namedBox(w.st, 3, "Quiet Box");
  test::calledToday(w.st, 4, "Yö Helle"_cp437, 289, 790);
  test::calledToday(w.st, 5, "Pöllö BBS"_cp437, 239, 660);
  st.lastBox = 5;
  st.lastSeconds = 239;
  st.lastCost = 660;
  st.screen.forcedRestoreColour = Colour{11, 9};

  showSummaryScreen(st);
  drawMenuBar(st.screen, st.currentMenuItem);

  const std::string fixture = test::fixturesDirectory() + "/realistic-1/expected/screen-S";
  EXPECT_TRUE(test::matchesFixture(st.screen, test::loadScreen(fixture + ".txt")));
  EXPECT_EQ(st.screen.forcedRestoreColour, (Colour{0, 0}));
  EXPECT_EQ(st.shownReport, Report::Day);
}

TEST(SummaryScreen, LogWithoutAnyCall) {
  test::World w;
  w.st.firstLogLine = "94-01-02 10:00:00 Telix started";
  showSummaryScreen(w.st);
  // No call: nothing after " ... ", box 0's name of NULs shows as blanks,
  // and today's list is only its two totals.
  EXPECT_TRUE(test::rowsAre(w.st.screen, 1, 1, R"(
                                                                                |
                         {1: Log ajalta  94-01-02 ...  }                            |
    {2:╔═════════════════════════════════════════════════════════════════════╗}     |
    {2:║  }{3:Kaikki yhteensä:}{2:           }{3: 0 h   0 min   0 sek}{2:      }{3:    0.00 mk}{2:   ║}     |
    {2:║  Viimeisin:                  0 h   0 min   0 sek          0.00 mk   ║}     |
    {2:║}┌───────────────────────────────────────────────────────────────────┐{2:║}     |
    {2:║}│ Tänään perjantaina 94-01-14:                                      │{2:║}     |
    {2:║}│                                                                   │{2:║}     |
    {2:║}│ {4:Yhteensä:}                  {4: 0 h   0 min   0 sek}      {4:    0.00 mk}  │{2:║}     |
    {2:║}│ {5:Kuukaudessa tulisi:}        {5: 0 h   0 min   0 sek}      {5:    0.00 mk}  │{2:║}     |
)",
                            kColours));
}

// The 30-day figure is today's totals times 30; a call of 0 seconds that
// still cost its opening fee is left out of the list but not of the totals;
// "Viimeisin:" shows 15 characters of a name the list shows whole.
TEST(DayReport, TotalsLongNamesAndZeroSecondCalls) {
  test::World w;
  ScreenState& st = w.st;
  test::calledToday(w.st, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4000, 12000);
  test::calledToday(w.st, 2, "Nopea", 0, 345);
  st.lastBox = 1;
  showSummaryScreen(st);
  EXPECT_TRUE(test::rowsAre(st.screen, 5, 1, R"(
    {2:║  Viimeisin:  ABCDEFGHIJKLMNO 0 h   0 min   0 sek          0.00 mk   ║}     |
    {2:║}┌───────────────────────────────────────────────────────────────────┐{2:║}     |
    {2:║}│ Tänään perjantaina 94-01-14:                                      │{2:║}     |
    {2:║}│                                                                   │{2:║}     |
    {2:║}│ ABCDEFGHIJKLMNOPQRSTUVWXYZ  1 h   6 min  40 sek         12.00 mk  │{2:║}     |
    {2:║}│ {4:Yhteensä:}                  {4: 1 h   6 min  40 sek}      {4:   12.35 mk}  │{2:║}     |
    {2:║}│ {5:Kuukaudessa tulisi:}        {5:33 h  20 min   0 sek}      {5:  370.35 mk}  │{2:║}     |
    {2:║}│                                                                   │{2:║}     |
)",
                            kColours));
}

// 30 days of a 4000-mark day pass the amount pattern and show in full after
// a "%", still inside the frame.
TEST(DayReport, MonthFigureTooWideForThePattern) {
  test::World w;
  test::calledToday(w.st, 1, "Kallis", 7200, 4000000);
  showDayReport(w.st);
  EXPECT_EQ(test::rowChars(w.st.screen, 11, 6, 74),
            "│ Kuukaudessa tulisi:        60 h   0 min   0 sek      %120000.00 mk│");
}

// Twelve box lines and the two totals fill rows 9-22; a longer list ends in
// one line that sums up the boxes that did not fit.
TEST(DayReport, MoreBoxesThanFitKeepTheFrameWhole) {
  const char* const rows23to25 = R"(
    {2:║}└───────────────────────────────────────────────────────────────────┘{2:║}     |
    {2:╚═════════════════════════════════════════════════════════════════════╝}     |
 {6: VALITSE TOIMINTO:  Box,  Kk,  Pvm,  }{7: Grafiikka }{6:  Tulostus,  Lopetus          } |
)";
  const struct {
    int called;
    const char* rows19to22;
  } cases[] = {
      {12, R"(
    {2:║}│ Boxi 11                     0 h  11 min   0 sek         11.00 mk  │{2:║}     |
    {2:║}│ Boxi 12                     0 h  12 min   0 sek         12.00 mk  │{2:║}     |
    {2:║}│ {4:Yhteensä:}                  {4: 1 h  18 min   0 sek}      {4:   78.00 mk}  │{2:║}     |
    {2:║}│ {5:Kuukaudessa tulisi:}        {5:39 h   0 min   0 sek}      {5: 2340.00 mk}  │{2:║}     |
)"},
      {15, R"(
    {2:║}│ Boxi 11                     0 h  11 min   0 sek         11.00 mk  │{2:║}     |
    {2:║}│ ... ja 4 muuta boxia        0 h  54 min   0 sek         54.00 mk  │{2:║}     |
    {2:║}│ {4:Yhteensä:}                  {4: 2 h   0 min   0 sek}      {4:  120.00 mk}  │{2:║}     |
    {2:║}│ {5:Kuukaudessa tulisi:}        {5:60 h   0 min   0 sek}      {5: 3600.00 mk}  │{2:║}     |
)"},
  };
  for (const auto& c : cases) {
    test::World w;
    for (int b = 1; b <= c.called; ++b) test::calledToday(w.st, b, "Boxi " + std::to_string(b), 60 * b, 1000 * b);
    showSummaryScreen(w.st);
    drawMenuBar(w.st.screen, 4);
    EXPECT_TRUE(test::rowsAre(w.st.screen, 19, 1, c.rows19to22, kColours)) << c.called << " boxes";
    EXPECT_TRUE(test::rowsAre(w.st.screen, 23, 1, rows23to25, kColours)) << c.called << " boxes";
  }
}

TEST(DayReport, WeekdayWordOfHolidaysAndSundays) {
  struct {
    const char* today;
    const char* row7;
  } cases[] = {
      {"94-01-16", "│ Tänään sunnuntaina 94-01-16:                                      │"},
      {"94-01-06", "│ Tänään arkipyhänä 94-01-06:                                       │"},
      {"94-01-10", "│ Tänään maanantaina 94-01-10:                                      │"},
  };
  for (const auto& c : cases) {
    test::World w;
    w.st.holidays.assign({"94-01-06"});
    w.today(c.today);
    showDayReport(w.st);
    EXPECT_EQ(test::rowChars(w.st.screen, 7, 6, 74), c.row7) << c.today;
  }
}

// Drawn again from the menu, the day report redraws the report area whole
// and touches nothing outside it.
TEST(DayReport, RedrawChangesOnlyTheReportArea) {
  test::World w;
  test::calledToday(w.st, 3, "Kolmas", 100, 500);
  showSummaryScreen(w.st);
  drawMenuBar(w.st.screen, 3);
  const CellGrid before = w.st.screen.cells();
  w.st.screen.drawSingleFrame(6, 6, 23, 74, 14, 1);
  w.st.screen.printAt(12, 20, "roskaa");
  w.st.shownReport = Report::Graph;
  showDayReport(w.st);
  EXPECT_TRUE(w.st.screen.cells() == before);
  EXPECT_EQ(w.st.shownReport, Report::Day);
}

}  // namespace
}  // namespace kuplo
