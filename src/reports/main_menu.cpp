// The key loop of the reports: letters, arrows and Enter choose what the
// report area shows.
#include "reports/main_menu.h"

#include "platform/ascii_text.h"
#include "reports/box_report.h"
#include "reports/print_menu.h"
#include "reports/report_rows.h"
#include "reports/show_report.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// The letter that Enter stands for on each item.
Key letterOfItem(int item) {
  static const char kLetters[] = "BKPGTL";
  return item >= 1 && item <= 6 ? Key(1, kLetters[item - 1]) : Key{};
}

// The report that a letter chooses; Report::None for any other key.
Report reportOfKey(const Key& key) {
  for (Report report : {Report::Day, Report::Month, Report::Box, Report::Graph})
    if (key == Key(1, static_cast<char>(report))) return report;
  return Report::None;
}

// False when the key ends the loop.
bool dispatch(ScreenState& st, const Key& key) {
  if (key == "Q" || key == "E" || key == "L" || key == keys::Esc) return false;
  const Report report = reportOfKey(key);
  if (report == Report::Day || report == Report::Month) {
    st.boxListOffset = 0;
    showReportOf(st, report);
  } else if (report != Report::None) {
    showReportOf(st, report);  // the box list comes back where it was left
  } else if (key == keys::Up || key == keys::Down) {
    st.boxListOffset = pagedBoxListOffset(st, st.boxListOffset, key == keys::Up ? -1 : 1);
    showBoxReport(st);
  } else if (key == "T") {
    runPrintMenu(st);
  }
  return true;
}

}  // namespace

void runMainMenu(ScreenState& st) {
  for (;;) {
    drawMenuBar(st.screen, st.currentMenuItem);
    Key key = upperAscii(waitKey(st.console));
    if (key == keys::Right) {
      st.currentMenuItem = st.currentMenuItem >= 6 ? 1 : st.currentMenuItem + 1;
      continue;
    }
    if (key == keys::Left) {
      st.currentMenuItem = st.currentMenuItem <= 1 ? 6 : st.currentMenuItem - 1;
      continue;
    }
    if (key == keys::Enter) key = letterOfItem(st.currentMenuItem);
    if (!dispatch(st, key)) return;
  }
}

}  // namespace kuplo
