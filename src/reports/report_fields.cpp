// The fields, value lines and report area shared by the on-screen reports.
#include "reports/report_fields.h"

#include "calendar/clock.h"
#include "frame/numbers.h"

namespace kuplo {

void openReportArea(Screen& screen, std::string_view heading) {
  screen.drawSingleFrame(kReportTop, kReportLeft, kReportBottom, kReportRight, 15, 0);
  screen.printAt(7, kLabelColumn, heading);
  screen.lineBreak();
  screen.lineBreak();
}

std::string countField(std::int64_t count) { return patternFieldScaled(count, 0, 4, 0) + " kpl"; }

void writeValueLine(Screen& screen, int row, std::string_view label, std::int64_t seconds,
                    std::int64_t cost) {
  screen.printAt(row, kLabelColumn, label);
  screen.printAt(row, kDurationColumn, durationText(seconds));
  screen.moveCursor(row, kAmountColumn);
  screen.writeText(amountField(cost));
  screen.lineBreak();
}

}  // namespace kuplo
