// Strict reading of the log's dates.
#include "batch/log_dates.h"

#include "calendar/gregorian.h"
#include "frame/current_date.h"

namespace kuplo {
namespace {

// The two digits at `at`, or -1.
int twoDigitsAt(std::string_view text, std::size_t at) {
  // Texts that are too short give -1 like texts that are not digits, so callers need only one
  // range check.
  if (text.size() < at + 2) return -1;
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::optional<CalendarMonth> calendarMonthOf(std::string_view date) {
  // Only the first six characters matter here, so "94-02-30" still yields February; the day is
  // judged in isCalendarDate.
  if (date.size() < 6 || date[2] != '-' || date[5] != '-') return std::nullopt;
  const int yy = twoDigitsAt(date, 0), month = twoDigitsAt(date, 3);
  if (yy < 0 || month < 1 || month > 12) return std::nullopt;
  return CalendarMonth{fullYear(yy), month};
}

bool isCalendarDate(std::string_view date) {
  const auto month = calendarMonthOf(date);
  if (!month || date.size() != 8) return false;
  const int day = twoDigitsAt(date, 6);
  // A day that is not two digits arrives as -1 and fails the lower bound.
  return day >= 1 && day <= daysInMonth(month->year, month->month);
}

}  // namespace kuplo
