// A report shown, and the menu item that names it.
#include "reports/show_report.h"

#include <array>

#include "reports/box_report.h"
#include "reports/graph.h"
#include "reports/month_report.h"
#include "reports/summary_screen.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// Finds the report's row in a small table, moves the menu bar's item to match and calls the row's
// drawing function. This wrapper fits drawGraph to the table's signature and marks the graph as
// shown.
void showGraph(ScreenState& st) {
  drawGraph(st, GraphMode::Viewing);
  st.shownReport = Report::Graph;
}

struct Shown {
  Report report;
  int menuItem;
  void (*show)(ScreenState&);
};

const std::array<Shown, 4> kReports = {{
    {Report::Day, 3, showDayReport},
    {Report::Month, 2, showMonthReport},
    {Report::Box, 1, showBoxReport},
    {Report::Graph, 4, showGraph},
}};

}  // namespace

// A report without a row, such as None, changes nothing.
void showReportOf(ScreenState& st, Report report) {
  for (const Shown& shown : kReports) {
    if (shown.report != report) continue;
    st.currentMenuItem = shown.menuItem;
    shown.show(st);
  }
}

}  // namespace kuplo
