// The Finnish public holidays and customary days off of a year, and the
// kuplo.ap text that lists them.
#pragma once

#include <string>
#include <vector>

namespace kuplo {

struct PublicHoliday {
  int month = 0;
  int day = 0;
  std::string name;  // CP437
};

constexpr int kFirstHolidayYear = 1992;
constexpr int kLastHolidayYear = 2091;

// Easter Sunday of the Gregorian calendar, as month and day.
PublicHoliday easterSunday(int year);
// The fifteen days in date order; empty outside kFirstHolidayYear..kLastHolidayYear.
std::vector<PublicHoliday> finnishHolidays(int year);
// kuplo.ap's lines for the year: "YY-MM-DD Name", CP437, CR LF.
std::string holidayFileText(int year);

}  // namespace kuplo
