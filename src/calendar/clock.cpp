// Clock times and durations.
#include "calendar/clock.h"

#include <algorithm>

#include "frame/numbers.h"

namespace kuplo {
namespace {

double field(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  return readNumber(text.substr(at, 2));
}

// A blank (or a minus sign) and the digits, then only the last two characters.
std::string twoCharacters(std::int64_t n) {
  std::string text = (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
  return text.substr(text.size() - 2);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::int64_t clockSeconds(std::string_view text) {
  return roundHalfEven(field(text, 0) * 3600 + field(text, 3) * 60 + field(text, 6));
}

std::string durationText(std::int64_t seconds) {
  const std::int64_t h = floorDiv(seconds, 3600);
  const std::int64_t r = seconds - 3600 * h;
  const std::int64_t m = floorDiv(r, 60);
  const std::int64_t s = r - 60 * m;
  return twoCharacters(h) + " h  " + twoCharacters(m) + " min  " + twoCharacters(s) + " sek";
}

}  // namespace kuplo
