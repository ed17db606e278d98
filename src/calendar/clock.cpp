// Clock times and durations.
#include "calendar/clock.h"

#include <algorithm>

#include "frame/numbers.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

double field(std::string_view text, std::size_t at) {
  // A text cut short counts as zero there: "12:30" has no seconds and gives 45000. The check also
  // keeps substr from throwing past the end.
  if (at >= text.size()) return 0;
  return readNumber(text.substr(at, 2));
}

// The number right-aligned in `width` characters; only its last ones when longer.
std::string rightAligned(std::int64_t n, std::size_t width) {
  std::string text = std::to_string(n);
  // The leading digits go: 123 in two characters is "23".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // Division truncates towards zero, so an inexact negative quotient is lowered by one: -1 / 3600
  // gives -1, not 0.
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::int64_t clockSeconds(std::string_view text) {
  return roundHalfEven(field(text, 0) * 3600 + field(text, 3) * 60 + field(text, 6));
}

std::string durationText(std::int64_t seconds, std::size_t hoursWidth) {
  // Rounding down keeps minutes and seconds within 0..59: -1 second is -1 h 59 min 59 sek.
  const std::int64_t h = floorDiv(seconds, 3600);
  const std::int64_t r = seconds - 3600 * h;
  const std::int64_t m = floorDiv(r, 60);
  const std::int64_t s = r - 60 * m;
  return fill(_("%s h  %s min  %s sek"), {rightAligned(h, hoursWidth), rightAligned(m, 2), rightAligned(s, 2)});
}

std::size_t durationHoursWidth(std::int64_t seconds) {
  // 360000 seconds are 100 hours, so three characters.
  return std::max<std::size_t>(2, std::to_string(floorDiv(seconds, 3600)).size());
}

}  // namespace kuplo
