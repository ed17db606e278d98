// The calls of a batch run, a stretch at a time.
#include "batch/batch_calls.h"

#include "batch/answer_tables.h"
#include "batch/kept_calls.h"

#include "calendar/day_type.h"
#include "calllog/call_totals.h"
#include "calllog/log_fields.h"
#include "calllog/pricing.h"
#include "platform/ascii_text.h"

namespace kuplo {

MonthRow& MonthRows::rowFor(const std::optional<CalendarMonth>& month) {
  if (!month) return noMonth_;
  int& at = rowOf_[static_cast<std::size_t>((month->year - 1992) % 100 * 12 + month->month - 1)];
  if (at < 0) {
    at = static_cast<int>(months_.size());
    months_.push_back({month});
  }
  return months_[static_cast<std::size_t>(at)];
}

void MonthRows::add(MonthRow& row, std::int64_t calls, std::int64_t seconds, std::int64_t cost) {
  addToSum(row.calls, calls);
  addToSum(row.seconds, seconds);
  addToSum(row.cost, cost);
}

void MonthRows::add(const std::optional<CalendarMonth>& month, std::int64_t calls, std::int64_t seconds,
                    std::int64_t cost) {
  add(rowFor(month), calls, seconds, cost);
}

std::string RowPieces::take() {
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      std::string piece = std::move(spare_.back());
      spare_.pop_back();
      return piece;
    }
  }
  std::string piece;
  piece.reserve(kPiece);
  return piece;
}

void RowPieces::giveBack(std::vector<std::string>& pieces) {
  std::lock_guard lock(mutex_);
  for (std::string& piece : pieces) {
    piece.clear();
    // One that grew for a very long row goes: it is no piece of the usual size.
    if (piece.capacity() <= 2 * kPiece) spare_.push_back(std::move(piece));
  }
  pieces.clear();
}

std::vector<MonthRow> MonthRows::rows() const {
  std::vector<MonthRow> rows = months_;
  if (noMonth_.calls > 0) rows.push_back(noMonth_);
  return rows;
}

CallsRecord::CallsRecord(KeptCalls& kept, const Tables& tables, const CallRows* rows, RowPieces& pieces,
                         const CallSinks& sinks, std::string_view today)
    : kept_(kept), tables_(tables), rowWriter_(rows), pieces_(pieces), sinks_(sinks), today_(today) {
  if (sinks_.keys) totals_.emplace(*sinks_.keys);
  if (sinks_.reports) reportSums_ = std::make_unique<LogTotals>();
}

void CallsRecord::counted(const ObservedCall& call) {
  if (sinks_.filter && !sinks_.filter->passes(call.box, call.date, call.number)) return;
  if (totals_) {
    std::int64_t compared = 0;
    if (sinks_.compared) {
      const BoxRecord& box = sinks_.compared->boxes[static_cast<std::size_t>(call.box)];
      compared = priceCall(*sinks_.compared, comparedDayTypes_, call.date, call.start, call.seconds, box.firstTariff,
                           box.lastTariff);
    }
    totals_->add(tables_, call, compared);
  }
  if (reportSums_)
    reportSums_->add({call.box, call.seconds, call.cost, twoDigitField(call.date, 4), call.date == today_});
  if (sinks_.calls) {
    callSums_.add({1, call.seconds, call.cost, 0});
    const std::string_view number = trailingBlanksCut(call.number);
    calls_.push_back({call.box, std::string(call.date), std::string(number), call.start, call.end, call.seconds,
                      call.cost, dayType(tables_.holidays, dayTypes_, call.date)});
    // Only the first rows are wanted: a stretch keeps those that can still be among them.
    if (sinks_.top > 0 && calls_.size() >= 2 * static_cast<std::size_t>(sinks_.top) + 64)
      sortCalls(calls_, sinks_.sort, sinks_.top);
  }
  // The log's calls come a day at a time: a date is read once for its calls.
  if (!haveDate_ || !sameDate(call.date, lastDate_)) {
    lastDate_.assign(call.date);
    haveDate_ = true;
    month_ = calendarMonthOf(call.date);
    calendarDate_ = month_ && isCalendarDate(call.date);
    monthRow_ = &months_.rowFor(month_);
  }
  const std::optional<CalendarMonth>& month = month_;
  MonthRows::add(*monthRow_, 1, call.seconds, call.cost);
  if (!calendarDate_) dateless_.push_back({std::string(call.date), call.connectOffset});
  if (!rowWriter_) return;
  // A row is most often some 100 bytes: it fits in what is left of the piece.
  if (rows_.empty() || rows_.back().size() + 1024 > RowPieces::kPiece) rows_.push_back(pieces_.take());
  rowWriter_->append(rows_.back(), call, month, dayType(tables_.holidays, dayTypes_, call.date));
}

void CallsRecord::settle() { kept_.take(*this); }

}  // namespace kuplo
