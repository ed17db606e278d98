// The month report: its lines, colour thresholds, column order and the two
// forecasts.
#include "reports/month_report.h"

#include <gtest/gtest.h>

#include "reports/report_tables.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The attributes of the expected screens.
const test::AttrIds kColours = {{0, 0x0f}, {1, 0x0a}, {2, 0x0e}, {3, 0x0d}, {4, 0x0c}};

// The forecast is the current month's cost times 31, divided by the day of the month: 123456 * 31
// / 10 = 382713.6, which gives 382714. A remainder of exactly one half goes to the even neighbour,
// so 15.5 becomes 16 and 46.5 becomes 46.
TEST(MonthForecast, ExactQuotientRoundedHalfToEven) {
  const struct {
    const char* today;
    int month;
    std::int64_t cost;
    std::int64_t forecast;
  } cases[] = {
      {"94-03-10", 3, 123456, 382714},                                   // 382 713.6
      {"94-04-10", 4, 50000, 155000},  {"94-02-14", 2, 140000, 310000},  // 31 days, not 28
      {"94-01-02", 1, 1, 16},                                            // 15.5 to even
      {"94-01-02", 1, 3, 46},                                            // 46.5 to even
      {"94-05-31", 4, 999999, 0},                                        // nothing in the current month
  };
  for (const auto& c : cases) {
    test::World w;
    w.today(c.today);
    // The cost goes to the month of the case, not to the month of the date. On 94-05-31 the 999999
    // belongs to April, May has nothing, and the forecast is 0.
    w.st.months[c.month].totalCost = c.cost;
    EXPECT_EQ(monthForecast(w.st), c.forecast) << c.today << " " << c.cost;
  }
}

// All twelve months fill rows 9-20 and put the forecasts on the last two
// rows inside the frame; each month's colour is the highest limit it passes.
TEST(MonthReport, TwelveMonthsAtTheirColourLimits) {
  test::World w;
  ScreenState& st = w.st;
  // Costs are in thousandths of a mark. The pairs sit on a limit and one thousandth above it:
  // 100000 and 100001 both print as 100.00, and the colour alone shows that a limit has to be
  // exceeded, not just reached.
  const std::int64_t costs[13] = {5,      100000, 100001, 200000, 200001, 300000,   300001,
                                  400000, 400001, 0,      12345,  7,      123456789};
  for (int m = 0; m <= 12; ++m) {
    // December's 12345 calls do not fit the four places of the count, so the number is written
    // whole with a % before it, as is its amount of 123456.79. The other months get 3 * m + 1
    // calls, from 4 to 34.
    st.months[m].callCount = m == 12 ? 12345 : 3 * m + 1;
    // Month m gets m hours, 1 minute and 1 second, so a line taken from the wrong month shows at
    // once.
    st.months[m].totalSeconds = 3600 * m + 61;
    st.months[m].totalCost = costs[m];
  }
  // This forecast is taken ready from the state, and 753082 prints as 753.08. The one for the
  // month is worked out while drawing: January's 100000 * 31 / 14 gives 221.43. Their colours do
  // not follow the limits of the month lines.
  st.periodForecast = 753082;
  showMonthReport(st);
  EXPECT_TRUE(test::rowsAre(st.screen, 6, 6, R"(
┌───────────────────────────────────────────────────────────────────┐|
│ Kuukausiraportti                                                  │|
│                                                                   │|
│ {1:Tammikuu : }    {1:   4 kpl}    {1: 1 h   1 min   1 sek}      {1:  100.00 mk}  │|
│ Helmikuu :        7 kpl     2 h   1 min   1 sek        100.00 mk  │|
│ Maaliskuu:       10 kpl     3 h   1 min   1 sek        200.00 mk  │|
│ {2:Huhtikuu : }    {2:  13 kpl}    {2: 4 h   1 min   1 sek}      {2:  200.00 mk}  │|
│ {2:Toukokuu : }    {2:  16 kpl}    {2: 5 h   1 min   1 sek}      {2:  300.00 mk}  │|
│ {3:Kesäkuu  : }    {3:  19 kpl}    {3: 6 h   1 min   1 sek}      {3:  300.00 mk}  │|
│ {3:Heinäkuu : }    {3:  22 kpl}    {3: 7 h   1 min   1 sek}      {3:  400.00 mk}  │|
│ {4:Elokuu   : }    {4:  25 kpl}    {4: 8 h   1 min   1 sek}      {4:  400.00 mk}  │|
│ {1:Syyskuu  : }    {1:  28 kpl}    {1: 9 h   1 min   1 sek}      {1:    0.00 mk}  │|
│ {1:Lokakuu  : }    {1:  31 kpl}    {1:10 h   1 min   1 sek}      {1:   12.35 mk}  │|
│ {1:Marraskuu: }    {1:  34 kpl}    {1:11 h   1 min   1 sek}      {1:    0.01 mk}  │|
│ {4:Joulukuu : }    {4:%12345 kpl}  {4:12 h   1 min   1 sek}      {4:%123456.79 mk}│|
│ {2:Ennuste kuluvalle kuukaudelle: }                      {2:  221.43 mk}  │|
│ {3:Ennuste kuluvalle laskutuskaudelle: }                 {3:  753.08 mk}  │|
└───────────────────────────────────────────────────────────────────┘|
)",
                            kColours));
  EXPECT_EQ(st.shownReport, Report::Month);
}

// Months without calls leave no gap, and month 0 never gets a line.
TEST(MonthReport, MonthsWithoutCallsCloseUp) {
  test::World w;
  ScreenState& st = w.st;
  w.today("94-03-10");
  // Month 0 has calls, time and cost, so its absence from the screen cannot come from empty
  // figures.
  st.months[0] = {4, 400, 4000};
  st.months[2] = {2, 125, 2500};
  // On the tenth of March this cost gives the forecast 123456 * 31 / 10, shown as 382.71.
  st.months[3] = {1, 59, 123456};
  st.months[7].totalCost = 5000;  // cost without calls: no line either
  st.periodForecast = 753082;
  showMonthReport(st);
  // The forecasts follow straight after March instead of keeping to rows 21 and 22, and the blank
  // row below them shows that July's cost brought no line.
  EXPECT_TRUE(test::rowsAre(st.screen, 7, 6, R"(
│ Kuukausiraportti                                                  │|
│                                                                   │|
│ {1:Helmikuu : }    {1:   2 kpl}    {1: 0 h   2 min   5 sek}      {1:    2.50 mk}  │|
│ Maaliskuu:        1 kpl     0 h   0 min  59 sek        123.46 mk  │|
│ {2:Ennuste kuluvalle kuukaudelle: }                      {2:  382.71 mk}  │|
│ {3:Ennuste kuluvalle laskutuskaudelle: }                 {3:  753.08 mk}  │|
│                                                                   │|
)",
                            kColours));
}

}  // namespace
}  // namespace kuplo
