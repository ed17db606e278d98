// Reading the holiday file.
#include "files/holiday_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/day_type.h"
#include "calendar/finnish_holidays.h"
#include "files/file_test_support.h"
#include "platform/cp437_literal.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// In order, each once.
std::vector<std::string> entriesOf(const State& st) {
  std::vector<std::string> entries;
  for (const auto& date : st.holidays.dates()) entries.emplace_back(date.raw());
  return entries;
}

TEST(ReadHolidayFile, OneSlotPerNonBlankLine) {
  test::World w;
  w.dir.write("Kuplo.Ap", crlf({" 93-12-06 Itsenäisyyspäivä"_cp437, "", "   ", "93-12-6", "x", "94-01-06"}));
  readHolidayFile(w.st);
  EXPECT_EQ(entriesOf(w.st), (std::vector<std::string>{"93-12-06", "93-12-6 ", "94-01-06", "x       "}));
  EXPECT_EQ(w.events.readings, std::vector<std::string>{"Luen arkipyhät."_cp437});
  EXPECT_EQ(dayType(w.st, "93-12-06 12:00:00"), 8);
  EXPECT_NE(dayType(w.st, "93-12-24 12:00:00"), 8);
}

// Year after year of `kuplo --holidays YEAR >> kuplo.ap`: a century of
// holidays, the last one priced as a holiday, and not a word about it.
TEST(ReadHolidayFile, EveryHolidayOfAFileOfManyYearsIsKept) {
  test::World w;
  std::string file;
  for (int year = 1992; year <= 2091; ++year) file += holidayFileText(year);
  w.dir.write("kuplo.ap", file);
  readHolidayFile(w.st);
  EXPECT_GT(entriesOf(w.st).size(), 1400u);
  EXPECT_EQ(dayType(w.st, "91-12-26 12:00:00"), kHoliday);  // 2091's last
  EXPECT_EQ(dayType(w.st, "92-01-01 12:00:00"), kHoliday);
  EXPECT_NE(dayType(w.st, "91-12-27 12:00:00"), kHoliday);
  EXPECT_EQ(w.events.heard, std::vector<test::Heard>{});
  EXPECT_TRUE(w.pf.timeouts.empty());
}

// Two years' files joined, the second saved with a byte-order mark (or the
// first without its last line end): the holiday after the mark is kept, and
// the mark is named with its line.
TEST(ReadHolidayFile, AByteOrderMarkAnywhereIsSkippedAndNamedWithItsLine) {
  const struct {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"at the start",
       "\xEF\xBB\xBF"
       "93-12-06\r\n94-01-06\r\n",
       "kuplo.ap: UTF-8-tavujärjestysmerkki, arkipyhät voivat olla väärin"_cp437},
      {"at the start of a later line",
       "93-12-06\r\n\xEF\xBB\xBF"
       "94-01-06\r\n",
       "kuplo.ap: UTF-8-tavujärjestysmerkki rivillä 2, arkipyhät voivat olla väärin"_cp437},
      {"after the last line's date", "93-12-06\r\n94-01-06\xEF\xBB\xBF\r\n",
       "kuplo.ap: UTF-8-tavujärjestysmerkki rivillä 2, arkipyhät voivat olla väärin"_cp437},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::World w;
    w.dir.write("kuplo.ap", c.file);
    readHolidayFile(w.st);
    EXPECT_EQ(entriesOf(w.st), (std::vector<std::string>{"93-12-06", "94-01-06"}));
    EXPECT_TRUE(w.events.wasTold(c.message)) << c.message;
  }
}

TEST(ReadHolidayFile, MissingOrUnreadableFilePausesWithoutBeep) {
  for (bool present : {false, true}) {
    test::World w;
    w.st.holidays.assign({"stale"});
    if (present) {
      w.dir.write("kuplo.ap", crlf({"94-01-06", "94-04-01"}));
      w.pf.fail({test::Op::ReadBytes, "kuplo.ap", 0, 1});
    }
    readHolidayFile(w.st);
    const std::string told = present ? "Tiedostoa kuplo.ap ei voi lukea!" : "Ei arkipyhä-tiedostoa!"_cp437;
    EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::notice, told}}));
    EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
    EXPECT_TRUE(entriesOf(w.st).empty());
  }
}

}  // namespace
}  // namespace kuplo
