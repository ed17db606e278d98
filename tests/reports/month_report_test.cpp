// The month report: its lines, colour thresholds, column order and the two
// forecasts.
#include "reports/month_report.h"

#include <gtest/gtest.h>

#include "reports/report_tables.h"
#include "support/world.h"
#include "support/screen_rows.h"

namespace kuplo {
namespace {

using test::Row;

TEST(MonthForecast, ExactQuotientRoundedHalfToEven) {
  const struct {
    const char* today;
    int month;
    std::int64_t cost;
    std::int64_t forecast;
  } cases[] = {
      {"94-03-10", 3, 123456, 382714},  // 382 713.6
      {"94-04-10", 4, 50000, 155000},
      {"94-02-14", 2, 140000, 310000},  // 31 days, not 28
      {"94-01-02", 1, 1, 16},           // 15.5 to even
      {"94-01-02", 1, 3, 46},           // 46.5 to even
      {"94-05-31", 4, 999999, 0},       // nothing in the current month
  };
  for (const auto& c : cases) {
    test::World w;
    w.today(c.today);
    w.st.months[c.month].totalCost = c.cost;
    EXPECT_EQ(monthForecast(w.st), c.forecast) << c.today << " " << c.cost;
  }
}

// All twelve months fill rows 9-20 and put the forecasts on the last two
// rows inside the frame; each month's colour is the highest limit it passes.
TEST(MonthReport, TwelveMonthsAtTheirColourLimits) {
  test::World w;
  State& st = w.st;
  const std::int64_t costs[13] = {5, 100000, 100001, 200000, 200001, 300000, 300001,
                                  400000, 400001, 0, 12345, 7, 123456789};
  for (int m = 0; m <= 12; ++m) {
    st.months[m].callCount = m == 12 ? 12345 : 3 * m + 1;
    st.months[m].totalSeconds = 3600 * m + 61;
    st.months[m].totalCost = costs[m];
  }
  st.periodForecast = 753082;
  showMonthReport(st);
  EXPECT_TRUE(test::rowsAre(st.screen, 6, {
    {R"(┌───────────────────────────────────────────────────────────────────┐)", "0f*69"},  // 6
    {R"(│ Kuukausiraportti                                                  │)", "0f*69"},  // 7
    {R"(│                                                                   │)", "0f*69"},  // 8
    {R"(│ Tammikuu :        4 kpl     1 h   1 min   1 sek        100.00 mk  │)", "0f*2 0a*11 0f*4 0a*8 0f*4 0a*20 0f*6 0a*11 0f*3"},  // 9
    {R"(│ Helmikuu :        7 kpl     2 h   1 min   1 sek        100.00 mk  │)", "0f*69"},  // 10
    {R"(│ Maaliskuu:       10 kpl     3 h   1 min   1 sek        200.00 mk  │)", "0f*69"},  // 11
    {R"(│ Huhtikuu :       13 kpl     4 h   1 min   1 sek        200.00 mk  │)", "0f*2 0e*11 0f*4 0e*8 0f*4 0e*20 0f*6 0e*11 0f*3"},  // 12
    {R"(│ Toukokuu :       16 kpl     5 h   1 min   1 sek        300.00 mk  │)", "0f*2 0e*11 0f*4 0e*8 0f*4 0e*20 0f*6 0e*11 0f*3"},  // 13
    {R"(│ Kesäkuu  :       19 kpl     6 h   1 min   1 sek        300.00 mk  │)", "0f*2 0d*11 0f*4 0d*8 0f*4 0d*20 0f*6 0d*11 0f*3"},  // 14
    {R"(│ Heinäkuu :       22 kpl     7 h   1 min   1 sek        400.00 mk  │)", "0f*2 0d*11 0f*4 0d*8 0f*4 0d*20 0f*6 0d*11 0f*3"},  // 15
    {R"(│ Elokuu   :       25 kpl     8 h   1 min   1 sek        400.00 mk  │)", "0f*2 0c*11 0f*4 0c*8 0f*4 0c*20 0f*6 0c*11 0f*3"},  // 16
    {R"(│ Syyskuu  :       28 kpl     9 h   1 min   1 sek          0.00 mk  │)", "0f*2 0a*11 0f*4 0a*8 0f*4 0a*20 0f*6 0a*11 0f*3"},  // 17
    {R"(│ Lokakuu  :       31 kpl    10 h   1 min   1 sek         12.35 mk  │)", "0f*2 0a*11 0f*4 0a*8 0f*4 0a*20 0f*6 0a*11 0f*3"},  // 18
    {R"(│ Marraskuu:       34 kpl    11 h   1 min   1 sek          0.01 mk  │)", "0f*2 0a*11 0f*4 0a*8 0f*4 0a*20 0f*6 0a*11 0f*3"},  // 19
    {R"(│ Joulukuu :     %12345 kpl  12 h   1 min   1 sek      %123456.79 mk│)", "0f*2 0c*11 0f*4 0c*10 0f*2 0c*20 0f*6 0c*13 0f"},  // 20
    {R"(│ Ennuste kuluvalle kuukaudelle:                         221.43 mk  │)", "0f*2 0e*31 0f*22 0e*11 0f*3"},  // 21
    {R"(│ Ennuste kuluvalle laskutuskaudelle:                    753.08 mk  │)", "0f*2 0d*36 0f*17 0d*11 0f*3"},  // 22
    {R"(└───────────────────────────────────────────────────────────────────┘)", "0f*69"},  // 23
  }, 6, 74));
  EXPECT_EQ(st.shownReport, 'K');
}

// Months without calls leave no gap, and month 0 never gets a line.
TEST(MonthReport, MonthsWithoutCallsCloseUp) {
  test::World w;
  State& st = w.st;
  w.today("94-03-10");
  st.months[0] = {4, 400, 4000};
  st.months[2] = {2, 125, 2500};
  st.months[3] = {1, 59, 123456};
  st.months[7].totalCost = 5000;  // cost without calls: no line either
  st.periodForecast = 753082;
  showMonthReport(st);
  EXPECT_TRUE(test::rowsAre(st.screen, 7, {
    {R"(│ Kuukausiraportti                                                  │)", "0f*69"},  // 7
    {R"(│                                                                   │)", "0f*69"},  // 8
    {R"(│ Helmikuu :        2 kpl     0 h   2 min   5 sek          2.50 mk  │)", "0f*2 0a*11 0f*4 0a*8 0f*4 0a*20 0f*6 0a*11 0f*3"},  // 9
    {R"(│ Maaliskuu:        1 kpl     0 h   0 min  59 sek        123.46 mk  │)", "0f*69"},  // 10
    {R"(│ Ennuste kuluvalle kuukaudelle:                         382.71 mk  │)", "0f*2 0e*31 0f*22 0e*11 0f*3"},  // 11
    {R"(│ Ennuste kuluvalle laskutuskaudelle:                    753.08 mk  │)", "0f*2 0d*36 0f*17 0d*11 0f*3"},  // 12
    {R"(│                                                                   │)", "0f*69"},  // 13
  }, 6, 74));
}

}  // namespace
}  // namespace kuplo
