// Usage-log fields by position and by marker.
#include "calllog/log_fields.h"

#include "calendar/clock.h"
#include "frame/numbers.h"

namespace kuplo {

std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t count) {
  if (first == 0 || first > line.size()) return {};
  return line.substr(first - 1, count);
}

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
int twoDigits(std::string_view t, std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); }

}  // namespace

// Every call reads three of these fields; the general number reading is kept
// for whatever is not two plain digits.
std::int64_t lineSeconds(std::string_view line) {
  const std::string_view t = charactersOf(line, 11, 8);
  if (t.size() == 8 && digit(t[0]) && digit(t[1]) && digit(t[3]) && digit(t[4]) && digit(t[6]) && digit(t[7]))
    return twoDigits(t, 0) * 3600 + twoDigits(t, 3) * 60 + twoDigits(t, 6);
  return clockSeconds(t);
}

std::int64_t twoDigitField(std::string_view line, std::size_t first) {
  const std::string_view t = charactersOf(line, first, 2);
  if (t.size() == 2 && digit(t[0]) && digit(t[1])) return twoDigits(t, 0);
  return roundHalfEven(readNumber(t));
}

std::string_view textAfter(std::string_view line, std::string_view marker, std::size_t skip) {
  const std::size_t at = line.find(marker);
  const std::size_t start = at == std::string_view::npos ? skip - 1 : at + skip;
  return start >= line.size() ? std::string_view{} : line.substr(start);
}

}  // namespace kuplo
