// Which boxes and months the reports list, as rows of data. The screens, the
// print jobs (and through them the text reports and the PDF page), the charts
// and the exports all take their rows from here, so they never disagree.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calendar/month_names.h"
#include "frame/tables.h"

namespace kuplo {

struct LogResults;
struct State;
struct Tables;

struct ReportRow {
  int number = 0;          // the box's or the month's
  std::string label;       // the box's whole name field, or the month's name
  std::int64_t count = 0;  // calls; 0 in today's rows, which count none
  std::int64_t seconds = 0;
  std::int64_t cost = 0;
};

// The box numbers of a stretch of the box table, both ends included.
struct BoxWindow {
  int first = 1;
  int last = kMaxBoxes;
};

// Every box in use, 1 to boxCount, with its totals of the log.
std::vector<ReportRow> everyBoxRow(const Tables& tables);
// The boxes with connect time in the log, in table order, within `window`.
std::vector<ReportRow> boxRows(const Tables& tables, BoxWindow window = {});
// The boxes with connect time today, with today's time and cost.
std::vector<ReportRow> todayRows(const Tables& tables);
// The calendar months 1 to 12 that have calls; calls of one month in two
// years share its row.
std::vector<ReportRow> monthRows(const MonthTable& months);
// The rows' calls added up.
std::int64_t callSum(const std::vector<ReportRow>& rows);
// The rows added up, calls, time and cost (number and label left empty).
ReportRow rowSum(std::span<const ReportRow> rows);

// The totals under a report's rows (label left empty): `calls`, and the
// whole log's time and cost, which hold the calls of boxes the rows leave out.
ReportRow logTotals(const LogResults& log, std::int64_t calls);
// The whole log's totals: the calls of every box in use, the log's time and cost.
ReportRow wholeLogTotals(const State& st);

// The box report's fourteen box numbers from `offset` (0 counts as 1).
BoxWindow boxListWindow(int offset);
// The box report's first box after an Up (-1) or a Down (+1) arrow: never
// before box 1, and a Down arrow never past the one that shows the last
// eleven boxes.
int pagedBoxListOffset(const Tables& tables, int offset, int direction);

}  // namespace kuplo
