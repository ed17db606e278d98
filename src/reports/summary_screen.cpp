// The fixed top of the summary screen; the day report draws the rest.
#include "reports/summary_screen.h"

#include "platform/translation.h"
#include "reports/report_fields.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

std::string firstEight(const std::string& line) { return line.substr(0, 8); }

}  // namespace

void showSummaryScreen(ScreenState& st) {
  Screen& s = st.screen;
  s.setColour(15, 0);
  s.clearScreen();
  s.setColour(15, 14);
  // Windows closed from now on come back in their own colours.
  s.forcedRestoreColour = Colour{0, 0};
  s.printCentred(2, fill(_(" Log ajalta  %s ... %s "), {firstEight(st.firstLogLine), firstEight(st.lastEndLine)}));
  s.drawDoubleFrame(3, 5, 24, 75, 11, 0);

  s.setColour(12);
  writeValueLine(s, 4, _("Kaikki yhteensä:"), st.logSeconds, st.logCost);

  s.setColour(11);
  // Box 0 (no call in the log) has a name of NULs, shown as blanks.
  const int last = st.lastBox >= 0 && st.lastBox < static_cast<int>(st.boxes.size()) ? st.lastBox : 0;
  std::string label = _("Viimeisin:  ");
  label += st.boxes[last].boxName.raw();
  writeValueLine(s, 5, label, st.lastSeconds, st.lastCost);

  showDayReport(st);
}

}  // namespace kuplo
