// The Finnish public holidays of a year, checked against known calendars.
#include <gtest/gtest.h>

#include <string>

#include "calendar/finnish_holidays.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

// Gives month and day without leading zeros, as "3-29", or "missing" when no holiday has the name.
// Names are compared as CP437 bytes, so callers must convert names with letters such as ä.
std::string dateOf(int year, const char* name) {
  for (const PublicHoliday& h : finnishHolidays(year))
    if (h.name == name) return std::to_string(h.month) + "-" + std::to_string(h.day);
  return "missing";
}

TEST(FinnishHolidays, MovingDaysOfKnownYears) {
  // Easter of 2024 is 3-31, which puts Good Friday two days before it at 3-29, Ascension Day 39
  // days after it at 5-9 and Whit Sunday 49 days after it at 5-19. All Saints' Day is tried at
  // both ends of its range, 10-31 and 11-6.
  struct {
    int year;
    const char* name;
    const char* date;
  } cases[] = {
      {2024, "Pitkäperjantai"_cp437, "3-29"}, {2024, "Helatorstai", "5-9"},
      {2024, "Juhannusaatto", "6-21"},        {2024, "Pyhäinpäivä"_cp437, "11-2"},
      {2024, "Juhannuspäivä"_cp437, "6-22"},  {2024, "Helluntaipäivä"_cp437, "5-19"},
      {1994, "Pääsiäispäivä"_cp437, "4-3"},   {2000, "Pääsiäispäivä"_cp437, "4-23"},
      {2019, "Pääsiäispäivä"_cp437, "4-21"},  {2027, "Pääsiäispäivä"_cp437, "3-28"},
      {2027, "Juhannusaatto", "6-25"},        {2027, "Pyhäinpäivä"_cp437, "11-6"},
      {2026, "Pyhäinpäivä"_cp437, "10-31"},   {2038, "2. pääsiäispäivä"_cp437, "4-26"},
      {2011, "Helatorstai", "6-2"},           {2008, "Pitkäperjantai"_cp437, "3-21"},
  };
  for (const auto& c : cases) EXPECT_EQ(dateOf(c.year, c.name), c.date) << c.year << " " << c.name;
}

TEST(FinnishHolidays, FifteenDaysInDateOrderOnlyInsideTheYearsThatTwoDigitsName) {
  // 1992 and 2091 are the first and last years that have holidays here; the years just outside
  // give an empty list.
  for (int year : {1992, 2026, 2091}) {
    const auto days = finnishHolidays(year);
    ASSERT_EQ(days.size(), 15u) << year;
    // Month * 100 + day makes dates comparable as numbers, 6-21 as 621. The strict comparison also
    // rules out two holidays on one day.
    for (std::size_t i = 1; i < days.size(); ++i)
      EXPECT_LT(days[i - 1].month * 100 + days[i - 1].day, days[i].month * 100 + days[i].day) << year;
  }
  EXPECT_TRUE(finnishHolidays(1991).empty());
  EXPECT_TRUE(finnishHolidays(2092).empty());
}

TEST(FinnishHolidays, FileTextInTheHolidayFilesOwnForm) {
  const std::string text = holidayFileText(2027);
  EXPECT_TRUE(text.starts_with("27-01-01 Uudenvuodenpäivä\r\n27-01-06 Loppiainen\r\n27-03-26 "_cp437)) << text;
  EXPECT_TRUE(text.ends_with("\r\n27-12-26 Tapaninpäivä\r\n"_cp437)) << text;
  EXPECT_EQ(holidayFileText(1900), "");
}

}  // namespace
}  // namespace kuplo
