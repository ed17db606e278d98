// Day types: the holiday table first, then the Gregorian weekday.
#include "calendar/day_type.h"

#include <array>

#include "frame/current_date.h"
#include "frame/numbers.h"

namespace kuplo {
namespace {

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1992-01-01 (0 for that day); negative before it.
long long daysSince1992(int year, int month, int day) {
  static constexpr std::array<int, 12> kOffsets = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  long long days = 0;
  for (int y = 1992; y < year; ++y) days += isLeap(y) ? 366 : 365;
  for (int y = year; y < 1992; ++y) days -= isLeap(y) ? 366 : 365;
  if (month >= 1 && month <= 12) {
    days += kOffsets[month - 1];
    if (month > 2 && isLeap(year)) ++days;
  }
  return days + day - 1;
}

int weekdayOf(std::string_view key) {
  auto field = [&](std::size_t at) { return static_cast<int>(readNumber(key.substr(std::min(at, key.size()), 2))); };
  const int year = fullYear(((field(0) % 100) + 100) % 100);
  const long long n = daysSince1992(year, field(3), field(6)) + 1;
  const long long w = ((n + 2) % 7 + 7) % 7;
  return w == 0 ? 7 : static_cast<int>(w);
}

}  // namespace

int dayType(Tables& tables, std::string_view text) { return dayType(tables.holidays, tables.dayTypeMemory, text); }

int dayType(const HolidayTable& holidays, DayTypeMemory& memory, std::string_view text) {
  if (const int known = memory.recall(text)) return known;
  const std::string_view key = text.substr(0, 8);
  int result = 0;
  for (int i = 1; i <= kMaxHolidays && result == 0; ++i) {
    const FixedText<8>& h = holidays[i];
    if (h.isBlank()) break;
    if (h.raw() == key) result = kHoliday;
  }
  if (result == 0) result = weekdayOf(key);
  memory.remember(key, result);
  return result;
}

std::string weekdayName(int type) {
  static const std::array<const char*, 8> kNames = {"Maanantai", "Tiistai",  "Keskiviikko", "Torstai",
                                                    "Perjantai", "Lauantai", "Sunnuntai",   "Arkipyh\x84"};
  return type >= 1 && type <= 8 ? kNames[type - 1] : "";
}

std::string weekdayHeading(State& st) {
  return weekdayName(dayType(st, st.today)) + ",   " + currentDate(st.platform);
}

}  // namespace kuplo
