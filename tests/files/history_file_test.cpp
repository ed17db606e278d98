// The history file: which lines stay, today's line, and failures.
#include "files/history_file.h"

#include <gtest/gtest.h>

#include "frame/state.h"
#include "support/fixtures.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// Tests set today's date, put a kuplo.his in place or leave it out, call updateHistory with a
// forecast and compare the whole file. The forecast is in thousandths and loses its trailing
// zeros: 500 becomes .5 and -1250 becomes -1.25, with the minus in the place of the leading blank.
// Kept lines stay in their old order and today's line goes last.
TEST(UpdateHistory, KeepsTheOtherDaysOfThePeriodOnly) {
  struct {
    const char* name;
    LocalDate date;
    std::string before;  // "" for no file
    std::int64_t forecast;
    std::string after;
  } cases[] = {
      {"no file yet", {1994, 1, 14}, "", 123456, crlf({"94-01-14, 123.456 "})},
      {"today replaced, others kept unchanged",
       {1994, 2, 3},
       crlf({"94-01-02, 96.075 ", "94-02-03, 1 ", "94-02-01,x whatever"}),
       500,
       crlf({"94-01-02, 96.075 ", "94-02-01,x whatever", "94-02-03, .5 "})},
      {"new period drops the old one", {1994, 3, 1}, crlf({"94-01-30, 5 ", "94-02-28, 6 "}), 0, crlf({"94-03-01, 0 "})},
      {"same months of another year, garbage, short lines",
       {1994, 4, 9},
       crlf({"93-03-10, 1 ", "94-03-10, 2 ", "9", "", "kommentti", "94-05-01, 3 ", "94-04-08, 4 "}),
       -1250,
       crlf({"94-03-10, 2 ", "94-04-08, 4 ", "94-04-09,-1.25 "})},
  };
  // On 9 April 1994 the period is March and April of that year: 93-03-10 falls out by its year and
  // 94-05-01 by its month, while "9", the empty line and "kommentti" have no date to keep them.
  // Only the date counts, so on 3 February "94-02-01,x whatever" stays although its value is no
  // number.
  for (const auto& c : cases) {
    test::World w;
    w.today(c.date);
    if (!c.before.empty()) w.dir.write("kuplo.his", c.before);
    updateHistory(w.st, c.forecast);
    EXPECT_EQ(w.dir.read("kuplo.his"), c.after) << c.name;
  }
}

TEST(UpdateHistory, RealisticFileGivesTheExpectedFile) {
  test::World w;
  w.today({1994, 1, 14});
  w.dir.write("kuplo.his", test::fixtureFile("realistic-1/kuplo.his"));
  updateHistory(w.st, 444080);
  EXPECT_EQ(w.dir.read("kuplo.his"), test::fixtureFile("realistic-1/expected/kuplo.his"));
}

TEST(UpdateHistory, ReplacesTheFileWhateverItsCase) {
  test::World w;
  w.today({1994, 1, 14});
  w.dir.write("KUPLO.HIS", crlf({"94-01-13, 7 "}));
  updateHistory(w.st, 8000);
  EXPECT_EQ(w.dir.read("KUPLO.HIS"), crlf({"94-01-13, 7 ", "94-01-14, 8 "}));
  // The update must go to the name found on disk. A new lower-case file would split the history in
  // two.
  EXPECT_FALSE(w.dir.exists("kuplo.his"));
}

TEST(UpdateHistory, FailureLeavesTheOldFileAndSaysSo) {
  struct {
    test::Fault fault;
    const char* message;
  } cases[] = {{{test::Op::ReadLines, "", 0, 1}, "kuplo.his ei voi lukea"},
               {{test::Op::Create}, "kuplo.his ei voitu kirjoittaa"},
               {{test::Op::Write, "", 0, 10}, "kuplo.his ei voitu kirjoittaa"},
               {{test::Op::Commit}, "kuplo.his ei voitu kirjoittaa"}};
  // The read fault has its own message, and it must stop the update before anything is written: a
  // history rewritten from a partly read file could lose days. The other three faults come while
  // the new file is being made, and in all four cases both old lines stay and one beep sounds.
  for (const auto& c : cases) {
    test::World w;
    w.today({1994, 1, 14});
    const std::string old = crlf({"94-01-12, 1 ", "94-01-13, 2 "});
    w.dir.write("kuplo.his", old);
    w.pf.fail(c.fault);
    updateHistory(w.st, 9000);
    EXPECT_EQ(w.dir.read("kuplo.his"), old) << c.message;
    EXPECT_NE(w.st.screen.rowText(23).find(c.message), std::string::npos) << w.st.screen.rowText(23);
    EXPECT_EQ(w.pf.beeps, 1);
  }
}

}  // namespace
}  // namespace kuplo
