// The rows the reports list: which boxes and months appear, in what order,
// with which figures, and the box report's window at the table's end.
#include "reports/report_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>

#include "reports/report_tables.h"
#include "support/world.h"

namespace kuplo {
namespace {

std::vector<int> numbersOf(const std::vector<ReportRow>& rows) {
  std::vector<int> numbers;
  for (const ReportRow& row : rows) numbers.push_back(row.number);
  return numbers;
}

TEST(ReportRows, BoxesByConnectTimeAndMonthsByCalls) {
  test::World w;
  State& st = w.st;
  BoxRecord& aurora = test::namedBox(st, 1, "Aurora");
  aurora.callCount = 4;
  aurora.totalSeconds = 300;
  aurora.totalCost = 5000;
  test::namedBox(st, 2, "Hetkessa ohi").callCount = 2;  // calls that ended at once
  test::namedBox(st, 3, "Ei soittoja");
  test::calledToday(st, 3, "Ei soittoja", 0, 700);  // an opening fee alone today
  test::calledToday(st, 4, "Sauna", 59, 500);
  st.boxes[4].callCount = std::numeric_limits<std::int64_t>::max();
  st.boxes[4].totalSeconds = 59;
  st.months[0] = MonthRecord{9, 9, 9};  // no month of the calendar
  st.months[12] = MonthRecord{3, 100, 2000};
  st.months[2] = MonthRecord{1, 0, 0};  // a call of no time is still a call

  EXPECT_EQ(numbersOf(everyBoxRow(st)), (std::vector<int>{1, 2, 3, 4}));
  const auto boxes = boxRows(st);
  EXPECT_EQ(numbersOf(boxes), (std::vector<int>{1, 4}));
  EXPECT_EQ(boxes[0].label, st.boxes[1].boxName.raw());  // the whole name field
  EXPECT_EQ(boxes[0].count, 4);
  EXPECT_EQ(boxes[0].cost, 5000);
  EXPECT_EQ(callSum(boxes), std::numeric_limits<std::int64_t>::max());  // saturated, not wrapped

  const auto today = todayRows(st);
  ASSERT_EQ(numbersOf(today), (std::vector<int>{4}));
  EXPECT_EQ(today[0].count, 0);  // today's calls are not counted by box
  EXPECT_EQ(today[0].seconds, 59);
  EXPECT_EQ(today[0].cost, 500);

  const auto months = monthRows(st.months);
  EXPECT_EQ(numbersOf(months), (std::vector<int>{2, 12}));
  EXPECT_EQ(months[1].label, "Joulukuu : ");
  EXPECT_EQ(callSum(months), 4);
}

// The totals under the rows are the log's time and cost, which hold the calls
// of boxes that no row lists; the rows' own sums saturate.
TEST(ReportRows, TotalsAreTheLogsAndSumsSaturate) {
  test::World w;
  State& st = w.st;
  test::namedBox(st, 1, "Aurora").callCount = 2;
  test::namedBox(st, 2, "Hetkessa ohi").callCount = 3;
  st.logSeconds = 700;
  st.logCost = 9000;
  const ReportRow whole = wholeLogTotals(st);
  EXPECT_EQ(whole.count, 5);  // every box in use, with connect time or not
  EXPECT_EQ(whole.seconds, 700);
  EXPECT_EQ(whole.cost, 9000);
  const ReportRow listed = logTotals(st, 2);
  EXPECT_EQ(listed.count, 2);
  EXPECT_EQ(listed.cost, 9000);

  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::vector<ReportRow> rows = {{1, "A", 1, most, 5}, {2, "B", 2, 10, 6}};
  const ReportRow sum = rowSum(rows);
  EXPECT_EQ(sum.count, 3);
  EXPECT_EQ(sum.seconds, most);  // saturated, not wrapped
  EXPECT_EQ(sum.cost, 11);
  EXPECT_EQ(rowSum(std::span(rows).subspan(1)).cost, 6);
}

TEST(ReportRows, TheBoxWindowNeverReadsPastTheTable) {
  test::World w;
  for (int b = 1; b <= kMaxBoxes; ++b) test::namedBox(w.st, b, "Box").totalSeconds = 1;
  EXPECT_EQ(numbersOf(boxRows(w.st, boxListWindow(215))), (std::vector<int>{215, 216, 217, 218, 219, 220}));
  w.st.boxCount = kMaxBoxes + 5;  // a count the table cannot hold
  EXPECT_EQ(boxRows(w.st, boxListWindow(218)).size(), 3u);
  EXPECT_EQ(everyBoxRow(w.st).size(), static_cast<std::size_t>(kMaxBoxes));
  EXPECT_EQ(numbersOf(boxRows(w.st, boxListWindow(0))).front(), 1);  // 0 counts as 1
  EXPECT_EQ(boxRows(w.st, boxListWindow(0)).size(), 14u);
}

}  // namespace
}  // namespace kuplo
