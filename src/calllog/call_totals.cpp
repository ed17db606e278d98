// Pricing a call and adding it to the totals.
#include "calllog/call_totals.h"

#include <algorithm>
#include <cstring>

#include "calllog/log_fields.h"
#include "calllog/pricing.h"

namespace kuplo {

// Takes any line, even one shorter than eight characters: only the bytes present are copied, and
// dateLength keeps dateText() from showing the unused rest. readCallStart comes here when its
// eight-byte comparison cannot be used.
CallStart plain::callStart(std::string_view connect, std::string_view today) {
  CallStart call;
  call.seconds = lineSeconds(connect);
  call.month = twoDigitField(connect, 4);
  call.dateLength = std::min<std::size_t>(connect.size(), 8);
  std::memcpy(call.date.data(), connect.data(), call.dateLength);
  call.today = call.dateText() == today;
  return call;
}

void LogTotals::addTo(State& st) const {
  // An empty stretch must leave the state's last call alone; the lines at the end would overwrite
  // it with zeros.
  if (!any_) return;
  addToSum(st.logSeconds, log_.logSeconds);
  addToSum(st.logCost, log_.logCost);
  addToSum(st.todayTotalSeconds, log_.todayTotalSeconds);
  addToSum(st.todayTotalCost, log_.todayTotalCost);
  for (int i = 0; i <= kMaxBoxes; ++i) {
    const BoxSums& from = boxes_[i];
    // Each added call raises callCount, so a zero count means the box's other sums are zero too.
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
  // Replaced, not summed, so stretches have to be added in log order.
  st.lastBox = last_.box;
  st.lastSeconds = last_.duration;
  st.lastCost = last_.cost;
}

}  // namespace kuplo
