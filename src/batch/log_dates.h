// The log's dates as the exports take them: strictly YY-MM-DD, where the
// reports read a damaged month as well as they can.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace kuplo {

struct CalendarMonth {
  int year = 0;  // four digits
  int month = 0;
  bool operator==(const CalendarMonth&) const = default;
};

// The year and month of a date that begins with two digits, "-", two digits
// of 01-12 and "-"; nullopt for any other text ("94-1a-12", "94-13-01").
std::optional<CalendarMonth> calendarMonthOf(std::string_view date);
// True for YY-MM-DD of a day that its month has.
bool isCalendarDate(std::string_view date);

// Whether a call's date is the one before it: most often, and most dates
// are eight bytes, told apart in one compare.
inline bool sameDate(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() != 8) return a == b;
  std::uint64_t x, y;
  std::memcpy(&x, a.data(), 8);
  std::memcpy(&y, b.data(), 8);
  return x == y;
}

}  // namespace kuplo
