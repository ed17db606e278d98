// Choosing what the report area shows: a report, with the menu bar's item
// following it.
#pragma once

namespace kuplo {

enum class Report : char;
struct State;

// Report::None shows nothing.
void showReportOf(State& st, Report report);

}  // namespace kuplo
