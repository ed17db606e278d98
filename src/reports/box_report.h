// The box report: a window of fourteen box numbers from boxListOffset, with
// their calls, connect time and cost.
#pragma once

namespace kuplo {

struct State;

void showBoxReport(State& st);

}  // namespace kuplo
