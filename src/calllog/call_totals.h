// A call as the totals take it, and the totals of a stretch of the log: the
// one place where the log's sums are added, for the whole log or a part.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calllog/log_fields.h"
#include "calllog/pricing.h"
#include "frame/numbers.h"
#include "frame/state.h"

namespace kuplo {

// What a call needs of its connect line, read before the line leaves the buffer.
struct CallStart {
  std::int64_t seconds = 0, month = 0;
  std::array<char, 8> date{};
  std::size_t dateLength = 0;
  bool today = false;
  std::string_view dateText() const { return {date.data(), dateLength}; }
};
namespace plain {
CallStart callStart(std::string_view connectLine, std::string_view today);
}  // namespace plain
// The same, inline: a log's connect line holds a whole date, compared with
// today's in one step rather than through the library's compare. Written
// field by field into the call kept: a CallStart made and then copied is
// read back in 16-byte loads that must wait for its 8-byte stores.
inline void readCallStart(std::string_view connectLine, std::string_view today, CallStart& call) {
#if !KUPLO_PLAIN
  if (connectLine.size() >= 8 && today.size() == 8) {
    call.seconds = lineSeconds(connectLine);
    call.month = twoDigitField(connectLine, 4);
    call.dateLength = 8;
    std::memcpy(call.date.data(), connectLine.data(), 8);
    std::uint64_t date, now;
    std::memcpy(&date, connectLine.data(), 8);
    std::memcpy(&now, today.data(), 8);
    call.today = date == now;
    return;
  }
#endif
  call = plain::callStart(connectLine, today);
}
inline CallStart callStart(std::string_view connectLine, std::string_view today) {
  CallStart call;
  readCallStart(connectLine, today, call);
  return call;
}

// A priced call of a known box.
struct CountedCall {
  int box = 0;
  std::int64_t duration = 0, cost = 0, month = 0;
  bool today = false;
};
// A box's tariff rows, first to last, as a reader keeps them apart from the
// box's totals (which the settling thread writes meanwhile).
struct TariffSpan {
  int first = 0, last = 0;
};
// Inline, as the pricing: every call of the log comes through here.
inline CountedCall priceOf(const State& st, DayTypeMemory& memory, const QuickTariffs& tariffs, int box,
                           TariffSpan rows, const CallStart& call, std::int64_t endSeconds) {
  const std::int64_t start = call.seconds;
  const std::int64_t duration = start > endSeconds ? endSeconds - start + 86400 : endSeconds - start;
  const std::int64_t cost = tariffs.priceCall(st, memory, call.dateText(), start, duration, rows.first, rows.last);
  return {box, duration, cost, call.month, call.today};
}
inline CountedCall priceOf(const State& st, DayTypeMemory& memory, const QuickTariffs& tariffs, int box,
                           const CallStart& call, std::int64_t endSeconds) {
  const BoxRecord& record = st.boxes[box];
  return priceOf(st, memory, tariffs, box, {record.firstTariff, record.lastTariff}, call, endSeconds);
}

// Every sum of the log goes through here: absurd prices saturate a total
// instead of wrapping it.
inline void addToSum(std::int64_t& sum, std::int64_t value) { sum = saturatingAdd(sum, value); }

namespace detail {

// One call into a log's sums, its box's and its month's, all named as the
// state's records name them: the state's own or a stretch's of the log.
template <class Log, class Box>
void addCall(Log& log, Box& box, MonthTable& months, const CountedCall& call) {
  addToSum(log.logSeconds, call.duration);
  addToSum(log.logCost, call.cost);
  addToSum(box.callCount, 1);
  addToSum(box.totalSeconds, call.duration);
  addToSum(box.totalCost, call.cost);
  if (call.today) {
    addToSum(log.todayTotalSeconds, call.duration);
    addToSum(log.todayTotalCost, call.cost);
    addToSum(box.todaySeconds, call.duration);
    addToSum(box.todayCost, call.cost);
  }
  // A damaged month field outside 0..12 keeps the call out of the month table only.
  if (call.month >= 0 && call.month <= 12) {
    MonthRecord& m = months[call.month];
    addToSum(m.callCount, 1);
    addToSum(m.totalSeconds, call.duration);
    addToSum(m.totalCost, call.cost);
  }
}

}  // namespace detail

// Adds the call to the state's records; it becomes the last call. Inline,
// once a call as the pricing.
inline void countCall(State& st, const CountedCall& call) {
  detail::addCall(st, st.boxes[call.box], st.months, call);
  st.lastBox = call.box;
  st.lastSeconds = call.duration;
  st.lastCost = call.cost;
}

// The calls of a part of the log, added to the state's records in one step.
class LogTotals {
 public:
  void add(const CountedCall& call) {
    detail::addCall(log_, boxes_[call.box], months_, call);
    last_ = call;
    any_ = true;
  }
  void addTo(State& st) const;
  bool empty() const { return !any_; }

 private:
  // Named as the state's records, so that one summing serves both.
  struct LogSums {
    std::int64_t logSeconds = 0, logCost = 0, todayTotalSeconds = 0, todayTotalCost = 0;
  };
  struct BoxSums {
    std::int64_t callCount = 0, totalSeconds = 0, totalCost = 0, todaySeconds = 0, todayCost = 0;
  };
  LogSums log_;
  std::array<BoxSums, kMaxBoxes + 1> boxes_{};
  MonthTable months_{};
  CountedCall last_{};
  bool any_ = false;
};

}  // namespace kuplo
