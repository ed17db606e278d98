// Pricing a call and adding it to the totals.
#include "calllog/call_totals.h"

#include <algorithm>
#include <cstring>

#include "calllog/log_fields.h"
#include "calllog/pricing.h"

namespace kuplo {

CallStart callStart(std::string_view connect, std::string_view today) {
  CallStart call;
  call.seconds = lineSeconds(connect);
  call.month = twoDigitField(connect, 4);
  call.dateLength = std::min<std::size_t>(connect.size(), 8);
  std::memcpy(call.date.data(), connect.data(), call.dateLength);
  call.today = call.dateText() == today;
  return call;
}

CountedCall priceOf(const State& st, DayTypeMemory& memory, const QuickTariffs& tariffs, int box, const CallStart& call,
                    std::int64_t end) {
  const std::int64_t start = call.seconds;
  const std::int64_t duration = start > end ? end - start + 86400 : end - start;
  const BoxRecord& record = st.boxes[box];
  const std::int64_t cost =
      tariffs.priceCall(st, memory, call.dateText(), start, duration, record.firstTariff, record.lastTariff);
  return {box, duration, cost, call.month, call.today};
}

void countCall(State& st, const CountedCall& call) {
  BoxRecord& box = st.boxes[call.box];
  addToSum(st.logSeconds, call.duration);
  addToSum(st.logCost, call.cost);
  addToSum(box.callCount, 1);
  addToSum(box.totalSeconds, call.duration);
  addToSum(box.totalCost, call.cost);
  if (call.today) {
    addToSum(st.todayTotalSeconds, call.duration);
    addToSum(st.todayTotalCost, call.cost);
    addToSum(box.todaySeconds, call.duration);
    addToSum(box.todayCost, call.cost);
  }
  // A damaged month field outside 0..12 keeps the call out of the month table only.
  if (call.month >= 0 && call.month <= 12) {
    MonthRecord& m = st.months[call.month];
    addToSum(m.callCount, 1);
    addToSum(m.totalSeconds, call.duration);
    addToSum(m.totalCost, call.cost);
  }
  st.lastBox = call.box;
  st.lastSeconds = call.duration;
  st.lastCost = call.cost;
}

void LogTotals::add(const CountedCall& call) {
  BoxSums& box = boxes_[call.box];
  addToSum(logSeconds_, call.duration);
  addToSum(logCost_, call.cost);
  addToSum(box.calls, 1);
  addToSum(box.seconds, call.duration);
  addToSum(box.cost, call.cost);
  if (call.today) {
    addToSum(todaySeconds_, call.duration);
    addToSum(todayCost_, call.cost);
    addToSum(box.todaySeconds, call.duration);
    addToSum(box.todayCost, call.cost);
  }
  if (call.month >= 0 && call.month <= 12) {
    MonthRecord& m = months_[call.month];
    addToSum(m.callCount, 1);
    addToSum(m.totalSeconds, call.duration);
    addToSum(m.totalCost, call.cost);
  }
  last_ = call;
  any_ = true;
}

void LogTotals::addTo(State& st) const {
  if (!any_) return;
  addToSum(st.logSeconds, logSeconds_);
  addToSum(st.logCost, logCost_);
  addToSum(st.todayTotalSeconds, todaySeconds_);
  addToSum(st.todayTotalCost, todayCost_);
  for (int i = 0; i <= kMaxBoxes; ++i) {
    const BoxSums& from = boxes_[i];
    if (from.calls == 0) continue;
    BoxRecord& box = st.boxes[i];
    addToSum(box.callCount, from.calls);
    addToSum(box.totalSeconds, from.seconds);
    addToSum(box.totalCost, from.cost);
    addToSum(box.todaySeconds, from.todaySeconds);
    addToSum(box.todayCost, from.todayCost);
  }
  for (int m = 0; m <= 12; ++m) {
    addToSum(st.months[m].callCount, months_[m].callCount);
    addToSum(st.months[m].totalSeconds, months_[m].totalSeconds);
    addToSum(st.months[m].totalCost, months_[m].totalCost);
  }
  st.lastBox = last_.box;
  st.lastSeconds = last_.duration;
  st.lastCost = last_.cost;
}

}  // namespace kuplo
