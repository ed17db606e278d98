// The report of a letter, and the menu item that names it.
#include "reports/show_report.h"

#include <array>

#include "reports/box_report.h"
#include "reports/graph.h"
#include "reports/month_report.h"
#include "reports/summary_screen.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

void showGraph(ScreenState& st) {
  drawGraph(st, 0);
  st.shownReport = 'G';
}

struct Report {
  char letter;
  int menuItem;
  void (*show)(ScreenState&);
};

const std::array<Report, 4> kReports = {{
    {'P', 3, showDayReport},
    {'K', 2, showMonthReport},
    {'B', 1, showBoxReport},
    {'G', 4, showGraph},
}};

}  // namespace

void showReportOf(ScreenState& st, char letter) {
  for (const Report& report : kReports) {
    if (report.letter != letter) continue;
    st.currentMenuItem = report.menuItem;
    report.show(st);
  }
}

}  // namespace kuplo
