// Reading the holiday file.
#include "files/holiday_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/day_type.h"
#include "files/file_test_support.h"
#include "platform/cp437_literal.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// Tests let readHolidayFile load the holiday file into st.holidays, then look at the slots, the
// messages and the pauses. This helper stops at the first blank slot, so it relies on the table
// being filled from 1 without gaps. It returns the raw text, padding included.
std::vector<std::string> entriesOf(const State& st) {
  std::vector<std::string> entries;
  for (int i = 1; i <= kMaxHolidays && !st.holidays[i].isBlank(); ++i) entries.emplace_back(st.holidays[i].raw());
  return entries;
}

TEST(ReadHolidayFile, OneSlotPerNonBlankLine) {
  test::World w;
  w.dir.write("Kuplo.Ap", crlf({" 93-12-06 Itsenäisyyspäivä"_cp437, "", "   ", "93-12-6", "x", "94-01-06"}));
  readHolidayFile(w.st);
  // Leading blanks go and eight characters stay, so the holiday's name is cut off and short text
  // is padded. Nothing checks that the text is a date: "x" takes a slot too.
  EXPECT_EQ(entriesOf(w.st), (std::vector<std::string>{"93-12-06", "93-12-6 ", "x       ", "94-01-06"}));
  EXPECT_TRUE(test::rowShows(w.st, 22, "Luen arkipyhät."_cp437));
  // Type 8 comes from the table just read; 93-12-24 is not in it and must get another type.
  EXPECT_EQ(dayType(w.st, "93-12-06 12:00:00"), 8);
  EXPECT_NE(dayType(w.st, "93-12-24 12:00:00"), 8);
}

TEST(ReadHolidayFile, MoreThanTwentyKeepsTheFirstTwentyAndSaysSo) {
  test::World w;
  std::string file;
  for (int day = 1; day <= 22; ++day)
    file += "94-05-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "\r\n\r\n";
  w.dir.write("kuplo.ap", file);
  readHolidayFile(w.st);
  auto entries = entriesOf(w.st);
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries.back(), "94-05-20");
  EXPECT_TRUE(test::rowShows(w.st, 23, "kuplo.ap rivi 41: yli 20 arkipyhää, loput ohitettu"_cp437));
  EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
}

TEST(ReadHolidayFile, MissingOrUnreadableFilePausesWithoutBeep) {
  for (bool present : {false, true}) {
    test::World w;
    // An entry from before must be gone even when nothing could be read, or an old holiday would
    // still count.
    w.st.holidays[1].set("stale");
    if (present) {
      w.dir.write("kuplo.ap", crlf({"94-01-06", "94-04-01"}));
      w.pf.fail({test::Op::ReadLines, "", 0, 1});
    }
    readHolidayFile(w.st);
    EXPECT_TRUE(
        test::rowShows(w.st, 23, present ? "Tiedostoa kuplo.ap ei voi lukea!" : "Ei arkipyhä-tiedostoa!"_cp437));
    EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
    EXPECT_EQ(w.pf.beeps, 0);
    EXPECT_TRUE(entriesOf(w.st).empty());
  }
}

}  // namespace
}  // namespace kuplo
