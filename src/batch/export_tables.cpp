// Building the export tables from the state the log's reading left.
#include "batch/export_tables.h"

#include <cstdio>

#include "batch/log_dates.h"
#include "files/tariff_file.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "reports/report_rows.h"

namespace kuplo {
namespace {

// Names are held in CP437 and padded, while cells take UTF-8; `box` indexes the table unchecked,
// so callers pass an index that exists.
std::string boxName(const Tables& tables, int box) { return cp437ToUtf8(tables.boxes[box].boxName.trimmed()); }

std::string groupName(const Tables& tables, int box) {
  return cp437ToUtf8(groupNameOf(tables.tariffs, tables.boxes[box].firstTariff));
}

// The order of these three has to match the calls, seconds and cost columns that both callers
// declare. The cost goes in as a number cell although it is built as text, so its three decimals
// stay as written.
void addTotals(std::vector<TableCell>& row, std::int64_t calls, std::int64_t seconds, std::int64_t cost) {
  row.push_back(numberCell(calls));
  row.push_back(numberCell(seconds));
  row.push_back(numberCell(marksText(cost)));
}

}  // namespace

std::string marksText(std::int64_t thousandths) {
  // Negated as unsigned, since the lowest 64-bit value has no positive counterpart. The sign is
  // written apart from the digits: -42 gives 0 whole marks and 42 thousandths, and only the
  // separate "-" makes it "-0.042".
  const std::uint64_t magnitude = thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : thousandths;
  char text[40];
  std::snprintf(text, sizeof text, "%s%llu.%03llu", thousandths < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000), static_cast<unsigned long long>(magnitude % 1000));
  return text;
}

std::string isoDate(std::string_view date) {
  // This check has to come first, because the month below is dereferenced without a test.
  if (!isCalendarDate(date)) return {};
  // Cutting two characters drops the short year and keeps "-MM-DD" behind the full one.
  return std::to_string(calendarMonthOf(date)->year) + std::string(date.substr(2));
}

std::string clockText(std::int64_t seconds) {
  // 86399 becomes "23:59:59", but 86400 stays "86400"; the bounds also keep each part to two
  // digits.
  if (seconds < 0 || seconds >= 86400) return std::to_string(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

namespace {

std::vector<TableCell> callCells(const Tables& tables, const CallRow& c) {
  const std::string date = isoDate(c.date);
  // Cells follow the order of callColumns(), and CallRows::append writes the same fields by
  // position, so a change here belongs in all three. A date that is none gives an empty cell, not
  // an empty text.
  return {date.empty() ? TableCell{} : textCell(date),
          textCell(clockText(c.start)),
          textCell(clockText(c.end)),
          numberCell(c.seconds),
          textCell(boxName(tables, c.box)),
          textCell(cp437ToUtf8(c.number)),
          textCell(groupName(tables, c.box)),
          numberCell(c.dayType),
          numberCell(marksText(c.cost))};
}

}  // namespace

const std::vector<std::string>& callColumns() {
  static const std::vector<std::string> columns{"date",   "start",        "end",      "seconds", "box",
                                                "number", "tariff_group", "day_type", "cost"};
  return columns;
}

// Rows keep the order of `calls`, so sorting and cutting come before this.
Table callsTable(const Tables& tables, const std::vector<CallRow>& calls) {
  Table t{callColumns(), {}};
  t.rows.reserve(calls.size());
  for (const CallRow& c : calls) t.rows.push_back(callCells(tables, c));
  return t;
}

Table boxesTable(const Tables& tables) {
  Table t{{"box", "tariff_group", "calls", "seconds", "cost"}, {}};
  for (const ReportRow& box : everyBoxRow(tables)) {
    std::vector<TableCell> row{textCell(boxName(tables, box.number)), textCell(groupName(tables, box.number))};
    addTotals(row, box.count, box.seconds, box.cost);
    t.rows.push_back(std::move(row));
  }
  return t;
}

Table monthsTable(const State& st, const std::vector<MonthRow>& months) {
  Table t{{"year", "month", "calls", "seconds", "cost", "kind"}, {}};
  for (const MonthRow& m : months) {
    std::vector<TableCell> row;
    if (m.month) {
      row = {numberCell(m.month->year), numberCell(m.month->month)};
    } else {
      row = {TableCell{}, TableCell{}};
    }
    addTotals(row, m.calls, m.seconds, m.cost);
    row.push_back(textCell(m.month ? "month" : "no_valid_month"));
    t.rows.push_back(std::move(row));
  }
  std::vector<TableCell> whole{TableCell{}, TableCell{}};
  // Taken from the state, not added up from the month rows above.
  const ReportRow log = wholeLogTotals(st);
  addTotals(whole, log.count, log.seconds, log.cost);
  whole.push_back(textCell("whole_log"));
  t.rows.push_back(std::move(whole));
  return t;
}

}  // namespace kuplo
