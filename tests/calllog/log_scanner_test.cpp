// The block scanner finds the same connect, number and end lines as reading
// the log line by line would, across block ends, long lines and odd line ends.
#include "calllog/log_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "calllog/call_search.h"
#include "support/log_generator.h"
#include "support/memory_platform.h"
#include "support/temp_dir.h"

namespace kuplo {
namespace {

struct Call {
  // When a log runs out before an end word, end holds the last line read, whatever its text.
  std::string connect, number, end;
  bool operator==(const Call&) const = default;
};

bool has(const std::string& line, const char* word) { return line.find(word) != std::string::npos; }

// A line as the scanner keeps it.
void readLine(LineReader& in, std::string& line) {
  in.readLine(line);
  // The cut comes before any word is looked for, so a word past the cap is missed here just as the
  // scanner misses it.
  if (line.size() > LogScanner::kLineCap) line.resize(LogScanner::kLineCap);
}

// The calls as the line-by-line reading finds them.
std::vector<Call> byLines(LineReader& in, std::string& first) {
  std::vector<Call> calls;
  std::string line;
  // The first line is read apart and not searched, so a "Connected" in it opens no call.
  if (!in.atEnd()) readLine(in, first);
  while (!in.atEnd()) {
    while (!has(line, "Connected") && !in.atEnd()) readLine(in, line);
    // This also drops a connect line that is the log's last line, since no number line can follow
    // it.
    if (in.atEnd()) break;
    Call c{line, "", ""};
    readLine(in, line);
    // The line after the connect line is the number line whatever it says. The search for the end
    // starts on it, so "Number Elapsed" is both the number line and the end line of its call.
    c.number = line;
    while (!has(line, "Elap") && !has(line, "Exit") && !in.atEnd()) readLine(in, line);
    // The line is kept for the next round: "Exit Connected" ends this call and opens the next one
    // without another read.
    c.end = line;
    calls.push_back(c);
  }
  return calls;
}

// Small blocks, so that small logs cross many block ends and hold lines
// longer than a block.
constexpr std::size_t kSmallBlock = 1 << 12;

std::vector<Call> byBlocks(ByteReader& in, std::string& first, int& blocks) {
  std::vector<Call> calls;
  LogScanner log(
      in, [&] { ++blocks; }, kSmallBlock);
  if (log.atEnd()) return calls;
  log.nextLine();
  first = log.current();
  // The search below looks at the current line first, so the first line has to be stepped past to
  // stay unsearched, as in byLines.
  if (!log.atEnd()) log.nextLine();
  while (!log.atEnd()) {
    log.advanceToLineWith("Connected");
    if (log.atEnd()) break;
    // Copied, because it is compared with previous() after the scanner has moved on.
    Call c{std::string(log.current()), "", ""};
    log.nextLine();
    c.number = log.current();
    // The connect line must stay at hand even when the number line lies in the next block. The
    // added text makes the call differ from the expected one, so a lost line fails the test.
    if (log.previous() != c.connect) c.number += " (connect line lost)";  // the dialog shows both lines
    log.advanceToLineWith("Elap", "Exit");
    c.end = log.current();
    calls.push_back(c);
  }
  return calls;
}

std::string randomLog(std::mt19937& random) {
  // Besides whole words there are near misses: "Elit Exap" begins both end words and holds
  // neither, and "ElaElap" holds one right after a false start. "Exit Connected" can end one call
  // and open the next.
  const char* pieces[] = {"94-01-10  10:00:00  Connected with : X",
                          "94-01-10  10:00:00  Number #  : 1",
                          "94-01-10  10:05:00  Elapsed time 0:05:00",
                          "94-01-10  10:05:00  Exit (hang up)",
                          "Capture file opened",
                          "",
                          "E",
                          "Conn",
                          "ElaElap",
                          "xConnectedx",
                          "Elit Exap",
                          "CoConnecte",
                          "ExiElapExi",
                          "94-01-10  10:05:00  Exit Connected",
                          "Number Elapsed",
                          "Connected Exit"};
  // A line ends at its LF and loses one CR before it. So "\r\r\n" leaves a CR in the text, and a
  // lone "\r" ends nothing but joins two pieces into one line.
  const char* ends[] = {"\r\n", "\n", "\r\r\n", "\r"};
  std::string log;
  // Zero lines are possible and give an empty log.
  const int lines = static_cast<int>(random() % 400);
  for (int i = 0; i < lines; ++i) {
    const auto r = random() % 100;
    if (r < 2)
      log += std::string(5000 + random() % 60000, 'E');  // over a block, and over the room in front of one
    else if (r < 4)
      log += std::string(random() % 3000, 'x') + "Exit";
    else
      log += pieces[random() % std::size(pieces)];
    // The last line goes without a line end about half the time, so both ways of reaching the end
    // of the file are met.
    if (i + 1 < lines || random() % 2) log += ends[random() % 4];
  }
  return log;
}

TEST(LogScanner, SameCallsAsLineByLine) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  // The fixed seed gives the same logs on every run, so a round named in a failure can be
  // repeated.
  std::mt19937 random(7);
  int manyBlocks = 0;
  for (int round = 0; round < 40; ++round) {
    const std::string log = randomLog(random);
    dir.write("LOG", log);
    std::string firstByLines, firstByBlocks;
    auto lines = pf.openForReading("LOG");
    auto bytes = pf.openBytes("LOG");
    int blocks = 0;
    const auto expected = byLines(*lines, firstByLines);
    const auto found = byBlocks(*bytes, firstByBlocks, blocks);
    // The counts must agree before the loop below may index both vectors.
    ASSERT_EQ(found.size(), expected.size()) << "round " << round;
    for (std::size_t i = 0; i < found.size(); ++i)
      ASSERT_EQ(found[i], expected[i]) << "round " << round << " call " << i;
    EXPECT_EQ(firstByBlocks, firstByLines) << "round " << round;
    if (blocks > 3) ++manyBlocks;
  }
  EXPECT_GT(manyBlocks, 10);  // the block ends were really crossed
}

TEST(LogScanner, FindsTheWordManyBlocksLater) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  std::string log;
  for (int i = 0; i < 20000; ++i) log += "94-01-10  10:00:00  Capture file opened\r\n";
  dir.write("LOG", log + "94-01-10  10:00:00  Connected\r\n");
  auto bytes = pf.openBytes("LOG");
  int blocks = 0;
  LogScanner scanner(
      *bytes, [&] { ++blocks; }, kSmallBlock);
  scanner.nextLine();
  scanner.advanceToLineWith("Connected");
  EXPECT_EQ(scanner.current(), "94-01-10  10:00:00  Connected");
  // atEnd means that no line follows; the last line is still the current one and can be read.
  EXPECT_TRUE(scanner.atEnd());
  // The log has 20000 lines of 41 bytes, some 820000 bytes or about 200 blocks of 4096, so 50 is a
  // loose lower bound.
  EXPECT_GT(blocks, 50);
}

// A line as the scanner gives it: where it starts, its kept part, and whether
// that is all of it.
struct Seen {
  // Counted in bytes from the start of the log. An entry with an empty text and no cut also serves
  // to mark where the line after a call's end starts.
  std::int64_t offset;
  std::string text;
  bool cut;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  // Failure messages show the size and the first 40 bytes, as a kept line can be very long.
  return out << s.offset << (s.cut ? " cut " : " ") << s.text.size() << " bytes [" << s.text.substr(0, 40) << "]";
}

// The reference for the scanner, built from the whole log in memory, so that blocks play no part
// in it.
std::vector<Seen> splitLines(const std::string& log) {
  std::vector<Seen> lines;
  for (std::size_t at = 0; at < log.size();) {
    const std::size_t lf = log.find('\n', at);
    std::size_t end = lf == std::string::npos ? log.size() : lf;
    // A CR goes only when an LF follows it, so one at the very end of the file stays. The test of
    // end against at keeps an empty line from looking at a byte before its own start.
    if (lf != std::string::npos && end > at && log[end - 1] == '\r') --end;
    std::string text = log.substr(at, end - at);
    // The CR is already off, so a line of exactly kLineCap bytes before "\r\n" counts as whole.
    const bool cut = text.size() > LogScanner::kLineCap;
    if (cut) text.resize(LogScanner::kLineCap);
    lines.push_back({static_cast<std::int64_t>(at), text, cut});
    // After a final LF this equals the log's size and the loop stops: a line end closes a line and
    // does not begin an empty one.
    at = lf == std::string::npos ? log.size() : lf + 1;
  }
  return lines;
}

// Each call's connect, number and end line, and where the line after its end starts.
std::vector<Seen> callLinesOf(const std::string& log) {
  const std::vector<Seen> lines = splitLines(log);
  const std::size_t n = lines.size();
  auto find = [&](std::size_t from, auto holds) {
    for (std::size_t k = from; k < n; ++k)
      if (holds(lines[k].text)) return k;
    // A search without a hit stops on the last line, as the scanner does at the end of the log.
    return n - 1;
  };
  std::vector<Seen> seen;
  for (std::size_t at = n >= 2 ? 1 : 0; at + 1 < n;) {
    const std::size_t c = find(at, [](const std::string& l) { return has(l, "Connected"); });
    // True both when no connect line is left and when it is the last line; neither makes a call.
    if (c + 1 >= n) break;
    const std::size_t e = find(c + 1, [](const std::string& l) { return has(l, "Elap") || has(l, "Exit"); });
    const std::int64_t after = e + 1 < n ? lines[e + 1].offset : static_cast<std::int64_t>(log.size());
    seen.insert(seen.end(), {lines[c], lines[c + 1], lines[e], {after, "", false}});
    // The end line is searched again, as it may open the next call. It lies at least one line past
    // the connect line, so the loop always moves on.
    at = e;
  }
  return seen;
}

std::vector<Seen> scannedCallLines(ByteReader& in, std::size_t block) {
  LogScanner log(in, {}, block);
  auto here = [&] { return Seen{log.currentOffset(), std::string(log.current()), log.currentCut()}; };
  std::vector<Seen> seen;
  if (log.atEnd()) return seen;
  log.nextLine();
  if (!log.atEnd()) log.nextLine();
  while (!log.atEnd()) {
    log.advanceToLineWith("Connected");
    if (log.atEnd()) break;
    seen.push_back(here());
    log.nextLine();
    seen.push_back(here());
    // The number line has just been added, so the connect line is the last entry but one.
    if (log.previous() != seen[seen.size() - 2].text) seen.back().text += " (connect line lost)";
    log.advanceToLineWith("Elap", "Exit");
    seen.push_back(here());
    seen.push_back({log.nextOffset(), "", false});
  }
  return seen;
}

struct Log {
  const char* what;
  std::string bytes;
};

// Lengths are built from the cap, so the cases follow it if it changes. Most logs put an ordinary
// call after the long lines, to show that the scanner is back in step.
std::vector<Log> logsWithLongLines() {
  const std::size_t cap = LogScanner::kLineCap;
  const std::string x(3 * cap, 'x');
  const std::string head = "94-01-10  10:00:00  Telix usage log\r\n";
  const std::string call = "10:00 Connected\r\nNumber 1\r\n10:05 Elapsed\r\n";
  // "Connected" after cap - 9 bytes ends exactly at the cap and is seen; "Exit" after cap - 3
  // bytes ends one past it, leaving "Exi", and is not. In the last log the head, the y line and
  // the z line with their ends fill exactly 65536 bytes, so a block of that size ends right after
  // the z line.
  return {
      {"words past the cap", head + x + "Connected Exit\r\n" + call + "Connected " + x + "\r\nNumber 2\r\n" +
                                 x.substr(0, cap) + "Elapsed\r\n" + x + "\nExit\r\n" + call},
      {"a word ending at the cap and one byte past it", head + x.substr(0, cap - 9) + "Connected\r\nNumber\r\n" +
                                                            x.substr(0, cap - 3) + "Exit\r\n" + x.substr(0, cap - 4) +
                                                            "Exit\r\n" + call},
      {"a CR at the cap", head + call + x.substr(0, cap) + "\r\n" + "Connected" + x.substr(0, cap - 9) + "\r\r\n" +
                              x.substr(0, cap - 1) + "\r\n" + x.substr(0, cap - 1) + "\rx\n" + call},
      {"a long first line and long number lines",
       x + "\r\n" + call + "Connected\r\n" + x + x + "\r\n" + x.substr(0, cap + 1) + "\n" + call},
      {"a long connect line, then the end of the file", head + "Connected" + x + x + "\r\nNumber\r\n"},
      {"ending in a long line", head + call + "Connected\r\nNumber\r\n" + x + x + x},
      {"ending in a long line and a line end", head + call + "Connected\r\nNumber\r\n" + x + x + "\r\n"},
      {"ending in a long line and an empty one", head + call + "Connected\r\nNumber\r\n" + x + "\r\n\r\n"},
      {"a long last line searched for a call", head + call + x + x},
      {"only long lines", x + "\n" + x + "\n" + x},
      {"two long lines held whole up to the end of a block",  // of 64 KiB
       head + std::string(65536 - head.size() - 20002, 'y') + "\n" + std::string(20000, 'z') + "\n" + call},
  };
}

constexpr std::size_t kBlockSizes[] = {kSmallBlock, 1 << 16, LogScanner::kBlock};

// Lines longer than their kept part: a word past it is not seen, the lines
// around them are read as usual, and every offset stays exact.
TEST(LogScanner, LongLinesAreCutAndReadPast) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  for (const auto& c : logsWithLongLines()) {
    dir.write("LOG", c.bytes);
    // Worked out once for all block sizes, since the size of a block must not change the answer.
    const std::vector<Seen> expected = callLinesOf(c.bytes);
    for (std::size_t block : kBlockSizes) {
      auto bytes = pf.openBytes("LOG");
      EXPECT_EQ(scannedCallLines(*bytes, block), expected) << c.what << ", blocks of " << block;
    }
  }
}

// Every line in turn, the one before it still at hand.
TEST(LogScanner, LongLinesOneByOne) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  for (const auto& c : logsWithLongLines()) {
    dir.write("LOG", c.bytes);
    for (std::size_t block : kBlockSizes) {
      auto bytes = pf.openBytes("LOG");
      LogScanner log(*bytes, {}, block);
      std::vector<Seen> seen;
      // Empty at first: before the log's first line there is no previous one.
      std::string previous;
      while (!log.atEnd()) {
        log.nextLine();
        EXPECT_EQ(log.previous(), previous) << c.what << ", line " << seen.size() << ", blocks of " << block;
        seen.push_back({log.currentOffset(), std::string(log.current()), log.currentCut()});
        previous = log.current();
      }
      EXPECT_EQ(seen, splitLines(c.bytes)) << c.what << ", blocks of " << block;
    }
  }
}

// The call search as the readers run it (call_search.h): the same lines,
// offsets and cuts as the lines one by one.
class SeenCalls {
 public:
  void opens(const LogScanner& log) { seen.push_back(here(log)); }
  bool dials(const LogScanner& log) {
    seen.push_back(here(log));
    if (log.previous() != seen[seen.size() - 2].text) seen.back().text += " (connect line lost)";
    return true;
  }
  void ends(const LogScanner& log) {
    seen.push_back(here(log));
    seen.push_back({log.nextOffset(), "", false});
  }
  // Recorded like a found end, because callLinesOf also takes the last line when no end word
  // comes.
  void runsOut(const LogScanner& log) { ends(log); }
  // Nothing is recorded, as callLinesOf makes no call of a connect line on the last line.
  void opensLast(const LogScanner&) {}
  std::vector<Seen> seen;

 private:
  static Seen here(const LogScanner& log) {
    return {log.currentOffset(), std::string(log.current()), log.currentCut()};
  }
};

TEST(LogScanner, CallSearchFindsTheSameLines) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  std::vector<Log> logs = logsWithLongLines();
  std::mt19937 random(3);
  for (int i = 0; i < 30; ++i) logs.push_back({"a random log", randomLog(random)});
  test::generateLog(dir.path(), 3000);
  logs.push_back({"a generated log", dir.read("TELIX.USE")});
  for (const auto& c : logs) {
    dir.write("LOG", c.bytes);
    const std::vector<Seen> expected = callLinesOf(c.bytes);
    for (std::size_t block : kBlockSizes) {
      auto bytes = pf.openBytes("LOG");
      LogScanner log(*bytes, {}, block);
      SeenCalls calls;
      // The caller steps past the first line and makes the second current before the search. A log
      // of one line is not searched and must give no calls.
      if (!log.atEnd()) log.nextLine();
      if (!log.atEnd()) {
        log.nextLine();
        searchCalls(log, calls);
      }
      ASSERT_EQ(calls.seen, expected) << c.what << ", blocks of " << block;
    }
  }
}

}  // namespace
}  // namespace kuplo
