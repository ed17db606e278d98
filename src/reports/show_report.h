// Choosing what the report area shows: a report, with the menu bar's item
// following it.
#pragma once

namespace kuplo {

enum class Report : char;
struct ScreenState;

// Report::None shows nothing.
void showReportOf(ScreenState& st, Report report);

}  // namespace kuplo
