// The report of a letter, and the menu item that names it.
#include "reports/show_report.h"

#include "frame/state.h"
#include "reports/box_report.h"
#include "reports/graph.h"
#include "reports/month_report.h"
#include "reports/summary_screen.h"

namespace kuplo {

void showReportOf(State& st, char letter) {
  switch (letter) {
    case 'P':
      st.currentMenuItem = 3;
      showDayReport(st);
      break;
    case 'K':
      st.currentMenuItem = 2;
      showMonthReport(st);
      break;
    case 'B':
      st.currentMenuItem = 1;
      showBoxReport(st);
      break;
    case 'G':
      st.currentMenuItem = 4;
      drawGraph(st, 0);
      st.shownReport = 'G';
      break;
    default:
      break;
  }
}

}  // namespace kuplo
