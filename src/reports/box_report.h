// The box report: a window of fourteen box numbers from boxListOffset, with
// their calls, connect time and cost.
#pragma once

#include "frame/state.h"

namespace kuplo {

void showBoxReport(State& st);

}  // namespace kuplo
