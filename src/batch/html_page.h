// A report as one self-contained HTML page: its tables as HTML tables, its
// charts as inline SVG, and a stylesheet of its own that prints on A4.
// Nothing on the page is fetched from elsewhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/printed_reports.h"
#include "reports/report_rows.h"

namespace kuplo {

struct ScreenState;
struct State;

// What a selection changes on the page: the heading names it, and the month
// table and chart list its months by year and month, as the text report does.
struct HtmlSelection {
  std::string text;  // as the text reports name it ("Valinta: ...")
  std::vector<ReportRow> months;
  std::string monthChart;  // SVG
};

// The page's heading (CP437): the log's name and the dates of its first line
// and its last call, then the selection, when the calls are a selection.
std::string pageHeading(const State& st, const std::optional<std::string>& selection);
// The whole page, UTF-8; the graph's chart reads kuplo.his as --svg does.
std::string htmlPage(ScreenState& st, PrintedReport report, const std::optional<HtmlSelection>& selection);

}  // namespace kuplo
