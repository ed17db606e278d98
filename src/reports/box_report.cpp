// The box report screen.
#include "reports/box_report.h"

#include <algorithm>

#include "reports/report_fields.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

constexpr int kWindowBoxes = 14;

// Half the month report's thresholds.
int boxColour(std::int64_t cost) { return costColour(cost, 50000); }

// The count goes over the name, so only its first 15 and last 3 characters show.
void writeBoxLine(Screen& s, const BoxRecord& box) {
  s.setColour(boxColour(box.totalCost));
  writeCountLine(s, s.cursorRow(), box.boxName.raw(), box.callCount, box.totalSeconds, box.totalCost);
}

}  // namespace

void showBoxReport(ScreenState& st) {
  Screen& s = st.screen;
  st.shownReport = 'B';
  openReportArea(s, "Boxi - raportti:");
  if (st.boxListOffset < 1) st.boxListOffset = 1;
  const int last = std::min(st.boxListOffset + kWindowBoxes - 1, std::min(st.boxCount, kMaxBoxes));
  for (int b = st.boxListOffset; b <= last; ++b)
    if (st.boxes[b].totalSeconds > 0) writeBoxLine(s, st.boxes[b]);
}

}  // namespace kuplo
