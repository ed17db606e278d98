// "/O": the log trimmed to its first line and the three lines of each call,
// what the log gains meanwhile, the unknown-number dialog met while reading,
// and F10 in the middle of it.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "calllog/log_world.h"
#include "calllog/usage_log.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using namespace test;

// Must stand above kLog, whose lines are built from it: objects at namespace level in one file are
// initialised in the order they are written.
const std::string D = "94-01-10";

const std::vector<std::string> kLog = {
    kHead,
    logLine(D, "09:00:00", "Telix started"),
    connected(D, "10:00:00"),
    dialled(D, "10:00:00", "111"),
    logLine(D, "10:01:00", "Capture file opened"),
    elapsed(D, "10:02:00"),
    connected(D, "23:59:00"),
    dialled(D, "23:59:00", "222"),
    logLine("94-01-11", "00:01:30", "Exit (hang up)"),
    logLine("94-01-11", "00:02:00", "Telix started"),
    connected("94-01-11", "12:00:00"),
    dialled("94-01-11", "12:00:00", "111"),
    logLine("94-01-11", "12:03:00", "Download aborted"),
};

// The figures that must not change when a log is trimmed and read again; the defaulted comparison
// lets a test check them in one go.
struct Totals {
  std::int64_t calls, seconds, cost;
  std::string last;
  bool operator==(const Totals&) const = default;
};

template <typename World>
Totals runOnce(World& w) {
  w.box("Alpha", "/111/");
  w.box("Beta", "/222/", 2, 3);
  w.optionO();
  readAndTrim(w.st);
  return {w.calls(), w.st.logSeconds, w.st.logCost, w.st.lastEndLine};
}

TEST(TrimmedLog, KeepsTheFirstLineAndThreeLinesOfEachCall) {
  LogWorld w;
  w.log(kLog);
  const Totals first = runOnce(w);
  // The two calls to 111 last two and three whole minutes and cost 1200 and 1300, which is 1000 to
  // open and 100 a minute. The 4200 belongs to the call across midnight.
  EXPECT_EQ(first, (Totals{3, 120 + 150 + 180, 1200 + 4200 + 1300, kLog[12]}));
  const std::string trimmed =
      crlf({kLog[0], kLog[2], kLog[3], kLog[5], kLog[6], kLog[7], kLog[8], kLog[10], kLog[11], kLog[12]});
  EXPECT_EQ(w.dir.read("TELIX.USE"), trimmed);
  // The finished newuse was renamed over the log, so neither the file nor the state's hold on it
  // may remain.
  EXPECT_FALSE(w.dir.exists("newuse"));
  EXPECT_FALSE(w.st.newuse);

  // Trimming a trimmed log must change nothing, neither the totals nor a single byte.
  LogWorld again;  // the trimmed log read again, trimmed again
  again.dir.write("TELIX.USE", trimmed);
  EXPECT_EQ(runOnce(again), first);
  EXPECT_EQ(again.dir.read("TELIX.USE"), trimmed);
}

TEST(TrimmedLog, LogOfAnotherLetterCaseIsReplacedUnderItsOwnName) {
  LogWorld w;
  std::string bytes;
  for (const auto& l : kLog) bytes += l + "\n";  // LF alone; newuse gets CR LF
  w.dir.write("Telix.Use", bytes);
  w.st.logFileOnDisk = "Telix.Use";
  runOnce(w);
  // The input had bare LF ends, so CR LF after the first line shows that the content came from
  // newuse.
  EXPECT_EQ(w.dir.read("Telix.Use").substr(0, kHead.size() + 2), kHead + "\r\n");
  // Holds where file names are case-sensitive, so that Telix.Use and TELIX.USE are two different
  // files.
  EXPECT_FALSE(w.dir.exists("TELIX.USE"));
  EXPECT_FALSE(w.dir.exists("newuse"));
}

TEST(TrimmedLog, WithoutNewuseTheLogStaysAndTheUserIsTold) {
  LogWorld w;
  w.log(kLog);
  w.box("Alpha", "/111/");
  w.box("Beta", "/222/", 2, 3);
  w.st.optionO = true;  // "newuse" could not be created
  w.st.newuseName = "newuse";
  readAndTrim(w.st);
  EXPECT_EQ(w.dir.read("TELIX.USE"), crlfLines(kLog));
  EXPECT_EQ(w.events.heard,
            (std::vector<test::Heard>{
                {Weight::trouble, "Tiedostoa newuse ei voitu kirjoittaa, TELIX.USE jäi ennalleen"_cp437}}));
  EXPECT_EQ(w.calls(), 3);  // the totals are still right
}

// A line longer than a line keeps is trimmed away like any other, but one
// that a call would copy leaves the log as it is.
TEST(TrimmedLog, ALongLineIsDroppedButNeverCopiedCut) {
  const std::string longer(40000, 'x');
  {
    LogWorld w;
    std::vector<std::string> lines = kLog;
    lines.insert(lines.begin() + 1, longer);
    w.log(lines);
    EXPECT_EQ(runOnce(w).calls, 3);
    EXPECT_EQ(w.dir.read("TELIX.USE"),
              crlf({kLog[0], kLog[2], kLog[3], kLog[5], kLog[6], kLog[7], kLog[8], kLog[10], kLog[11], kLog[12]}));
  }
  LogWorld w;
  std::vector<std::string> lines = kLog;
  lines[6] += longer;  // a connect line
  w.log(lines);
  EXPECT_EQ(runOnce(w).calls, 3);
  EXPECT_EQ(w.dir.read("TELIX.USE"), crlfLines(lines));
  EXPECT_FALSE(w.dir.exists("newuse"));
  EXPECT_EQ(w.events.heard,
            (std::vector<test::Heard>{
                {Weight::trouble, "Tiedostossa TELIX.USE on liian pitkä rivi, se jäi ennalleen"_cp437}}));
}

TEST(TrimmedLog, F10WhileReadingLeavesTheLogAndAPartOfNewuse) {
  LogWorld w;
  std::vector<std::string> lines{kHead};
  constexpr int kCalls = 40000;  // several of the reader's blocks
  for (int i = 0; i < kCalls; ++i) {
    lines.push_back(connected(D, "10:00:00"));
    lines.push_back(dialled(D, "10:00:00", "111"));
    lines.push_back(elapsed(D, "10:01:00"));
  }
  w.log(lines);
  const std::string original = w.dir.read("TELIX.USE");
  // The key is queued before the reading starts, and it must end the reading between two blocks,
  // with no dialog open.
  w.st.console.f10Armed = true;
  w.pf.clockTickMs = 10;  // the work takes time: F10 is seen after a few blocks
  w.pf.pushKey(keys::F10);
  EXPECT_THROW(runOnce(w), ProgramExit);
  EXPECT_GT(w.calls(), 0);
  EXPECT_LT(w.calls(), kCalls);
  EXPECT_EQ(w.dir.read("TELIX.USE"), original);
  const std::string part = w.dir.read("newuse");
  EXPECT_FALSE(part.empty());
  EXPECT_LT(part.size(), original.size());
  // The log holds only its head line and calls of three lines, with CR LF ends, so trimming would
  // drop nothing and newuse must be an exact beginning of it. Comparing a prefix also allows for a
  // last line that is only partly written.
  EXPECT_EQ(original.substr(0, part.size()), part);
  EXPECT_FALSE(w.dir.exists("kuplo.his"));
}

// A terminal program still writing its log through a descriptor it keeps
// open: lines arrive just after the reader met the end, just before the
// rename, and just after it (into the old file).
struct GrowingPlatform : FaultPlatform {
  using FaultPlatform::FaultPlatform;
  // Opened and closed by the test, and it must be open before the reading starts, since append
  // writes to it unchecked.
  int writer = -1;
  std::string afterRead, beforeRename, afterRename;

  // Returns void because ASSERT_EQ needs that. A failed or short write ends only this function and
  // marks the test as failed.
  void append(const std::string& bytes) const {
    ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // Wraps the reader of any path opened this way, and a failed open is passed on as null. Each
  // reader has its own grown_, so a second one read to its end would add afterRead again.
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override {
    auto real = FaultPlatform::openBytes(path);
    return real ? std::make_unique<Growing>(std::move(real), *this) : nullptr;
  }
  // The writer's descriptor follows the open file and not its name, so the second append goes to
  // the old file, which no longer bears the log's name.
  bool renameOver(const std::string& from, const std::string& to) override {
    append(beforeRename);
    const bool done = FaultPlatform::renameOver(from, to);
    append(afterRename);
    return done;
  }

  class Growing : public ByteReader {
   public:
    Growing(std::unique_ptr<ByteReader> real, GrowingPlatform& pf) : real_(std::move(real)), pf_(pf) {}
    std::size_t read(char* into, std::size_t max) override {
      const std::size_t n = real_->read(into, max);
      // The end is reported to the caller although the file has just grown, which is the moment
      // the test wants. The flag keeps later reads at the end from adding the lines again.
      if (n == 0 && !grown_) {
        grown_ = true;
        pf_.append(pf_.afterRead);
      }
      return n;
    }
    bool ok() const override { return real_->ok(); }

   private:
    std::unique_ptr<ByteReader> real_;
    GrowingPlatform& pf_;
    bool grown_ = false;
  };
};

// The end time keeps only the hour of the start, so 13:00:00 ends at 13:05:00. The start must lie
// in the first five minutes of an hour.
std::string call(const std::string& time, const std::string& number) {
  return crlfLines({connected(D, time), dialled(D, time, number), elapsed(D, time.substr(0, 3) + "05:00")});
}

TEST(TrimmedLog, WhatTheLogGainsMeanwhileIsKeptForTheNextRun) {
  BasicLogWorld<GrowingPlatform> w;
  w.log({kLog.begin(), kLog.begin() + 9});  // the last call has its end line
  // O_APPEND puts each write at the end of the file as it is then. The log has to exist already,
  // as the flags do not create it.
  w.pf.writer = ::open(w.dir.file("TELIX.USE").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(w.pf.writer, 0);
  w.pf.afterRead = call("13:00:00", "111");
  w.pf.beforeRename = call("14:00:00", "222");
  w.pf.afterRename = call("15:00:00", "111");
  // Only the two calls present at the start count; the three that arrived meanwhile are left to
  // the next run, or they would be counted twice.
  EXPECT_EQ(runOnce(w).calls, 2);
  ::close(w.pf.writer);
  const std::string trimmed = crlf({kLog[0], kLog[2], kLog[3], kLog[5], kLog[6], kLog[7], kLog[8]});
  // The gained lines follow the trimmed ones in the order they arrived, including those written to
  // the old file after the rename.
  EXPECT_EQ(w.dir.read("TELIX.USE"), trimmed + w.pf.afterRead + w.pf.beforeRename + w.pf.afterRename);

  LogWorld next;
  next.dir.write("TELIX.USE", w.dir.read("TELIX.USE"));
  EXPECT_EQ(runOnce(next).calls, 5);
}

TEST(TrimmedLog, F10InTheDialogLeavesEveryLineCopiedSoFar) {
  LogWorld w;
  w.box("Alpha", "/111/");
  w.log({kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00"),
         connected(D, "11:00:00"), dialled(D, "11:00:00", "999"), elapsed(D, "11:01:00")});
  w.optionO();
  w.st.console.f10Armed = true;
  w.pf.pushKey(keys::F10);  // the dialog's first key
  EXPECT_THROW(readAndTrim(w.st), ProgramExit);
  w.st.newuse.reset();  // as the run's ending does
  EXPECT_EQ(w.dir.read("newuse"),
            crlf({kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00"),
                  connected(D, "11:00:00"), dialled(D, "11:00:00", "999")}));
}

TEST(ReadingWithDialog, UnknownNumberIsAskedOnceThenKnown) {
  LogWorld w;
  w.box("Alpha", "/111/");
  w.box("Beta Board", "/222/", 2, 3);
  w.log({kHead, connected(D, "10:00:00", "Beta Board, 2400"), dialled(D, "10:00:00", "999"), elapsed(D, "10:01:00"),
         connected(D, "11:00:00", "Beta Board, 2400"), dialled(D, "11:00:00", "999"), elapsed(D, "11:02:00")});
  w.st.screen.setColour(15, 1);
  w.st.screen.printCentred(22, "title");
  w.pf.pushKey(keys::Enter);  // the pre-selected Beta Board
  readAndTrim(w.st);
  EXPECT_EQ(w.pf.keysLeft(), 0u);
  EXPECT_EQ(w.st.boxes[2].callCount, 2);
  EXPECT_EQ(w.st.boxes[2].totalCost, 2500 + 3000);
  EXPECT_TRUE(w.st.boxFileRewritten);
  EXPECT_NE(w.dir.read("kuplo.box").find("Beta Board\r\nKauko\r\n222\r\n999\r\n"), std::string::npos);
  EXPECT_EQ(w.events.costs, std::vector<std::int64_t>{2500});  // the call before the last one
  // The dialog gone, row 22 is the title screen's again, with the progress.
  EXPECT_EQ(w.st.screen.rowText(22, 26, 54), "   Luen logia.       3 mk    ");
  EXPECT_EQ(w.st.periodForecast, 23964);  // 5500 / 14 * 61 = 23964.3 thousandths
  EXPECT_FALSE(std::filesystem::exists(w.dir.file("kuplo.his"))) << "reading the log wrote the history";
}

}  // namespace
}  // namespace kuplo
