// The block scanner finds the same connect, number and end lines as reading
// the log line by line would, across block ends, long lines and odd line ends.
#include "calllog/log_scanner.h"

#include <gtest/gtest.h>

#include <random>

#include "support/memory_platform.h"
#include "support/temp_dir.h"

namespace kuplo {
namespace {

struct Call {
  std::string connect, number, end;
  bool operator==(const Call&) const = default;
};

bool has(const std::string& line, const char* word) { return line.find(word) != std::string::npos; }

// The calls as the line-by-line reading finds them.
std::vector<Call> byLines(LineReader& in, std::string& first) {
  std::vector<Call> calls;
  std::string line;
  if (!in.atEnd()) in.readLine(first);
  while (!in.atEnd()) {
    while (!has(line, "Connected") && !in.atEnd()) in.readLine(line);
    if (in.atEnd()) break;
    Call c{line, "", ""};
    in.readLine(line);
    c.number = line;
    while (!has(line, "Elap") && !has(line, "Exit") && !in.atEnd()) in.readLine(line);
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
  LogScanner log(in, [&] { ++blocks; }, kSmallBlock);
  if (log.atEnd()) return calls;
  log.nextLine();
  first = log.current();
  if (!log.atEnd()) log.nextLine();
  while (!log.atEnd()) {
    log.advanceToLineWith("Connected");
    if (log.atEnd()) break;
    Call c{std::string(log.current()), "", ""};
    log.nextLine();
    c.number = log.current();
    if (log.previous() != c.connect) c.number += " (connect line lost)";  // the dialog shows both lines
    log.advanceToLineWith("Elap", "Exit");
    c.end = log.current();
    calls.push_back(c);
  }
  return calls;
}

std::string randomLog(std::mt19937& random) {
  const char* pieces[] = {"94-01-10  10:00:00  Connected with : X", "94-01-10  10:00:00  Number #  : 1",
                          "94-01-10  10:05:00  Elapsed time 0:05:00", "94-01-10  10:05:00  Exit (hang up)",
                          "Capture file opened", "", "E", "Conn", "ElaElap", "xConnectedx",
                          "Elit Exap", "CoConnecte", "ExiElapExi",
                          "94-01-10  10:05:00  Exit Connected", "Number Elapsed", "Connected Exit"};
  const char* ends[] = {"\r\n", "\n", "\r\r\n", "\r"};
  std::string log;
  const int lines = static_cast<int>(random() % 400);
  for (int i = 0; i < lines; ++i) {
    const auto r = random() % 100;
    if (r < 2) log += std::string(5000 + random() % 60000, 'E');  // over a block, and over the room in front of one
    else if (r < 4) log += std::string(random() % 3000, 'x') + "Exit";
    else log += pieces[random() % std::size(pieces)];
    if (i + 1 < lines || random() % 2) log += ends[random() % 4];
  }
  return log;
}

TEST(LogScanner, SameCallsAsLineByLine) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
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
    ASSERT_EQ(found.size(), expected.size()) << "round " << round;
    for (std::size_t i = 0; i < found.size(); ++i) ASSERT_EQ(found[i], expected[i]) << "round " << round << " call " << i;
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
  LogScanner scanner(*bytes, [&] { ++blocks; }, kSmallBlock);
  scanner.nextLine();
  scanner.advanceToLineWith("Connected");
  EXPECT_EQ(scanner.current(), "94-01-10  10:00:00  Connected");
  EXPECT_TRUE(scanner.atEnd());
  EXPECT_GT(blocks, 50);
}

}  // namespace
}  // namespace kuplo
