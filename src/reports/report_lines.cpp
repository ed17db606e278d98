// Fields of the printed report lines.
#include "reports/report_lines.h"

#include "calendar/clock.h"
#include "frame/numbers.h"
#include "reports/report_fields.h"

namespace kuplo {
namespace {

std::string rightAlignedTail(std::string text, std::size_t width) {
  if (text.size() > width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::int64_t hundredthsHalfUp(std::int64_t thousandths) {
  // Written without a negation or a sum, which a saturated total would overflow.
  const std::int64_t rest = thousandths % 10;
  return thousandths / 10 + (rest >= 5 ? 1 : 0) - (rest <= -5 ? 1 : 0);
}

}  // namespace

std::string printedCount(std::int64_t count) { return rightAlignedTail(std::to_string(count), 4); }

std::string printedAmount(std::int64_t thousandths) {
  std::string text = shortestDecimal(hundredthsHalfUp(thousandths), 2);
  const auto point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else if (text.size() - point == 2) {
    text += "0";
  }
  return rightAlignedTail(text, 8);
}

std::string monthLabel(int month) { return labelField(monthName(month)); }

std::string labelField(std::string_view label) {
  std::string text(label.substr(0, 20));
  text.resize(20, ' ');
  return text;
}

std::string reportLine(std::string_view label, std::int64_t count, std::int64_t seconds, std::int64_t cost) {
  return labelField(label) + printedCount(count) + " kpl    " + durationText(seconds) + " " + printedAmount(cost) +
         " mk";
}

std::string dayLine(std::string_view label, std::int64_t seconds, std::int64_t cost) {
  return labelField(label) + std::string(12, ' ') + durationText(seconds) + " " + printedAmount(cost) + " mk";
}

}  // namespace kuplo
