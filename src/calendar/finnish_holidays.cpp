// The Finnish public holidays of a year: fixed dates, the days hung on Easter
// and the Saturdays and Fridays that fall within a week.
#include "calendar/finnish_holidays.h"

#include <algorithm>
#include <cstdio>

#include "calendar/gregorian.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

PublicHoliday shifted(int year, PublicHoliday date, int days, const char* name) {
  date.day += days;
  while (date.day > daysInMonth(year, date.month)) date.day -= daysInMonth(year, date.month++);
  while (date.day < 1) date.day += daysInMonth(year, --date.month);
  date.name = name;
  return date;
}

// The list is built from calls, not braces: clang 14 crashes on a _cp437 text
// that makes a std::string of the list directly (see cp437_literal.h).
PublicHoliday fixedDay(int month, int day, const char* name) { return PublicHoliday{month, day, name}; }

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
  return PublicHoliday{month, day, "Pääsiäispäivä"_cp437};
}

std::vector<PublicHoliday> finnishHolidays(int year) {
  if (year < kFirstHolidayYear || year > kLastHolidayYear) return {};
  constexpr int kFriday = 4, kSaturday = 5;
  const PublicHoliday easter = easterSunday(year);
  std::vector<PublicHoliday> days = {
      fixedDay(1, 1, "Uudenvuodenpäivä"_cp437),
      fixedDay(1, 6, "Loppiainen"),
      shifted(year, easter, -2, "Pitkäperjantai"_cp437),
      easter,
      shifted(year, easter, 1, "2. pääsiäispäivä"_cp437),
      fixedDay(5, 1, "Vappu"),
      shifted(year, easter, 39, "Helatorstai"),
      shifted(year, easter, 49, "Helluntaipäivä"_cp437),
      firstWeekdayFrom(year, 6, 19, kFriday, "Juhannusaatto"),
      firstWeekdayFrom(year, 6, 20, kSaturday, "Juhannuspäivä"_cp437),
      firstWeekdayFrom(year, 10, 31, kSaturday, "Pyhäinpäivä"_cp437),
      fixedDay(12, 6, "Itsenäisyyspäivä"_cp437),
      fixedDay(12, 24, "Jouluaatto"),
      fixedDay(12, 25, "Joulupäivä"_cp437),
      fixedDay(12, 26, "Tapaninpäivä"_cp437),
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
