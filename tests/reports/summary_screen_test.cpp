// The summary screen and the day report: layout, colours and the edges of
// today's list.
#include "reports/summary_screen.h"

#include <gtest/gtest.h>

#include "reports/main_menu.h"
#include "reports/report_world.h"
#include "support/screen_rows.h"

namespace kuplo {
namespace {

using test::Row;

TEST(SummaryScreen, FixtureDayMatchesTheExpectedScreen) {
  test::ReportWorld w;
  State& st = w.st;
  st.firstLogLine = "93-02-03 18:01:12 Telix started";
  st.lastEndLine = "94-01-14 21:10:03 Elapsed time";
  st.logSeconds = 62 * 3600 + 21;
  st.logCost = 2885660;
  w.box(1, "Sysop Hideaway");
  w.calledToday(2, "Meri Korppi Online", 368, 1890);
  w.box(3, "Quiet Box");
  w.calledToday(4, "Y\x94 Helle", 289, 790);
  w.calledToday(5, "P\x94ll\x94 BBS", 239, 660);
  st.lastBox = 5;
  st.lastSeconds = 239;
  st.lastCost = 660;
  st.screen.forcedRestoreColour = Colour{11, 9};

  showSummaryScreen(st);
  drawMenuBar(st.screen, st.currentMenuItem);

  const std::string fixture = test::fixturesDirectory() + "/realistic-1/expected/screen-S";
  EXPECT_TRUE(test::matchesFixture(st.screen, test::loadFixtureScreen(fixture)));
  EXPECT_EQ(st.screen.forcedRestoreColour, (Colour{0, 0}));
  EXPECT_EQ(st.shownReport, 'P');
}

TEST(SummaryScreen, LogWithoutAnyCall) {
  test::ReportWorld w;
  w.st.firstLogLine = "94-01-02 10:00:00 Telix started";
  showSummaryScreen(w.st);
  // No call: nothing after " ... ", box 0's name of NULs shows as blanks,
  // and today's list is only its two totals.
  EXPECT_TRUE(test::rowsAre(w.st.screen, 1, {
    {R"(                                                                                )", "0f*80"},  // 1
    {R"(                          Log ajalta  94-01-02 ...                              )", "0f*25 6f*27 0f*28"},  // 2
    {R"(    ╔═════════════════════════════════════════════════════════════════════╗     )", "0f*4 0b*71 0f*5"},  // 3
    {R"(    ║  Kaikki yhteensä:            0 h   0 min   0 sek          0.00 mk   ║     )", "0f*4 0b*3 0c*16 0b*11 0c*20 0b*6 0c*11 0b*4 0f*5"},  // 4
    {R"(    ║  Viimeisin:                  0 h   0 min   0 sek          0.00 mk   ║     )", "0f*4 0b*71 0f*5"},  // 5
    {R"(    ║┌───────────────────────────────────────────────────────────────────┐║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 6
    {R"(    ║│ Tänään perjantaina 94-01-14:                                      │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 7
    {R"(    ║│                                                                   │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 8
    {R"(    ║│ Yhteensä:                   0 h   0 min   0 sek          0.00 mk  │║     )", "0f*4 0b 0f*2 0e*9 0f*18 0e*20 0f*6 0e*11 0f*3 0b 0f*5"},  // 9
    {R"(    ║│ Kuukaudessa tulisi:         0 h   0 min   0 sek          0.00 mk  │║     )", "0f*4 0b 0f*2 0a*19 0f*8 0a*20 0f*6 0a*11 0f*3 0b 0f*5"},  // 10
  }));
}


// The 30-day figure is today's totals times 30; a call of 0 seconds that
// still cost its opening fee is left out of the list but not of the totals;
// "Viimeisin:" shows 15 characters of a name the list shows whole.
TEST(DayReport, TotalsLongNamesAndZeroSecondCalls) {
  test::ReportWorld w;
  State& st = w.st;
  w.calledToday(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4000, 12000);
  w.calledToday(2, "Nopea", 0, 345);
  st.lastBox = 1;
  showSummaryScreen(st);
  EXPECT_TRUE(test::rowsAre(st.screen, 5, {
    {R"(    ║  Viimeisin:  ABCDEFGHIJKLMNO 0 h   0 min   0 sek          0.00 mk   ║     )", "0f*4 0b*71 0f*5"},  // 5
    {R"(    ║┌───────────────────────────────────────────────────────────────────┐║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 6
    {R"(    ║│ Tänään perjantaina 94-01-14:                                      │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 7
    {R"(    ║│                                                                   │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 8
    {R"(    ║│ ABCDEFGHIJKLMNOPQRSTUVWXYZ  1 h   6 min  40 sek         12.00 mk  │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 9
    {R"(    ║│ Yhteensä:                   1 h   6 min  40 sek         12.35 mk  │║     )", "0f*4 0b 0f*2 0e*9 0f*18 0e*20 0f*6 0e*11 0f*3 0b 0f*5"},  // 10
    {R"(    ║│ Kuukaudessa tulisi:        33 h  20 min   0 sek        370.35 mk  │║     )", "0f*4 0b 0f*2 0a*19 0f*8 0a*20 0f*6 0a*11 0f*3 0b 0f*5"},  // 11
    {R"(    ║│                                                                   │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 12
  }));
}

// 30 days of a 4000-mark day pass the amount pattern and show in full after
// a "%", still inside the frame.
TEST(DayReport, MonthFigureTooWideForThePattern) {
  test::ReportWorld w;
  w.calledToday(1, "Kallis", 7200, 4000000);
  showDayReport(w.st);
  EXPECT_EQ(test::rowChars(w.st.screen, 11, 6, 74),
            "│ Kuukaudessa tulisi:        60 h   0 min   0 sek      %120000.00 mk│");
}

// Twelve box lines and the two totals fill rows 9-22; a longer list ends in
// one line that sums up the boxes that did not fit.
TEST(DayReport, MoreBoxesThanFitKeepTheFrameWhole) {
  const struct {
    int called;
    std::vector<Row> rows19to25;
  } cases[] = {
      {12, {
          {R"(    ║│ Boxi 11                     0 h  11 min   0 sek         11.00 mk  │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 19
          {R"(    ║│ Boxi 12                     0 h  12 min   0 sek         12.00 mk  │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 20
          {R"(    ║│ Yhteensä:                   1 h  18 min   0 sek         78.00 mk  │║     )", "0f*4 0b 0f*2 0e*9 0f*18 0e*20 0f*6 0e*11 0f*3 0b 0f*5"},  // 21
          {R"(    ║│ Kuukaudessa tulisi:        39 h   0 min   0 sek       2340.00 mk  │║     )", "0f*4 0b 0f*2 0a*19 0f*8 0a*20 0f*6 0a*11 0f*3 0b 0f*5"},  // 22
          {R"(    ║└───────────────────────────────────────────────────────────────────┘║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 23
          {R"(    ╚═════════════════════════════════════════════════════════════════════╝     )", "0f*4 0b*71 0f*5"},  // 24
          {R"(  VALITSE TOIMINTO:  Box,  Kk,  Pvm,   Grafiikka   Tulostus,  Lopetus           )", "0f 2f*37 70*11 2f*30 0f"},  // 25
      }},
      {15, {
          {R"(    ║│ Boxi 11                     0 h  11 min   0 sek         11.00 mk  │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 19
          {R"(    ║│ ... ja 4 muuta boxia        0 h  54 min   0 sek         54.00 mk  │║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 20
          {R"(    ║│ Yhteensä:                   2 h   0 min   0 sek        120.00 mk  │║     )", "0f*4 0b 0f*2 0e*9 0f*18 0e*20 0f*6 0e*11 0f*3 0b 0f*5"},  // 21
          {R"(    ║│ Kuukaudessa tulisi:        60 h   0 min   0 sek       3600.00 mk  │║     )", "0f*4 0b 0f*2 0a*19 0f*8 0a*20 0f*6 0a*11 0f*3 0b 0f*5"},  // 22
          {R"(    ║└───────────────────────────────────────────────────────────────────┘║     )", "0f*4 0b 0f*69 0b 0f*5"},  // 23
          {R"(    ╚═════════════════════════════════════════════════════════════════════╝     )", "0f*4 0b*71 0f*5"},  // 24
          {R"(  VALITSE TOIMINTO:  Box,  Kk,  Pvm,   Grafiikka   Tulostus,  Lopetus           )", "0f 2f*37 70*11 2f*30 0f"},  // 25
      }},
  };
  for (const auto& c : cases) {
    test::ReportWorld w;
    for (int b = 1; b <= c.called; ++b) w.calledToday(b, "Boxi " + std::to_string(b), 60 * b, 1000 * b);
    showSummaryScreen(w.st);
    drawMenuBar(w.st.screen, 4);
    EXPECT_TRUE(test::rowsAre(w.st.screen, 19, c.rows19to25)) << c.called << " boxes";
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
    test::ReportWorld w;
    w.st.holidays[1].set("94-01-06");
    for (int i = 2; i <= kMaxHolidays; ++i) w.st.holidays[i].set("        ");
    w.setToday(c.today);
    showDayReport(w.st);
    EXPECT_EQ(test::rowChars(w.st.screen, 7, 6, 74), c.row7) << c.today;
  }
}

// Drawn again from the menu, the day report redraws the report area whole
// and touches nothing outside it.
TEST(DayReport, RedrawChangesOnlyTheReportArea) {
  test::ReportWorld w;
  w.calledToday(3, "Kolmas", 100, 500);
  showSummaryScreen(w.st);
  drawMenuBar(w.st.screen, 3);
  const CellGrid before = w.st.screen.cells();
  w.st.screen.drawSingleFrame(6, 6, 23, 74, 14, 1);
  w.st.screen.printAt(12, 20, "roskaa");
  w.st.shownReport = 'G';
  showDayReport(w.st);
  EXPECT_TRUE(w.st.screen.cells() == before);
  EXPECT_EQ(w.st.shownReport, 'P');
}

}  // namespace
}  // namespace kuplo
