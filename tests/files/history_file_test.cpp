// The history file: which lines stay, today's line, and failures.
#include "files/history_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/state.h"
#include "support/fixtures.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// The cases show periods of two months: a January line stays on 3 February but goes on 1 March,
// and a March line stays on 9 April while one of May goes. The year counts too, so 93-03-10 is
// dropped in April 1994. A line is kept for its date alone, as "94-02-01,x whatever" shows, and
// today's line always comes last.
TEST(UpdateHistory, KeepsTheOtherDaysOfThePeriodOnly) {
  struct {
    const char* name;
    LocalDate date;
    std::string before;  // "" for no file
    // In thousandths: 123456 is written as 123.456, 500 as .5 and -1250 as -1.25, where the minus
    // takes the place of the blank after the comma.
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
  // 444080 thousandths, that is 444.08.
  updateHistory(w.st, 444080);
  EXPECT_EQ(w.dir.read("kuplo.his"), test::fixtureFile("realistic-1/expected/kuplo.his"));
}

TEST(UpdateHistory, ReplacesTheFileWhateverItsCase) {
  test::World w;
  w.today({1994, 1, 14});
  w.dir.write("KUPLO.HIS", crlf({"94-01-13, 7 "}));
  updateHistory(w.st, 8000);
  EXPECT_EQ(w.dir.read("KUPLO.HIS"), crlf({"94-01-13, 7 ", "94-01-14, 8 "}));
  // The old name is kept; no second history may appear under the lower-case one.
  EXPECT_FALSE(w.dir.exists("kuplo.his"));
}

// A failed read must stop the update as firmly as a failed write, since a rewrite from a partly
// read file would lose the other days.
TEST(UpdateHistory, FailureLeavesTheOldFileAndSaysSo) {
  struct {
    test::Fault fault;
    // Part of the message expected; it tells a reading failure from a writing one.
    const char* message;
  } cases[] = {{{test::Op::ReadBytes, "kuplo.his", 0, 1}, "kuplo.his ei voi lukea"},
               {{test::Op::Create}, "kuplo.his ei voitu kirjoittaa"},
               {{test::Op::Write, "", 0, 10}, "kuplo.his ei voitu kirjoittaa"},
               {{test::Op::Commit}, "kuplo.his ei voitu kirjoittaa"}};
  for (const auto& c : cases) {
    test::World w;
    w.today({1994, 1, 14});
    const std::string old = crlf({"94-01-12, 1 ", "94-01-13, 2 "});
    w.dir.write("kuplo.his", old);
    w.pf.fail(c.fault);
    updateHistory(w.st, 9000);
    EXPECT_EQ(w.dir.read("kuplo.his"), old) << c.message;
    EXPECT_TRUE(w.events.wasTold(c.message)) << c.message;
    // One failure gives exactly one beep.
    EXPECT_EQ(w.events.beeps(), 1);
  }
}

// Some screen that the update waited on showed `text` (UTF-8).
bool seenAtAWait(const MemoryPlatform& pf, const std::string& text) {
  // Looks through the rows of all the waits, not just the final screen, and finds the text
  // anywhere in a row.
  const std::vector<std::string> rows = test::rowsAtWaits(pf);
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

// A history that cannot be read as written is never rewritten: the word says
// what is wrong (no guess at an encoding for bytes that are no text) and how
// a new history starts, and once the file is moved aside, it does.
TEST(UpdateHistory, ADamagedFileIsNamedTruthfullyWithTheWayToANewOne) {
  std::string random;
  unsigned x = 7;
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps around by definition.
  for (int i = 0; i < 4096; ++i) random += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  std::string utf16;
  // A zero after each ASCII character makes this little-endian UTF-16 without a byte-order mark.
  for (char c : std::string("94-01-13, 2 \r\n")) utf16 += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {{"random bytes", random, "ei tekstiä"},
               {"zeros", std::string(4096, '\0'), "ei tekstiä"},
               {"UTF-16 without a mark", utf16, "UTF-16?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::World w;
    w.today({1994, 1, 14});
    w.dir.write("kuplo.his", c.bytes);
    updateHistory(w.st, 9000);
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(w.dir.read("kuplo.his") == c.bytes);
    EXPECT_TRUE(seenAtAWait(w.pf, "kuplo.his: " + c.reason + ", historiaa ei päivitetty"));
    EXPECT_TRUE(seenAtAWait(w.pf, "Uusi historia alkaa, kun kuplo.his poistetaan tai nimetään uudelleen"));
    // Follows the advice just shown on the screen. With the name free, the same call starts a
    // history that holds today's line only.
    std::filesystem::rename(w.dir.file("kuplo.his"), w.dir.file("kuplo.old"));
    updateHistory(w.st, 9000);
    EXPECT_EQ(w.dir.read("kuplo.his"), crlf({"94-01-14, 9 "}));
  }
}

}  // namespace
}  // namespace kuplo
