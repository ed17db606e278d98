// Boxes put straight into the state's table, for the report tests.
#pragma once

#include <algorithm>
#include <string>

#include "frame/state.h"

namespace kuplo::test {

// Box b named `name`; boxCount grows to cover it.
inline BoxRecord& namedBox(State& st, int b, const std::string& name) {
  st.boxes[b].boxName.set(name);
  st.boxCount = std::max(st.boxCount, b);
  return st.boxes[b];
}

inline void calledToday(State& st, int b, const std::string& name, std::int64_t seconds, std::int64_t cost) {
  BoxRecord& r = namedBox(st, b, name);
  r.todaySeconds = seconds;
  r.todayCost = cost;
  st.todayTotalSeconds += seconds;
  st.todayTotalCost += cost;
}

}  // namespace kuplo::test
