// Usage-log fields by position and by marker.
#include "calllog/log_fields.h"

#include "calendar/clock.h"
#include "calllog/byte_search.h"
#include "frame/numbers.h"

namespace kuplo {

// Cuts fields out of a line by position or behind a marker, and gives the slower general readings
// that the header's inline readers fall back on. A position outside the line yields an empty view.
std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t count) {
  if (first == 0 || first > line.size()) return {};
  return line.substr(first - 1, count);
}

namespace fields {

std::int64_t generalSeconds(std::string_view line) { return clockSeconds(charactersOf(line, 11, 8)); }

std::int64_t generalTwoDigits(std::string_view line, std::size_t first) {
  return roundHalfEven(readNumber(charactersOf(line, first, 2)));
}

}  // namespace fields

std::string_view textAfter(std::string_view line, std::string_view marker, std::size_t skip) {
  std::size_t at = std::string_view::npos;
  if (marker.size() == 1) {  // the dialled number, once per call
    const char* end = line.data() + line.size();
    const char* hit = findByte(line.data(), end, marker[0]);
    if (hit != end) at = static_cast<std::size_t>(hit - line.data());
  } else {
    at = line.find(marker);
  }
  // A missing marker counts as a hit at index -1: with skip 5 the text starts at index 4, while a
  // hit at index 3 starts it at 8.
  const std::size_t start = at == std::string_view::npos ? skip - 1 : at + skip;
  return start >= line.size() ? std::string_view{} : line.substr(start);
}

}  // namespace kuplo
