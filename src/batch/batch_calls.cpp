// The calls of a batch run, a stretch at a time.
#include "batch/batch_calls.h"

#include "batch/export_tables.h"
#include "calendar/day_type.h"
#include "calllog/call_totals.h"
#include "platform/ascii_text.h"

namespace kuplo {

void MonthRows::add(const std::optional<CalendarMonth>& month, std::int64_t calls, std::int64_t seconds,
                    std::int64_t cost) {
  MonthRow* row = &noMonth_;
  if (month) {
    int& at = rowOf_[static_cast<std::size_t>((month->year - 1992) % 100 * 12 + month->month - 1)];
    if (at < 0) {
      at = static_cast<int>(months_.size());
      months_.push_back({month});
    }
    row = &months_[static_cast<std::size_t>(at)];
  }
  addToSum(row->calls, calls);
  addToSum(row->seconds, seconds);
  addToSum(row->cost, cost);
}

std::vector<MonthRow> MonthRows::rows() const {
  std::vector<MonthRow> rows = months_;
  if (noMonth_.calls > 0) rows.push_back(noMonth_);
  return rows;
}

void CallsRecord::counted(const ObservedCall& call) {
  months_.add(calendarMonthOf(call.date), 1, call.seconds, call.cost);
  if (!isCalendarDate(call.date)) dateless_.push_back({std::string(call.date), call.connectOffset});
  if (!keeping_.rows) return;
  const CallRow row{call.box,
                    std::string(call.date),
                    withoutTrailingBlanks(call.number),
                    call.start,
                    call.end,
                    call.seconds,
                    call.cost,
                    dayType(tables_.holidays, dayTypes_, call.date)};
  appendCallRow(rows_, tables_, row, keeping_.json);
}

}  // namespace kuplo
