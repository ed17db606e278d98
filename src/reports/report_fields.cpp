// The fields, value lines and report area shared by the on-screen reports.
#include "reports/report_fields.h"

#include "calendar/clock.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {

// Places the fields of the on-screen reports at fixed columns. Opening the area leaves the cursor
// at the first list row, and each line writer ends with a line break, so a caller can take the
// cursor's row for its next line. The writers set no colour: the caller chooses it beforehand.
void openReportArea(Screen& screen, std::string_view heading) {
  screen.drawSingleFrame(kReportTop, kReportLeft, kReportBottom, kReportRight, 15, 0);
  screen.printAt(7, kLabelColumn, heading);
  screen.lineBreak();
  screen.lineBreak();
}

// Tested from the highest band down, each limit belonging to the band below it: with a step of
// 100000, a cost of 200000 gives 15 and 200001 gives 14.
int costColour(std::int64_t cost, std::int64_t step) {
  if (cost > 4 * step) return 12;
  if (cost > 3 * step) return 13;
  if (cost > 2 * step) return 14;
  if (cost > step) return 15;
  return 10;
}

std::string countField(std::int64_t count) {
  // TRANSLATORS: the count and its unit in the cells up to the time; the
  // spaces after it are not written.
  std::string field = fill(_("%s kpl   "), {patternFieldScaled(count, 0, 4, 0)});
  field.erase(field.find_last_not_of(' ') + 1);
  return field;
}

namespace {

void writeTimeAndAmount(Screen& screen, int row, std::int64_t seconds, std::int64_t cost) {
  screen.printAt(row, kDurationColumn, durationText(seconds));
  screen.moveCursor(row, kAmountColumn);
  screen.writeText(amountField(cost));
  screen.lineBreak();
}

}  // namespace

void writeValueLine(Screen& screen, int row, std::string_view label, std::int64_t seconds, std::int64_t cost) {
  screen.printAt(row, kLabelColumn, label);
  writeTimeAndAmount(screen, row, seconds, cost);
}

// The label has 15 columns, 8 to 22, before the count field begins, so it must be written first.
void writeCountLine(Screen& screen, int row, std::string_view label, std::int64_t count, std::int64_t seconds,
                    std::int64_t cost) {
  screen.printAt(row, kLabelColumn, label);
  screen.moveCursor(row, kCountColumn);
  screen.writeText(countField(count));
  writeTimeAndAmount(screen, row, seconds, cost);
}

}  // namespace kuplo
