// The rows of the reports: the rules of which boxes and months appear.
#include "reports/report_rows.h"

#include <algorithm>

#include "frame/numbers.h"
#include "frame/state.h"

namespace kuplo {
namespace {

// Picks the boxes and months that have something to report and copies their figures into rows. The
// box loops share one upper bound, lastBoxInUse, and start no lower than box 1. Totals come in two
// ways: rowSum adds up the rows it is given, while logTotals takes time and cost from the log and
// only the calls from its caller. For scrolling, pagedBoxListOffset moves the first box and
// boxListWindow turns it into a window that boxRows accepts.
constexpr int kWindowBoxes = 14;  // rows 9-22 of the report area
constexpr int kLastWindowBoxes = 11;

// The clamp keeps the loops inside the table whatever boxCount holds; a negative count gives 0 and
// so no rows.
int lastBoxInUse(const Tables& tables) { return std::clamp(tables.boxCount, 0, kMaxBoxes); }

ReportRow logRow(int b, const BoxRecord& box) {
  return {b, std::string(box.boxName.raw()), box.callCount, box.totalSeconds, box.totalCost};
}

}  // namespace

std::vector<ReportRow> everyBoxRow(const Tables& tables) {
  std::vector<ReportRow> rows;
  for (int b = 1; b <= lastBoxInUse(tables); ++b) rows.push_back(logRow(b, tables.boxes[b]));
  return rows;
}

std::vector<ReportRow> boxRows(const Tables& tables, BoxWindow window) {
  std::vector<ReportRow> rows;
  const int last = std::min(window.last, lastBoxInUse(tables));
  // A window that begins past the last box in use gives no rows. A box whose calls lasted 0
  // seconds in all is left out, calls included.
  for (int b = std::max(window.first, 1); b <= last; ++b)
    if (tables.boxes[b].totalSeconds > 0) rows.push_back(logRow(b, tables.boxes[b]));
  return rows;
}

std::vector<ReportRow> todayRows(const Tables& tables) {
  std::vector<ReportRow> rows;
  for (int b = 1; b <= lastBoxInUse(tables); ++b) {
    const BoxRecord& box = tables.boxes[b];
    if (box.todaySeconds > 0) rows.push_back({b, std::string(box.boxName.raw()), 0, box.todaySeconds, box.todayCost});
  }
  return rows;
}

std::vector<ReportRow> monthRows(const MonthTable& months) {
  std::vector<ReportRow> rows;
  for (int m = 1; m <= 12; ++m) {
    const MonthRecord& month = months[static_cast<std::size_t>(m)];
    // Months are chosen by calls, not by time, so a month whose calls all lasted 0 seconds still
    // has its row.
    if (month.callCount > 0) rows.push_back({m, monthName(m), month.callCount, month.totalSeconds, month.totalCost});
  }
  return rows;
}

std::int64_t callSum(const std::vector<ReportRow>& rows) { return rowSum(rows).count; }

ReportRow rowSum(std::span<const ReportRow> rows) {
  ReportRow sum;
  for (const ReportRow& row : rows) {
    // The sums go through saturatingAdd because overflow of a plain signed addition is undefined.
    sum.count = saturatingAdd(sum.count, row.count);
    sum.seconds = saturatingAdd(sum.seconds, row.seconds);
    sum.cost = saturatingAdd(sum.cost, row.cost);
  }
  return sum;
}

ReportRow logTotals(const LogResults& log, std::int64_t calls) { return {0, {}, calls, log.logSeconds, log.logCost}; }

ReportRow wholeLogTotals(const State& st) { return logTotals(st, callSum(everyBoxRow(st))); }

BoxWindow boxListWindow(int offset) {
  const int first = std::max(offset, 1);
  // Offset 5 gives boxes 5 to 18. The end may lie past the last box in use; boxRows cuts it.
  return {first, first + kWindowBoxes - 1};
}

int pagedBoxListOffset(const Tables& tables, int offset, int direction) {
  if (direction < 0) return std::max(offset - 1, 1);
  // With 30 boxes the limit is 30 - 10 = 20, so 19 moves to 20 and 20 stays. With 8 boxes the
  // limit is -2, and the outer max brings it back to 1.
  return std::max(std::min(offset + 1, tables.boxCount - (kLastWindowBoxes - 1)), 1);
}

}  // namespace kuplo
