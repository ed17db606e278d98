// The day report: today's calls box by box, today's total and a month at
// today's rate.
#include <array>
#include <string>
#include <vector>

#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/cp437_literal.h"
#include "reports/report_fields.h"
#include "reports/report_rows.h"
#include "reports/summary_screen.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// "On Monday" ... in the essive case, by DayType; empty outside 1..8.
std::string weekdayWord(int type) {
  static const std::array<const char*, 9> kWords = {
      "",           "maanantaina", "tiistaina",       "keskiviikkona", "torstaina", "perjantaina",
      "lauantaina", "sunnuntaina", "arkipyhänä"_cp437};
  return type >= 1 && type <= 8 ? kWords[type] : "";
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
  std::int64_t seconds = 0, cost = 0;
  for (std::size_t k = shown; k < called.size(); ++k) {
    seconds = saturatingAdd(seconds, called[k].seconds);
    cost = saturatingAdd(cost, called[k].cost);
  }
  const std::string rest = "... ja " + std::to_string(called.size() - shown) + " muuta boxia";
  writeValueLine(s, s.cursorRow(), rest, seconds, cost);
}

}  // namespace

void showDayReport(ScreenState& st) {
  Screen& s = st.screen;
  st.shownReport = Report::Day;
  s.drawSingleFrame(kReportTop, kReportLeft, kReportBottom, kReportRight, 15, 0);
  s.printAt(7, kLabelColumn, "Tänään "_cp437);
  s.writeText(weekdayWord(dayType(st, st.today)));
  s.writeText(" " + st.today + ":");
  s.lineBreak();
  s.moveCursor(kFirstListRow, 1);

  writeBoxLines(s, st);

  s.setColour(14);
  writeValueLine(s, s.cursorRow(), "Yhteensä:"_cp437, st.todayTotalSeconds, st.todayTotalCost);
  s.setColour(10);
  // A month is 30 days at today's rate; 64-bit, so a huge day shows as a
  // "%" overflow instead of wrapping.
  writeValueLine(s, s.cursorRow(), "Kuukaudessa tulisi:", saturatingMultiply(30, st.todayTotalSeconds),
                 saturatingMultiply(30, st.todayTotalCost));
}

}  // namespace kuplo
