// Day types, the weekday heading, clock times and duration texts.
#include <gtest/gtest.h>

#include "calendar/clock.h"
#include "calendar/day_type.h"
#include "platform/cp437_literal.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::World;

TEST(DayType, WeekdaysOfTheGregorianCalendar) {
  // Type 1 is Monday and 7 is Sunday. Years from 92 up belong to the 1900s and those up to 91 to
  // the 2000s: 92-01-01 gives 3, the Wednesday of 1992, while 91-12-31 gives 1, the Monday of
  // 2091.
  struct {
    const char* date;
    int type;
  } cases[] = {{"92-01-01", 3}, {"93-01-01", 5}, {"95-01-01", 7}, {"96-02-29", 4},
               {"96-03-01", 5}, {"99-12-31", 5}, {"94-01-14", 5}, {"93-06-16", 3},
               {"00-01-01", 6}, {"00-02-29", 2}, {"26-12-23", 3}, {"91-12-31", 1}};  // 2091
  for (auto c : cases) {
    World w;
    EXPECT_EQ(dayType(w.st, c.date), c.type) << c.date;
  }
}

TEST(DayType, HolidaysWinAndAWholeLogLineWorks) {
  World w;
  w.st.holidays.assign({"95-01-01", "93-12-06"});  // 95-01-01 is a Sunday
  // Without the holiday this Monday would give 1; the text after the date does not disturb the
  // lookup.
  EXPECT_EQ(dayType(w.st, "93-12-06 10:00:00 Connected with :X"), kHoliday);
  EXPECT_EQ(dayType(w.st, "95-01-01"), kHoliday);
  EXPECT_EQ(dayType(w.st, "93-12-07"), 2);
}

TEST(DayType, RemembersTheLastAnswer) {
  World w;
  EXPECT_EQ(dayType(w.st, "93-12-06"), 1);
  // A holiday added later is not seen while the same date is asked again.
  w.st.holidays.assign({"93-12-06"});
  EXPECT_EQ(dayType(w.st, "93-12-06"), 1);
  EXPECT_EQ(dayType(w.st, "93-12-07"), 2);
  // One date is remembered: asking for 93-12-07 displaced 93-12-06, so the holidays are looked up
  // again.
  EXPECT_EQ(dayType(w.st, "93-12-06"), kHoliday);
}

TEST(DayType, WeekdayHeadingReadsTheDateAfresh) {
  World w;
  w.pf.date = {1993, 6, 16};
  w.st.today = "93-06-16";
  EXPECT_EQ(weekdayHeading(w.st), "Keskiviikko,   93-06-16");
  w.st.holidays.assign({"93-06-16"});
  // Without this, the Wednesday remembered by the first heading would hide the new holiday.
  w.st.dayTypeMemory = {};
  EXPECT_EQ(weekdayHeading(w.st), "Arkipyhä,   93-06-16"_cp437);
  w.pf.date = {1993, 6, 17};
  // The date comes from the platform, the name from st.today, still the 16th.
  EXPECT_EQ(weekdayHeading(w.st), "Arkipyhä,   93-06-17"_cp437);
}

TEST(Clock, SecondsAfterMidnight) {
  // Fields are not held to a clock's range: 25:99:99 is 25 * 3600 + 99 * 60 + 99 = 96039. Missing
  // fields and letters count as 0.
  struct {
    const char* text;
    std::int64_t seconds;
  } cases[] = {{"00:00:00", 0},  {"23:59:59", 86399}, {"08:05:30", 29130},
               {"12:30", 45000}, {"25:99:99", 96039}, {"", 0},
               {"ab:cd:ef", 0},  {"1", 3600},         {"08:05:30 trailing", 29130}};
  for (auto c : cases) EXPECT_EQ(clockSeconds(c.text), c.seconds) << c.text;
}

TEST(Clock, DurationTexts) {
  // Hours keep their last two digits: 450000 seconds are 125 hours, written 25.
  struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, " 0 h   0 min   0 sek"},      {3909, " 1 h   5 min   9 sek"},   {45296, "12 h  34 min  56 sek"},
               {359999, "99 h  59 min  59 sek"}, {360000, "00 h   0 min   0 sek"}, {450000, "25 h   0 min   0 sek"},
               {120000, "33 h  20 min   0 sek"}};
  for (auto c : cases) {
    EXPECT_EQ(durationText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(durationText(c.seconds).size(), 20u);
  }
}

}  // namespace
}  // namespace kuplo
