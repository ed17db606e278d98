// A run without the screen gives the same answer whether the log is read in
// one go or in ranges on several threads, a few ranges ahead at a time:
// every table, report, word on standard error and exit status, byte for
// byte, on random logs of every kind of line a damaged log holds, and on a
// log whose table is written as its rows come.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/log_generator.h"
#include "support/world.h"

namespace kuplo {
namespace {

struct Answer {
  int status = 0;
  std::string out, err;
  bool operator==(const Answer&) const = default;
};

// threads 1: the log read in one go.
Answer answerOf(test::World& w, const std::vector<std::string>& args, int threads, std::int64_t rangeSize) {
  w.pf.outBytes.clear();
  w.pf.err.clear();
  const int status = runBatch(w.pf, args, {}, test::rangedReading(threads, rangeSize));
  return {status, w.pf.outBytes, w.pf.err};
}

const std::vector<std::vector<std::string>> kRuns = {{"--export", "calls"},
                                                     {"--export", "calls", "--json"},
                                                     {"--export", "months"},
                                                     {"--export", "boxes", "--json"},
                                                     {"--report", "all"},
                                                     {"--report", "month"},
                                                     {"--export", "totals", "--by", "month,box,weekday"},
                                                     {"--export", "calls", "--period", "1993-Q2", "--sort", "cost"},
                                                     {"--report", "calls", "--top", "30", "--sort", "seconds"},
                                                     {"--report", "all", "--from", "1993-06"}};

void expectSameAnswers(test::World& w, const std::string& what, int threads, std::int64_t rangeSize) {
  for (const auto& args : kRuns) {
    const Answer once = answerOf(w, args, 1, rangeSize);
    const Answer ranged = answerOf(w, args, threads, rangeSize);
    ASSERT_TRUE(ranged == once) << what << ", " << args[0] << " " << args[1] << " on " << threads
                                << " threads in ranges of " << rangeSize << " bytes:\nin one go (" << once.status
                                << "):\n"
                                << once.out.substr(0, 2000) << once.err << "\nin ranges (" << ranged.status << "):\n"
                                << ranged.out.substr(0, 2000) << ranged.err;
  }
}

// Lines of every kind: the fixture's boxes' numbers and unknown ones (with a
// comma, a quote, a CP437 letter, trailing blanks), dates of the calendar
// and damaged ones, words where a reader looks for them and lines longer
// than a line keeps.
std::string randomLog(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* dates[] = {"93-02-03", "93-12-31", "94-01-14", "94-01-02", "94-1a-12", "94-13-02", "94-02-30", "9x"};
  const char* numbers[] = {"90-4435339", "2389940", "428 4173",   "971-774-4994", "236-4991  ",
                           "734 5555",   "555,1",   "12\"3 \x84", "1842446"};
  std::string bytes = "93-02-03  00:00:01  Telix usage log\r\n";
  const int lines = 1 + pick(120);
  for (int i = 0; i < lines; ++i) {
    const std::string date = dates[pick(8)];
    const std::string time =
        "1" + std::to_string(pick(10)) + ":" + std::to_string(10 + pick(50)) + ":0" + std::to_string(pick(10));
    const std::string head = date + "  " + time + "  ";
    const std::string number = head + "Number #  : " + numbers[pick(9)];
    switch (pick(12)) {
      case 0: bytes += head + "Connected with : Odd BBS, 2400"; break;
      case 1:
      case 2:
      case 3: bytes += head + "Connected with : Some BBS, 2400\r\n" + number; break;
      case 4: bytes += number; break;
      case 5:
      case 6: bytes += head + "Elapsed time 0:04:00"; break;
      case 7: bytes += head + "Exit (hang up) Connected"; break;
      case 8: bytes += head + "Capture file opened"; break;
      case 9: bytes += std::string(20000, 'x') + (pick(2) ? "Exit" : "Connected"); break;
      default: break;
    }
    bytes += pick(4) ? "\r\n" : "\n";
  }
  if (pick(3) == 0) bytes.resize(bytes.size() - 1 - static_cast<std::size_t>(pick(10)));
  return bytes;
}

TEST(RangedBatch, RandomLogsGiveTheAnswersOfOneReading) {
  std::mt19937 random(20);
  for (int i = 0; i < 40; ++i) {
    test::World w;
    w.fixture("realistic-1");
    w.dir.write("TELIX.USE", randomLog(random));
    const int threads = 2 + static_cast<int>(random() % 14);
    const std::int64_t rangeSize = std::int64_t{1} << (6 + random() % 12);
    expectSameAnswers(w, "random log " + std::to_string(i), threads, rangeSize);
  }
}

// The fixture's own log, whose numbers the box file mostly knows, and a
// large one whose table is streamed past what is held back.
TEST(RangedBatch, RealLogsGiveTheAnswersOfOneReading) {
  test::World w;
  w.fixture("realistic-1");
  expectSameAnswers(w, "the fixture's log", 7, 4096);
  test::World large;
  test::generateLog(large.dir.path(), 12000);
  test::writeDataFiles(large.dir.path());
  expectSameAnswers(large, "a log of 12 000 calls", 5, 1 << 16);
}

}  // namespace
}  // namespace kuplo
