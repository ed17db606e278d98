// The DayType of a date (1 Monday ... 7 Sunday, 8 a public holiday of
// kuplo.ap) and the weekday heading of the printed reports.
#pragma once

#include <string>
#include <string_view>

#include "frame/state.h"

namespace kuplo {

constexpr int kHoliday = 8;

// Only the first eight characters (YY-MM-DD) are used; a whole log line may be
// passed. The answer is kept in the tables' day-type memory.
int dayType(Tables& tables, std::string_view text);
// The holiday table, then the weekday; the answer is remembered.
int dayTypeAfresh(const HolidayTable& holidays, DayTypeMemory& memory, std::string_view text);
// The same with a memory of its own (a thread reading a part of the log); the
// date remembered answers here, without a call.
inline int dayType(const HolidayTable& holidays, DayTypeMemory& memory, std::string_view text) {
  if (const int known = memory.recall(text)) return known;
  return dayTypeAfresh(holidays, memory, text);
}
// The name of today's DayType, ",   " and the date read afresh:
// "Perjantai,   94-01-14" (CP437), in the user's language.
std::string weekdayHeading(State& st);

}  // namespace kuplo
