// Building the export tables from the state the log's reading left.
#include "batch/export_tables.h"

#include <cstdio>

#include "files/tariff_file.h"
#include "frame/current_date.h"
#include "frame/state.h"
#include "platform/cp437.h"

namespace kuplo {
namespace {

bool digits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

std::string boxName(const Tables& tables, int box) { return cp437ToUtf8(tables.boxes[box].boxName.trimmed()); }

std::string groupName(const Tables& tables, int box) {
  return cp437ToUtf8(groupNameOf(tables.tariffs, tables.boxes[box].firstTariff));
}

void addTotals(std::vector<TableCell>& row, std::int64_t calls, std::int64_t seconds, std::int64_t cost) {
  row.push_back(numberCell(calls));
  row.push_back(numberCell(seconds));
  row.push_back(numberCell(marksText(cost)));
}

}  // namespace

std::string marksText(std::int64_t thousandths) {
  const std::uint64_t magnitude = thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : thousandths;
  char text[40];
  std::snprintf(text, sizeof text, "%s%llu.%03llu", thousandths < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000), static_cast<unsigned long long>(magnitude % 1000));
  return text;
}

std::string isoDate(std::string_view date) {
  if (date.size() != 8 || date[2] != '-' || date[5] != '-' || !digits(date.substr(0, 2)) ||
      !digits(date.substr(3, 2)) || !digits(date.substr(6, 2)))
    return cp437ToUtf8(date);
  const int yy = (date[0] - '0') * 10 + (date[1] - '0');
  return std::to_string(fullYear(yy)) + std::string(date.substr(2));
}

std::string clockText(std::int64_t seconds) {
  if (seconds < 0 || seconds >= 86400) return std::to_string(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

Table callsTable(const Tables& tables, const std::vector<CallRow>& calls) {
  Table t{{"date", "start", "end", "seconds", "box", "number", "tariff_group", "day_type", "cost"}, {}};
  t.rows.reserve(calls.size());
  for (const CallRow& c : calls)
    t.rows.push_back({textCell(isoDate(c.date)), textCell(clockText(c.start)), textCell(clockText(c.end)),
                      numberCell(c.seconds), textCell(boxName(tables, c.box)), textCell(cp437ToUtf8(c.number)),
                      textCell(groupName(tables, c.box)), numberCell(c.dayType), numberCell(marksText(c.cost))});
  return t;
}

Table boxesTable(const Tables& tables) {
  Table t{{"box", "tariff_group", "calls", "seconds", "cost"}, {}};
  for (int b = 1; b <= tables.boxCount && b <= kMaxBoxes; ++b) {
    const BoxRecord& box = tables.boxes[b];
    std::vector<TableCell> row{textCell(boxName(tables, b)), textCell(groupName(tables, b))};
    addTotals(row, box.callCount, box.totalSeconds, box.totalCost);
    t.rows.push_back(std::move(row));
  }
  return t;
}

Table monthsTable(const State& st) {
  Table t{{"month", "calls", "seconds", "cost"}, {}};
  for (int m = st.months[0].callCount > 0 ? 0 : 1; m <= 12; ++m) {
    std::vector<TableCell> row{numberCell(m)};
    addTotals(row, st.months[m].callCount, st.months[m].totalSeconds, st.months[m].totalCost);
    t.rows.push_back(std::move(row));
  }
  std::int64_t calls = 0;
  for (int b = 1; b <= st.boxCount && b <= kMaxBoxes; ++b) calls += st.boxes[b].callCount;
  std::vector<TableCell> whole{TableCell{}};
  addTotals(whole, calls, st.logSeconds, st.logCost);
  t.rows.push_back(std::move(whole));
  return t;
}

}  // namespace kuplo
