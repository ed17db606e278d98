// The Finnish public holidays of a year: fixed dates, the days hung on Easter
// and the Saturdays and Fridays that fall within a week.
#include "calendar/finnish_holidays.h"

#include <algorithm>
#include <cstdio>

#include "calendar/gregorian.h"

namespace kuplo {
namespace {

PublicHoliday shifted(int year, PublicHoliday date, int days, const char* name) {
  date.day += days;
  while (date.day > daysInMonth(year, date.month)) date.day -= daysInMonth(year, date.month++);
  while (date.day < 1) date.day += daysInMonth(year, --date.month);
  date.name = name;
  return date;
}

// The first day from (month, day) on that falls on `weekday`.
PublicHoliday firstWeekdayFrom(int year, int month, int day, int weekday, const char* name) {
  const int ahead = (weekday - weekdayOf(year, month, day) + 7) % 7;
  return shifted(year, PublicHoliday{month, day, ""}, ahead, name);
}

}  // namespace

PublicHoliday easterSunday(int year) {
  // The anonymous Gregorian computus (Meeus/Jones/Butcher).
  const int a = year % 19, b = year / 100, c = year % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return PublicHoliday{month, day, "P\x84\x84si\x84isp\x84iv\x84"};
}

std::vector<PublicHoliday> finnishHolidays(int year) {
  if (year < kFirstHolidayYear || year > kLastHolidayYear) return {};
  constexpr int kFriday = 4, kSaturday = 5;
  const PublicHoliday easter = easterSunday(year);
  std::vector<PublicHoliday> days = {
      {1, 1, "Uudenvuodenp\x84iv\x84"},
      {1, 6, "Loppiainen"},
      shifted(year, easter, -2, "Pitk\x84perjantai"),
      easter,
      shifted(year, easter, 1, "2. p\x84\x84si\x84isp\x84iv\x84"),
      {5, 1, "Vappu"},
      shifted(year, easter, 39, "Helatorstai"),
      shifted(year, easter, 49, "Helluntaip\x84iv\x84"),
      firstWeekdayFrom(year, 6, 19, kFriday, "Juhannusaatto"),
      firstWeekdayFrom(year, 6, 20, kSaturday, "Juhannusp\x84iv\x84"),
      firstWeekdayFrom(year, 10, 31, kSaturday, "Pyh\x84inp\x84iv\x84"),
      {12, 6, "Itsen\x84isyysp\x84iv\x84"},
      {12, 24, "Jouluaatto"},
      {12, 25, "Joulup\x84iv\x84"},
      {12, 26, "Tapaninp\x84iv\x84"},
  };
  std::stable_sort(days.begin(), days.end(), [](const PublicHoliday& x, const PublicHoliday& y) {
    return x.month != y.month ? x.month < y.month : x.day < y.day;
  });
  return days;
}

std::string holidayFileText(int year) {
  std::string text;
  for (const PublicHoliday& h : finnishHolidays(year)) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%02d ", year % 100, h.month, h.day);
    text += date + h.name + "\r\n";
  }
  return text;
}

}  // namespace kuplo
