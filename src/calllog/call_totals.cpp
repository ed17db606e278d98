// Pricing a call and adding it to the totals.
#include "calllog/call_totals.h"

#include <algorithm>
#include <cstring>

#include "calllog/log_fields.h"
#include "calllog/pricing.h"

namespace kuplo {

CallStart plain::callStart(std::string_view connect, std::string_view today) {
  CallStart call;
  call.seconds = lineSeconds(connect);
  call.month = twoDigitField(connect, 4);
  call.dateLength = std::min<std::size_t>(connect.size(), 8);
  std::memcpy(call.date.data(), connect.data(), call.dateLength);
  call.today = call.dateText() == today;
  return call;
}

namespace {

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

}  // namespace

void countCall(State& st, const CountedCall& call) {
  addCall(st, st.boxes[call.box], st.months, call);
  st.lastBox = call.box;
  st.lastSeconds = call.duration;
  st.lastCost = call.cost;
}

void LogTotals::add(const CountedCall& call) {
  addCall(log_, boxes_[call.box], months_, call);
  last_ = call;
  any_ = true;
}

void LogTotals::addTo(State& st) const {
  if (!any_) return;
  addToSum(st.logSeconds, log_.logSeconds);
  addToSum(st.logCost, log_.logCost);
  addToSum(st.todayTotalSeconds, log_.todayTotalSeconds);
  addToSum(st.todayTotalCost, log_.todayTotalCost);
  for (int i = 0; i <= kMaxBoxes; ++i) {
    const BoxSums& from = boxes_[i];
    if (from.callCount == 0) continue;
    BoxRecord& box = st.boxes[i];
    addToSum(box.callCount, from.callCount);
    addToSum(box.totalSeconds, from.totalSeconds);
    addToSum(box.totalCost, from.totalCost);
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
