// The Gregorian calendar's leap years, month lengths and weekdays.
#pragma once

namespace kuplo {

bool isLeapYear(int year);
// Days in month 1..12.
int daysInMonth(int year, int month);
// 0 Monday ... 6 Sunday for month 1..12 of a year after 1 AD; a day outside
// the month counts from its first, forwards or back.
int weekdayOf(int year, int month, int day);

}  // namespace kuplo
