// The box report screen.
#include "reports/box_report.h"

#include "platform/translation.h"
#include "reports/report_fields.h"
#include "reports/report_rows.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// Half the month report's thresholds.
int boxColour(std::int64_t cost) { return costColour(cost, 50000); }

// The count goes over the name, so only its first 15 and last 3 characters show.
void writeBoxLine(Screen& s, const ReportRow& box) {
  s.setColour(boxColour(box.cost));
  writeCountLine(s, s.cursorRow(), box.label, box.count, box.seconds, box.cost);
}

}  // namespace

void showBoxReport(ScreenState& st) {
  Screen& s = st.screen;
  st.shownReport = Report::Box;
  openReportArea(s, _("Boxi - raportti:"));
  if (st.boxListOffset < 1) st.boxListOffset = 1;
  for (const ReportRow& box : boxRows(st, boxListWindow(st.boxListOffset))) writeBoxLine(s, box);
}

}  // namespace kuplo
