// A fresh world for the report tests: a state on 94-01-14 (a Friday) with
// helpers to fill boxes and months directly.
#pragma once

#include <algorithm>
#include <string>

#include "frame/state.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo::test {

struct ReportWorld : World {

  ReportWorld() { setToday("94-01-14"); }

  void setToday(const std::string& date) {
    st.today = date;
    st.currentMonth = std::stoi(date.substr(3, 2));
    st.periodFirstMonth = st.currentMonth % 2 == 1 ? st.currentMonth : st.currentMonth - 1;
  }
  // Box b named `name`; boxCount grows to cover it.
  BoxRecord& box(int b, const std::string& name) {
    st.boxes[b].boxName.set(name);
    st.boxCount = std::max(st.boxCount, b);
    return st.boxes[b];
  }
  void calledToday(int b, const std::string& name, std::int64_t seconds, std::int64_t cost) {
    BoxRecord& r = box(b, name);
    r.todaySeconds = seconds;
    r.todayCost = cost;
    st.todayTotalSeconds += seconds;
    st.todayTotalCost += cost;
  }
};

}  // namespace kuplo::test
