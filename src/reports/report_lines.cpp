// Fields of the printed report lines.
#include "reports/report_lines.h"

#include <algorithm>

#include "calendar/clock.h"
#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

// Builds the lines of the report tables out of raw figures: amounts in thousandths become marks
// with two decimals, figures are set against the right edge of their column, and labels are cut or
// padded to theirs. FigureWidths ties a table together. A caller that wants no figure cut calls
// fit for each line first, then hands the same widths to the line functions and to widenedHeader,
// so that figures and heading shift alike. With the default widths a figure that is too long loses
// its leading characters.
std::string rightAlignedTail(const std::string& text, std::size_t width) {
  if (text.size() > width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::int64_t hundredthsHalfUp(std::int64_t thousandths) {
  // Written without a negation or a sum, which a saturated total would overflow.
  const std::int64_t rest = thousandths % 10;
  // The remainder has the sign of the total, so halves go away from zero: 1235 gives 123 + 1 =
  // 124, and -1235 gives -123 - 1 = -124.
  return thousandths / 10 + (rest >= 5 ? 1 : 0) - (rest <= -5 ? 1 : 0);
}

// Where the heading's words begin past the label and past "Aika yhteensä".
constexpr std::size_t kHeaderCountGap = 20;
constexpr std::size_t kHeaderAmountGap = 46;

}  // namespace

std::string wholeAmount(std::int64_t thousandths) {
  std::string text = shortestDecimal(hundredthsHalfUp(thousandths), 2);
  const auto point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else if (text.size() - point == 2) {
    // One digit stands after the point here, as in ".5", where size 2 minus position 0 is 2.
    text += "0";
  }
  return text;
}

// Widths only grow, so the lines may be fitted in any order; the totals line needs its own call
// too.
void FigureWidths::fit(std::int64_t calls, std::int64_t seconds, std::int64_t cost) {
  count = std::max(count, std::to_string(calls).size());
  hours = std::max(hours, durationHoursWidth(seconds));
  amount = std::max(amount, wholeAmount(cost).size());
}

// The arithmetic is unsigned, so no width may be below its default. Widths 6, 3 and 10 give 2 + 1
// + 2 = 5.
std::size_t FigureWidths::extra() const { return count - 4 + hours - 2 + amount - 8; }

std::string printedCount(std::int64_t count, std::size_t width) {
  return rightAlignedTail(std::to_string(count), width);
}

std::string printedAmount(std::int64_t thousandths, std::size_t width) {
  return rightAlignedTail(wholeAmount(thousandths), width);
}

std::string textField(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string reportLine(std::string_view label, std::int64_t count, std::int64_t seconds, std::int64_t cost,
                       const FigureWidths& widths) {
  return labelField(label) + printedCount(count, widths.count) + " " + textField(_("kpl    "), 7) +
         durationText(seconds, widths.hours) + " " + printedAmount(cost, widths.amount) + " mk";
}

std::string dayLine(std::string_view label, std::int64_t seconds, std::int64_t cost, const FigureWidths& widths) {
  // The blanks replace the count, the space after it and the seven-character unit field of
  // reportLine, which keeps the durations of both kinds of line in one column.
  return labelField(label) + std::string(widths.count + 8, ' ') + durationText(seconds, widths.hours) + " " +
         printedAmount(cost, widths.amount) + " mk";
}

std::string widenedHeader(std::string_view header, const FigureWidths& widths) {
  std::string text(header);
  const std::size_t countGap = widths.count - 4;
  // The later gap is filled first, since blanks put in at 20 would move the place that 46 points
  // to. With widths 6, 3 and 10, three blanks go in at 46 and then two at 20.
  if (text.size() > kHeaderAmountGap) text.insert(kHeaderAmountGap, widths.extra() - countGap, ' ');
  if (text.size() > kHeaderCountGap) text.insert(kHeaderCountGap, countGap, ' ');
  return text;
}

}  // namespace kuplo
