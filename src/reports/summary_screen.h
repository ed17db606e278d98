// The summary screen: the log's period, its totals and the last call above
// the report area, and the day report inside it.
#pragma once

namespace kuplo {

struct ScreenState;

// The whole screen, drawn once after the log has been read.
void showSummaryScreen(ScreenState& st);
// Today's calls box by box in the report area (rows 6-23 only).
void showDayReport(ScreenState& st);

}  // namespace kuplo
