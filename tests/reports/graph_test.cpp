// The graph's cases: estimates for missing days, the scale's odd steps, the
// marker, the average line's colour, the two modes and the open cases.
#include "reports/graph.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "platform/cp437_literal.h"
#include "reports/report_tables.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The attributes of the expected screens.
const test::AttrIds kColours = {{0, 0x0e}, {1, 0x0f}, {2, 0x6f}, {3, 0x0a}};

// The history file and today's figures of a graph.
void withHistory(test::World& w, const std::string& history) {
  if (!history.empty()) w.dir.write("KUPLO.HIS", history);  // found whatever its case
  w.st.todayTotalCost = 1000;
  w.st.periodForecast = 2000;
}

Screen& draw(test::World& w, GraphMode mode) {
  drawGraph(w.st, mode);
  return w.st.screen;
}

// The fixture's history, against the screen a correct program shows for it.
TEST(Graph, FixtureHistoryMatchesTheExpectedScreen) {
  const std::string fixture = test::fixturesDirectory() + "/realistic-1/expected/";
  test::World w;
  withHistory(w, test::readWholeFile(fixture + "kuplo.his"));
  w.st.todayTotalCost = 3340;
  w.st.periodForecast = 444080;
  Screen& s = draw(w, GraphMode::Viewing);
  EXPECT_TRUE(test::matchesFixture(s, test::loadScreen(fixture + "screen-G.txt"), 6, 23, 6, 74));
}

// The frame, title and period name above a plot, and the scale below it.
const char* const kGraphHeading = R"(
┌───────────────────────────────────────────────────────────────────┐|
│ {1:Graafinen kuvaus kuluvan laskutuskauden ennusteista}               │|
│   {1:│}                   {1:tammikuu - helmikuu}                         │|
)";
const char* const kGraphScale = R"(
│   {1: 1234567890123456789012345678901│1234567890123456789012345678901}│|
│   {1:          1         2         3 │         1         2         3} │|
└───────────────────────────────────────────────────────────────────┘|
)";

// Rows 9-20 of the plot, between the heading and the scale.
TEST(Graph, PlotsOfHistories) {
  const struct {
    const char* history;
    GraphMode mode;
    const char* plot;
  } cases[] = {
      // The first run of a period, on day 5: nothing before it, its real bar the
      // highest, falling estimates after it to the period's end, "*" under it.
      {"94-01-05, 100 \r\n", GraphMode::Output, R"(
│{1:120│}                                                               │|
│{1:109│}                                                               │|
│{1: 98│}    {2:█}                                                          │|
│{1: 87│}    {2:█▓}                                                         │|
│{1: 76│}    {2:█▓▓}                                                        │|
│{1: 65│}    {2:█▓▓▓▓}                                                      │|
│{1: 54│}    {2:█▓▓▓▓▓▓}                                                    │|
│{1: 43│}    {2:█▓▓▓▓▓▓▓▓▓▓}                                                │|
│{1: 32│}    {2:█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}                                         │|
│{1: 21│}    {2:█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓} {2:▓▓▓▓▓▓▓}                        │|
│{1: 10│}    {2:█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓} {2:▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}│|
│   {1:└────*──────────────────────────┬───────────────────────────────}│|
)"},
      // Day 4 is estimated as day 3 x 4/5; the average line (75) shows through
      // the real bars as dots and is hidden behind the estimated ones.
      {"94-01-03, 100 \r\n94-01-05, 50 \r\n", GraphMode::Viewing, R"(
│{1:115│}                                                               │|
│{1:104│}  {2: }                                                            │|
│{1: 93│}  {2: }                                                            │|
│{1: 82│}  {2: ░}                                                           │|
│{1: 71│}{3:··}{2:·░}{3:···························································}│|
│{1: 60│}  {2: ░}                                                           │|
│{1: 49│}  {2: ░ }                                                          │|
│{1: 38│}  {2: ░ ░░░}                                                       │|
│{1: 27│}  {2: ░ ░░░░░░░░}                                                  │|
│{1: 16│}  {2: ░ ░░░░░░░░░░░░░░░░░░░░░░░}                                   │|
│{1:  5│}  {2: ░ ░░░░░░░░░░░░░░░░░░░░░░░░░░} {2:░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░}│|
│   {1:└────*──────────────────────────┬───────────────────────────────}│|
)"},
      // Day 10 of the second month is slot 41, drawn in column 52 past the
      // divider, with its "*" in the same column.
      {"94-01-31, 20 \r\n94-02-10, 30 \r\n", GraphMode::Output, R"(
│{1: 46│}                                                               │|
│{1: 43│}                                                               │|
│{1: 40│}                                                               │|
│{1: 37│}                                                               │|
│{1: 34│}                                                               │|
│{1: 31│}                                         {2:█▓}                    │|
│{1: 28│}                                         {2:█▓▓▓▓▓▓}               │|
│{1: 25│}                                         {2:█▓▓▓▓▓▓▓▓▓▓▓▓}         │|
│{1: 22│}                                         {2:█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓} │|
│{1: 19│}                              {2:█} {2:▓▓▓▓▓}    {2:█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}│|
│{1: 16│}                              {2:█} {2:▓▓▓▓▓▓▓▓▓█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}│|
│   {1:└───────────────────────────────┬─────────*─────────────────────}│|
)"},
      // Nothing to scale: empty axes without labels, average line or marker.
      {"94-01-05, 0 \r\n94-01-06, 0 \r\n", GraphMode::Viewing, R"(
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:│}                                                               │|
│   {1:└───────────────────────────────┬───────────────────────────────}│|
)"},
  };
  for (const auto& c : cases) {
    test::World w;
    withHistory(w, c.history);
    Screen& s = draw(w, c.mode);
    EXPECT_TRUE(test::rowsAre(s, 6, 6, kGraphHeading, kColours)) << c.history;
    EXPECT_TRUE(test::rowsAre(s, 9, 6, c.plot, kColours)) << c.history;
    EXPECT_TRUE(test::rowsAre(s, 21, 6, kGraphScale, kColours)) << c.history;
  }
}

// Every day of the period real: day 1 at `low`, all others `low` + spread.
std::string fullPeriod(double low, double spread) {
  std::string his;
  for (int month = 1; month <= 2; ++month)
    for (int day = 1; day <= 31; ++day) {
      char line[40];
      std::snprintf(line, sizeof line, "94-%02d-%02d, %.3f \r\n", month, day,
                    month == 1 && day == 1 ? low : low + spread);
      his += line;
    }
  return his;
}

TEST(Graph, OddStepsOfTheScale) {
  const struct {
    double spread;
    const char* row18;  // min + step, columns 7-9
    const char* row9;   // min + 10 steps
    int top;            // of the highest bars
  } cases[] = {
      {10, "101", "110", 9},   {25, "103", "130", 11},   // step 3, 8.33 steps high
      {100, "111", "210", 10},                           // step 11
      {110, "111", "210", 9},  {111, "113", "230", 10},  // step 13, 8.54 steps high
  };
  for (const auto& c : cases) {
    test::World w;
    withHistory(w, fullPeriod(100, c.spread));
    Screen& s = draw(w, GraphMode::Output);
    EXPECT_EQ(s.rowText(19, 7, 9), "100") << c.spread;
    EXPECT_EQ(s.rowText(18, 7, 9), c.row18) << c.spread;
    EXPECT_EQ(s.rowText(9, 7, 9), c.row9) << c.spread;
    EXPECT_EQ(s.readCell(c.top, 12).ch, 0xDB) << c.spread;
    EXPECT_EQ(s.readCell(c.top - 1, 12).ch, ' ') << c.spread;
  }
}

// Beyond the largest step the bars stop at the top of the scale instead of
// running over the period name, the title and the frame.
TEST(Graph, HugeSpreadIsClippedInsideTheFrame) {
  // The last: a damaged kuplo.his value of 2 149 631 136 654 marks, past what an int holds in steps.
  for (double spread : {10010.0, 20000.0, 1e7, 2149631136554.0}) {
    test::World w;
    withHistory(w, fullPeriod(100, spread));
    Screen& s = draw(w, GraphMode::Viewing);
    EXPECT_TRUE(test::rowsAre(s, 6, 6, kGraphHeading, kColours)) << spread;
    for (int column = 12; column <= 73; ++column)
      if (column != 42) {
        EXPECT_EQ(s.readCell(9, column).attr, 0x6F) << spread << " column " << column;
      }
  }
}

TEST(Graph, AverageLineColourAndModes) {
  const struct {
    std::int64_t todayTotal, forecast;
    GraphMode mode;
    Cell row13column11;
  } cases[] = {
      {1999, 2000, GraphMode::Viewing, {0xFA, 0x0A}},  // below the forecast: green
      {2000, 2000, GraphMode::Viewing, {0xFA, 0x0C}},  // equal: red
      {2001, 2000, GraphMode::Viewing, {0xFA, 0x0C}},
      {1999, 2000, GraphMode::Output, {' ', 0x0E}},  // no average line for output
  };
  for (const auto& c : cases) {
    test::World w;
    withHistory(w, "94-01-03, 100 \r\n94-01-05, 50 \r\n");
    w.st.todayTotalCost = c.todayTotal;
    w.st.periodForecast = c.forecast;
    Screen& s = draw(w, c.mode);
    EXPECT_EQ(s.readCell(13, 11), c.row13column11) << c.todayTotal << " mode " << static_cast<int>(c.mode);
    if (c.mode == GraphMode::Output) {
      for (int row = 9; row <= 19; ++row)
        for (int column = 11; column <= 73; ++column) {
          const int ch = s.readCell(row, column).ch;
          EXPECT_TRUE(ch == ' ' || ch == 0xDB || ch == 0xB2) << row << "," << column;
        }
    }
  }
}

// A history of another period's days, of days that name no day of the
// period, or no history at all: no bar, nothing written outside the axes.
TEST(Graph, HistoryWithoutThisPeriodsForecasts) {
  for (const char* his : {"", "94-01-45, 500 \r\n94-01-00, 200 \r\n", "garbage\r\n"}) {
    test::World w;
    withHistory(w, his);
    Screen& s = draw(w, GraphMode::Viewing);
    for (int row = 9; row <= 19; ++row) EXPECT_EQ(s.rowText(row, 7, 73), "   │"_cp437 + std::string(63, ' ')) << his;
    EXPECT_EQ(s.rowText(20, 10, 11), "└─"_cp437) << his;
  }
}

// Each billing period's first month names its two months; no other month
// begins a period.
TEST(Graph, PeriodNames) {
  const struct {
    int firstMonth;
    const char* name;
  } cases[] = {{1, "tammikuu - helmikuu"},
               {3, "maaliskuu - huhtikuu"},
               {5, "toukokuu - kesäkuu"_cp437},
               {7, "heinäkuu - elokuu"_cp437},
               {9, "syyskuu - lokakuu"},
               {11, "marraskuu - joulukuu"},
               {0, ""},
               {2, ""},
               {12, ""},
               {13, ""},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(periodName(c.firstMonth), c.name) << c.firstMonth;
}

}  // namespace
}  // namespace kuplo
