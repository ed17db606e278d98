// The month report and the month forecast.
#include "reports/month_report.h"

#include "frame/numbers.h"
#include "platform/translation.h"
#include "reports/report_fields.h"
#include "reports/report_rows.h"
#include "screen/screen_state.h"

namespace kuplo {

// Draws the month report: a line for each row that monthRows gives, then the forecast worked out
// for the current month and the one held for the billing period. Each line goes on the row where
// the one before left the cursor, so the drawing order is the layout.
int monthColour(std::int64_t cost) { return costColour(cost, 100000); }

namespace {

int todayField(const State& st, std::size_t at) {
  // Past the end of the text substr would throw, so a short date reads as 0, which monthForecast
  // turns away.
  return at < st.today.size() ? static_cast<int>(readNumber(st.today.substr(at, 2))) : 0;
}

void writeMonthLine(Screen& s, const ReportRow& month) {
  s.setColour(monthColour(month.cost));
  writeCountLine(s, s.cursorRow(), month.label, month.count, month.seconds, month.cost);
}

}  // namespace

std::int64_t monthForecast(const State& st) {
  const int m = todayField(st, 3);
  const int d = todayField(st, 6);
  // The month is used as an index and the day as a divisor, so neither may be out of range.
  if (m < 1 || m > 12 || d < 1) return 0;
  // A cost of 50000 by day 10 gives 50000 * 31 / 10 = 155000.
  return scaledQuotient(st.months[m].totalCost, 31, d);
}

void showMonthReport(ScreenState& st) {
  Screen& s = st.screen;
  st.shownReport = Report::Month;
  openReportArea(s, _("Kuukausiraportti "));
  for (const ReportRow& month : monthRows(st.months)) writeMonthLine(s, month);

  s.setColour(14);
  const int row = s.cursorRow();
  s.printAt(row, kLabelColumn, _("Ennuste kuluvalle kuukaudelle: "));
  s.moveCursor(row, kAmountColumn);
  s.writeText(amountField(monthForecast(st)));
  s.lineBreak();
  s.setColour(13);
  const int next = s.cursorRow();
  s.printAt(next, kLabelColumn, _("Ennuste kuluvalle laskutuskaudelle: "));
  s.moveCursor(next, kAmountColumn);
  s.writeText(amountField(st.periodForecast));
}

}  // namespace kuplo
