// The box report: a window of fourteen box numbers from boxListOffset, with
// their calls, connect time and cost.
#pragma once

namespace kuplo {

struct ScreenState;

void showBoxReport(ScreenState& st);

}  // namespace kuplo
