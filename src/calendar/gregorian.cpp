// Gregorian calendar arithmetic.
#include "calendar/gregorian.h"

namespace kuplo {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Sakamoto's method.
int weekdayOf(int year, int month, int day) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so that a leap day affects only the dates
  // after it.
  if (month < 3) year -= 1;
  const int sundayFirst = (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
  // Turns Sunday 0 into Monday 0: 14 January 1994 gives 5, then 4, Friday.
  return (sundayFirst + 6) % 7;
}

}  // namespace kuplo
