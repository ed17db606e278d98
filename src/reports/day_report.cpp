// The day report: today's calls box by box, today's total and a month at
// today's rate.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/translation.h"
#include "reports/report_fields.h"
#include "reports/report_rows.h"
#include "reports/summary_screen.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// The report's heading by DayType, with today's date for the "%s"; the first
// is for a day of no type.
constexpr std::array<MarkedText, 9> kHeadings = {
    N_("Tänään  %s:"),           N_("Tänään maanantaina %s:"),
    N_("Tänään tiistaina %s:"),  N_("Tänään keskiviikkona %s:"),
    N_("Tänään torstaina %s:"),  N_("Tänään perjantaina %s:"),
    N_("Tänään lauantaina %s:"), N_("Tänään sunnuntaina %s:"),
    N_("Tänään arkipyhänä %s:"),
};

std::string heading(int type, const std::string& today) {
  return fill(tr(kHeadings[type >= 1 && type <= 8 ? static_cast<std::size_t>(type) : 0]), {today});
}

// Rows 9-22 hold twelve box lines and the two totals.
constexpr int kBoxLinesThatFit = kLastInsideRow - 1 - kFirstListRow;

void writeBoxLines(Screen& s, const Tables& tables) {
  const std::vector<ReportRow> called = todayRows(tables);
  const bool cut = static_cast<int>(called.size()) > kBoxLinesThatFit;
  // When the list is cut, its last row sums up the boxes that did not fit.
  const std::size_t shown = cut ? kBoxLinesThatFit - 1 : called.size();
  for (std::size_t k = 0; k < shown; ++k)
    writeValueLine(s, s.cursorRow(), called[k].label, called[k].seconds, called[k].cost);
  if (!cut) return;
  const ReportRow others = rowSum(std::span(called).subspan(shown));
  const std::string rest = fill(_("... ja %s muuta boxia"), {std::to_string(called.size() - shown)});
  writeValueLine(s, s.cursorRow(), rest, others.seconds, others.cost);
}

}  // namespace

void showDayReport(ScreenState& st) {
  Screen& s = st.screen;
  st.shownReport = Report::Day;
  s.drawSingleFrame(kReportTop, kReportLeft, kReportBottom, kReportRight, 15, 0);
  s.printAt(7, kLabelColumn, heading(dayType(st, st.today), st.today));
  s.lineBreak();
  s.moveCursor(kFirstListRow, 1);

  writeBoxLines(s, st);

  s.setColour(14);
  writeValueLine(s, s.cursorRow(), _("Yhteensä:"), st.todayTotalSeconds, st.todayTotalCost);
  s.setColour(10);
  // A month is 30 days at today's rate; 64-bit, so a huge day shows as a
  // "%" overflow instead of wrapping.
  writeValueLine(s, s.cursorRow(), _("Kuukaudessa tulisi:"), saturatingMultiply(30, st.todayTotalSeconds),
                 saturatingMultiply(30, st.todayTotalCost));
}

}  // namespace kuplo
