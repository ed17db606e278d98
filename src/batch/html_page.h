// A report as one self-contained HTML page: its tables as HTML tables, its
// charts as inline SVG, and a stylesheet of its own that prints on A4.
// Nothing on the page is fetched from elsewhere.
#pragma once

#include <optional>
#include <string>

#include "reports/printed_reports.h"

namespace kuplo {

struct ScreenState;
struct State;

// The page's heading (CP437): the log's name and the dates of its first line
// and its last call, then the selection, when the calls are a selection.
std::string pageHeading(const State& st, const std::optional<std::string>& selection);
// The whole page, UTF-8; the graph's chart reads kuplo.his as --svg does.
std::string htmlPage(ScreenState& st, PrintedReport report, const std::optional<std::string>& selection);

}  // namespace kuplo
