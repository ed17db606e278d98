// Reading the log in ranges on several threads gives what reading it in one
// go gives: every total, the last call, the forecast, the history file, and
// the same dialogs in the same order with the same screens.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "calllog/log_world.h"
#include "calllog/usage_log.h"
#include "support/log_generator.h"

namespace kuplo {
namespace {

using namespace test;

// What one reading leaves behind, in a form two readings can be compared by: readWith fills it,
// expectSameAtEveryThreadCount compares it field by field.
struct Outcome {
  std::string totals;  // every result as text, so that a difference shows where it is
  // One grid for each wait the platform recorded, in the order of the waits, so a dialog that is
  // missing, extra or out of turn shows as a difference.
  std::vector<CellGrid> screens;
  // Taken after the reading returns, so it also covers what is drawn after the last wait.
  CellGrid finalScreen;
};

using Setup = void (*)(LogWorld&);

// 222 is in two lists, and the first box that lists it, Alpha, must get its calls. Beta spans both
// "Kauko" rows, so its price changes at noon. Odd's number is what the reader makes of "#1 Number
// #  : 444": it takes the first "#" and starts five characters after it, at "mber".
void threeBoxes(LogWorld& w) {
  w.box("Alpha", "/111/222/");
  w.box("Beta", "/222/333/", 2, 3);
  w.box("Odd", "/mber #  : 444/");
}

// Writes the results as labelled text. The brackets around lines and names make stray blanks or a
// leftover CR visible in a failed comparison.
std::string describe(const State& st) {
  std::ostringstream out;
  out << "first [" << st.firstLogLine << "] last end [" << st.lastEndLine << "]\n"
      << "log " << st.logSeconds << " s " << st.logCost << " today " << st.todayTotalSeconds << " s "
      << st.todayTotalCost << " last " << st.lastBox << " " << st.lastSeconds << " s " << st.lastCost << " forecast "
      << st.periodForecast << " boxes " << st.boxCount << "\n";
  // Runs over the whole table, slot 0 included, and not just up to boxCount, so that a call
  // counted in a slot outside the list shows up too.
  for (int i = 0; i <= kMaxBoxes; ++i) {
    const BoxRecord& b = st.boxes[i];
    // Leaves out untouched slots to keep the text short. A nameless slot with a call or a cost is
    // still printed.
    if (b.callCount == 0 && b.totalCost == 0 && b.boxName.isBlank()) continue;
    out << "box " << i << " [" << b.boxName.raw() << "] [" << b.numbers.trimmed() << "] " << b.firstTariff << "-"
        << b.lastTariff << ": " << b.callCount << " " << b.totalSeconds << " s " << b.totalCost << " today "
        << b.todaySeconds << " s " << b.todayCost << "\n";
  }
  // Index 0 is printed along with the twelve months, so a call booked under no valid month is
  // compared as well.
  for (int m = 0; m <= 12; ++m)
    out << "month " << m << ": " << st.months[m].callCount << " " << st.months[m].totalSeconds << " s "
        << st.months[m].totalCost << "\n";
  return out.str();
}

// Keys for the dialogs, `keys` times over: the box the list preselects, or a
// new box with the name offered and the first tariff group.
// Ranges of `rangeSize` bytes at the most, a few of them read ahead.
Outcome readWith(int threads, const std::string& bytes, Setup setup, int keys, std::int64_t rangeSize = 1 << 20) {
  // A fresh world for every reading: boxes added by dialogs, the history file and the totals must
  // not carry over from one reading to the next.
  LogWorld w;
  FaultPlatform& pf = w.pf;
  ScreenState& st = w.st;
  setup(w);
  // Each round queues four keys, so the default of 100 rounds gives 400. The parameter does not
  // hide the namespace in keys::Enter, because a name before "::" is looked up only among
  // namespaces, types and templates.
  for (int i = 0; i < keys; ++i) pf.pushKeys({keys::Enter, keys::Enter, keys::Down, keys::Enter});
  st.knobs = test::rangedReading(threads, rangeSize);
  // The bytes are written as they stand, not through LogWorld::log, which would end every line in
  // CR LF and lose the lone LFs and cut ends under test.
  w.dir.write("TELIX.USE", bytes);
  // The ReadLog returned is dropped: putting a trimmed copy in the log's place is a separate step,
  // as in readAndTrim, and is not compared here.
  readUsageLog(st);
  Outcome o;
  // The files are read back from disk, so the order of their records counts too. The keys left
  // show whether the dialogs used up equally many.
  o.totals = describe(st) + "history [" + w.dir.read("kuplo.his") + "] box file [" + w.dir.read("kuplo.box") +
             "] keys left " + std::to_string(pf.keysLeft());
  for (const MemoryPlatform::Wait& wait : pf.waits) o.screens.push_back(wait.shown);
  o.finalScreen = st.screen.cells();
  return o;
}

// Compares one single-threaded reading with eight others, two range sizes by four thread counts.
// The ASSERT leaves only this function, so a caller's loop goes on to its next log.
void expectSameAtEveryThreadCount(const std::string& what, const std::string& bytes, Setup setup, int keys = 100) {
  const Outcome once = readWith(1, bytes, setup, keys);
  // A plain call from the line makers takes 132 bytes (53 + 37 + 42 with line ends), so a range of
  // 331 bytes holds two and a half of them and borders fall inside calls. With 1 MiB even the
  // short logs fit within one range's limit.
  for (std::int64_t rangeSize : {1 << 20, 331})
    for (int threads : {2, 3, 7, 15}) {
      const std::string where = what + " at " + std::to_string(threads) + " threads in ranges of up to " +
                                std::to_string(rangeSize) + " bytes";
      const Outcome ranged = readWith(threads, bytes, setup, keys, rangeSize);
      ASSERT_EQ(ranged.totals, once.totals) << where;
      EXPECT_EQ(ranged.screens.size(), once.screens.size()) << where;
      // Compared inside EXPECT_TRUE, so a failure prints this message and not the contents of
      // every grid.
      EXPECT_TRUE(ranged.screens == once.screens) << where << ": the dialogs' screens differ";
      EXPECT_TRUE(ranged.finalScreen == once.finalScreen) << where << ": the last screen differs";
    }
}

// D lies four days before the world's today and T is today itself, which lets a log hold calls
// that do and do not belong in today's totals.
const std::string D = "94-01-10";
const std::string T = "94-01-14";

// The counterpart of crlfLines for logs whose lines end in LF alone.
std::string lfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\n";
  return bytes;
}

TEST(RangedReading, AwkwardLogsGiveTheTotalsOfOneReading) {
  // A complete call to number 111 in Alpha's list, 90 seconds from connect to end. Five in a row
  // after the head line make 37 + 5 * 132 = 697 bytes, at least three ranges of 331.
  const std::string call = crlfLines({connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:30")});
  const std::string longer(40000, 'x');  // longer than a line keeps
  struct {
    const char* what;
    // A std::string, since one case holds three MiB of NUL characters, and a C string would end at
    // the first of them.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"only a head line", kHead},
      {"a head line and one call", kHead + "\r\n" + call},
      {"calls back to back", kHead + "\r\n" + call + call + call + call + call},
      {"connect and exit on one line",
       crlfLines({kHead, logLine(D, "10:00:00", "Connected with : X, 2400 Exit"), dialled(D, "10:00:00", "111"),
                  elapsed(D, "10:05:00"), logLine(D, "11:00:00", "Connected Exit"), dialled(D, "11:00:00", "222"),
                  elapsed(D, "11:05:00")})},
      {"number lines holding Elap",
       crlfLines({kHead, connected(D, "10:00:00"), dialled(D, "10:03:00", "111 Elap"), elapsed(D, "10:05:00"),
                  connected(D, "12:00:00"), dialled(D, "12:00:00", "Exit 333"), connected(D, "12:10:00"),
                  dialled(D, "12:10:00", "222"), elapsed(D, "12:11:00")})},
      {"calls with no end line",
       crlfLines({kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), connected(D, "10:30:00"),
                  dialled(D, "10:30:00", "222"), logLine(D, "10:40:00", "Capture file opened"),
                  connected(D, "11:00:00"), dialled(D, "11:00:00", "333"), elapsed(D, "11:20:00")})},
      {"lone LF line ends",
       lfLines({kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:02:00"),
                connected(T, "10:00:00"), dialled(T, "10:00:00", "333"), elapsed(T, "10:04:00")})},
      {"no final line end", kHead + "\r\n" + call + connected(D, "12:00:00") + "\r\n" + dialled(D, "12:00:00", "222") +
                                "\r\n" + elapsed(D, "12:09:00")},
      {"ending inside a call", kHead + "\r\n" + call +
                                   crlfLines({connected(D, "12:00:00"), dialled(D, "12:00:00", "222"),
                                              logLine(D, "12:30:00", "Download aborted")})},
      {"ending on a connect line", kHead + "\r\n" + call + connected(D, "12:00:00") + "\r\n"},
      {"ending on a number line",
       kHead + "\r\n" + call + connected(D, "12:00:00") + "\r\n" + dialled(D, "12:07:00", "111")},
      {"across midnight and today",
       crlfLines({kHead, connected("94-01-13", "23:59:00"), dialled("94-01-13", "23:59:00", "333"),
                  elapsed(T, "00:10:00"), connected(T, "09:00:00"), dialled(T, "09:00:00", "333"),
                  elapsed(T, "13:00:00"), connected("93-12-31", "10:00:00"), dialled("93-12-31", "10:00:00", "222"),
                  elapsed("93-12-31", "10:03:00")})},
      {"blank, CR-only and damaged lines",
       crlfLines({kHead, "", "\r", connected("94-1x-10", "1x:00:00"), dialled(D, "10:00:00", "111"), "",
                  elapsed(D, "10:05:00"), "x", connected(D, "10:00:00"), "", elapsed(D, "10:06:00")})},
      {"lines longer than kept, words past their kept part",
       crlfLines({kHead, longer, connected(D, "10:00:00") + longer, dialled(D, "10:00:00", "111"), longer + "Exit",
                  elapsed(D, "10:05:00"), longer + "Connected", connected(D, "11:00:00"), dialled(D, "11:00:00", "222"),
                  logLine(D, "11:30:00", "Download " + longer + " Elapsed"), longer, elapsed(D, "11:40:00")})},
      {"a line of megabytes, then a dialog",
       kHead + "\r\n" + call + std::string(3 << 20, '\0') + "\r\n" + call +
           crlfLines({connected(D, "12:00:00"), dialled(D, "12:00:00", "555"), elapsed(D, "12:09:00")}) + call},
      {"ending in a long line inside a call", kHead + "\r\n" + call +
                                                  crlfLines({connected(D, "12:00:00"), dialled(D, "12:00:00", "222")}) +
                                                  logLine(D, "12:30:00", "Download " + longer + longer)},
      {"a number read past its list's slashes",
       crlfLines(
           {kHead, connected(D, "10:00:00"), logLine(D, "10:00:00", "#1 Number #  : 444"), elapsed(D, "10:00:30")})},
  };
  for (const auto& c : cases) expectSameAtEveryThreadCount(c.what, c.bytes, threeBoxes);
}

// Every dialog runs as in one reading: in log order, with the running cost,
// and an answer recognises the number from then on.
TEST(RangedReading, UnknownNumbersAskInLogOrder) {
  // Calls 3, 10, 17, 24, 31 and 38 dial 555-0, 555-1, 555-2 and then the same three again, so each
  // unknown number returns after it has been asked about. The others dial 111 or 333, which are
  // listed.
  std::vector<std::string> lines{kHead};
  for (int i = 0; i < 40; ++i) {
    // Hours run from 10 to 19 and start over every ten calls, so the times are not in ascending
    // order and fall on both sides of noon. The minutes, 10 to 49, need no padding.
    const std::string time = "1" + std::to_string(i % 10) + ":" + std::to_string(10 + i) + ":00";
    const std::string number = i % 7 == 3 ? "555-" + std::to_string(i % 3) : (i % 2 ? "111" : "333");
    lines.push_back(connected(D, time, "Board " + std::to_string(i % 3) + ", 2400"));
    lines.push_back(dialled(D, time, number));
    if (i % 5) lines.push_back(logLine(D, time, "Capture file opened"));
    // The call ends 40 to 49 seconds after it began, within the same minute: call 13 runs from
    // 13:23:00 to 13:23:43.
    lines.push_back(
        elapsed(D, "1" + std::to_string(i % 10) + ":" + std::to_string(10 + i) + ":4" + std::to_string(i % 10)));
  }
  expectSameAtEveryThreadCount("unknown numbers", crlfLines(lines), threeBoxes);
  // A number whose "#" comes before "#  :" is stored as the dialog reads it, not as the reader does.
  expectSameAtEveryThreadCount(
      "number stored otherwise",
      crlfLines({kHead, connected(D, "10:00:00"), logLine(D, "10:00:00", "#9 x #  : 777"), elapsed(D, "10:01:00"),
                 connected(D, "11:00:00"), logLine(D, "11:00:00", "#9 x #  : 777"), elapsed(D, "11:02:00")}),
      threeBoxes);
}

// Logs of random lines of every kind, line end and cut.
std::string randomLog(std::mt19937& random) {
  // Gives 0 to n - 1; n must be above zero.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::string bytes = kHead + "\r\n";
  const int lines = 1 + pick(60);
  for (int i = 0; i < lines; ++i) {
    const std::string date = pick(4) ? D : T;
    const std::string time = "1" + std::to_string(pick(10)) + ":" + std::to_string(10 + pick(50)) + ":00";
    // Kinds are drawn independently, so calls without a number or an end, and ends without a call,
    // come up often. Values 1 and 2 write a connect line and its number line together, and 8
    // leaves an empty line.
    switch (pick(9)) {
      case 0: bytes += connected(date, time); break;
      case 1:
      case 2: bytes += connected(date, time) + "\r\n" + dialled(date, time, pick(2) ? "111" : "333"); break;
      case 3: bytes += dialled(date, time, pick(3) ? "222" : "111 Elap"); break;
      case 4:
      case 5: bytes += elapsed(date, time); break;
      case 6: bytes += logLine(date, time, "Exit (hang up) Connected"); break;
      case 7: bytes += logLine(date, time, "Capture file opened"); break;
      default: bytes += ""; break;
    }
    bytes += pick(4) ? "\r\n" : "\n";
  }
  // About one log in three loses its last 1 to 10 bytes: one byte off CR LF leaves a lone CR, ten
  // off an "Elapsed time 0:00:00" line leave "Elapsed time". The head line and one line end are 38
  // bytes already, so the size cannot go below zero.
  if (pick(3) == 0) bytes.resize(bytes.size() - 1 - static_cast<std::size_t>(pick(10)));
  return bytes;
}

TEST(RangedReading, RandomLogsGiveTheTotalsOfOneReading) {
  // One generator serves all 40 logs, so each differs from the last, while the fixed seed lets a
  // failure be repeated.
  std::mt19937 random(15);
  for (int i = 0; i < 40; ++i)
    expectSameAtEveryThreadCount("random log " + std::to_string(i), randomLog(random), threeBoxes);
}

// Fits fillTables to the Setup pointer type, which takes the whole world and not its state.
void generatedTables(LogWorld& w) { fillTables(w.st); }

TEST(RangedReading, GeneratedLogsGiveTheTotalsOfOneReading) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    TempDir dir;
    // Sizes of 4000, 5000 and 6000 for the three seeds. The log is generated once in a directory
    // of its own, and its bytes are then copied into the world of each reading.
    generateLog(dir.path(), 3000 + 1000 * static_cast<std::int64_t>(seed), seed);
    expectSameAtEveryThreadCount("generated log " + std::to_string(seed), dir.read("TELIX.USE"), generatedTables);
  }
}

}  // namespace
}  // namespace kuplo
