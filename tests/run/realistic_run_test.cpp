// A whole run over the realistic data set, from the command line to the end:
// every screen, print job and file against what a correct program produces.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "frame/state.h"
#include "run/run_sequence.h"
#include "run/screen_run.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

namespace fs = std::filesystem;

// Every test gets its own world filled from the data set, while the expected results are read
// straight from the fixture directory, so nothing a run writes can alter what it is compared with.
class RealisticRun : public ::testing::Test {
 protected:
  void SetUp() override { w_.fixture("realistic-1"); }
  std::string expected(const std::string& name) const { return test::readWholeFile(source_ + "/expected/" + name); }
  test::ExpectedScreen expectedScreen(const std::string& name) const {
    return test::loadScreen(source_ + "/expected/" + name + ".txt");
  }
  // The screen of the n-th wait for a key.
  Screen atKey(std::size_t n) const { return test::screenOf(pf_.screensAtKeys().at(n)); }

  // The three references bind to members of w_, so w_ has to be declared before them.
  const std::string source_ = test::fixturesDirectory() + "/realistic-1";
  test::World w_;
  test::TempDir& dir_ = w_.dir;
  test::FaultPlatform& pf_ = w_.pf;
  ScreenState& st_ = w_.st;
};

TEST_F(RealisticRun, ScreensReportsPrintJobsAndFiles) {
  // Read before the run, because a run without "/O" must leave the log byte for byte as it was.
  const std::string logBefore = dir_.read("TELIX.USE");
  // A wait's screen shows what the keys before it brought up: wait 0 is the opening screen, wait 1
  // follows "K", wait 2 "b", wait 3 Down and wait 4 "G".
  pf_.pushKeys({"K", "b", keys::Down, "G"});
  // Each "T" and letter pair makes one print job, so the order here is the order of jobs[] below:
  // B, K, P, A, G.
  pf_.pushKeys({"T", "B", "T", "K", "T", "P", "T", "A", "T", "G"});
  pf_.pushKeys({"t", "t"});  // the print menu, then its graph-file line
  pf_.type("graafi.txt");
  pf_.pushKeys({keys::Enter, "Q"});
  ASSERT_EQ(runProgram(st_, {}), 0);

  // Fatal, since atKey() throws on a wait that never happened; the count of print jobs is fatal
  // too, as the loop indexes them unchecked.
  ASSERT_GE(pf_.screensAtKeys().size(), 5u);
  EXPECT_TRUE(test::matchesFixture(atKey(0), expectedScreen("screen-S")));
  EXPECT_TRUE(test::matchesFixture(atKey(1), expectedScreen("screen-K")));
  EXPECT_TRUE(test::matchesFixture(atKey(2), expectedScreen("screen-B")));
  EXPECT_TRUE(test::matchesFixture(atKey(3), expectedScreen("screen-Bdown")));
  EXPECT_TRUE(test::matchesFixture(atKey(4), expectedScreen("screen-G")));

  ASSERT_EQ(pf_.printJobs.size(), 5u);
  const char* jobs[] = {"print_B.bin", "print_K.bin", "print_P.bin", "print_A.bin", "print_G.bin"};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pf_.printJobs[i] == expected(jobs[i])) << jobs[i];
  EXPECT_TRUE(dir_.read("graafi.txt") == expected("graph.txt"));
  EXPECT_TRUE(dir_.read("kuplo.his") == expected("kuplo.his")) << dir_.read("kuplo.his");
  EXPECT_TRUE(dir_.read("kuplo.box") == expected("kuplo.box")) << dir_.read("kuplo.box");
  EXPECT_EQ(dir_.read("TELIX.USE"), logBefore);
  EXPECT_EQ(pf_.keysLeft(), 0u);
}

// The totals of a run, by box name (the end of a run reorders kuplo.box).
std::map<std::string, std::array<std::int64_t, 3>> boxTotals(const State& st) {
  // Boxes are numbered from 1. The name is the key, so of two boxes with the same trimmed name the
  // later one alone would be compared.
  std::map<std::string, std::array<std::int64_t, 3>> out;
  for (int b = 1; b <= st.boxCount; ++b)
    out[st.boxes[b].boxName.trimmed()] = {st.boxes[b].callCount, st.boxes[b].totalSeconds, st.boxes[b].totalCost};
  return out;
}

TEST_F(RealisticRun, TrimmedLogGivesTheSameTotalsOnTheNextRun) {
  pf_.pushKey("Q");
  ASSERT_EQ(runProgram(st_, {"/o"}), 0);
  EXPECT_TRUE(test::matchesFixture(atKey(0), expectedScreen("screen-S")));
  EXPECT_FALSE(dir_.exists("newuse"));
  const std::string trimmed = dir_.read("TELIX.USE");
  EXPECT_LT(trimmed.size(), test::readWholeFile(source_ + "/TELIX.USE").size());

  // A second platform and state leave st_ holding the first run's totals for the comparison. The
  // date is carried over because today's cost and the forecast are compared too.
  test::FaultPlatform again(dir_.path());  // the next run in the same directory
  again.date = pf_.date;
  ScreenRun run(again);
  ScreenState& st = run.st;
  again.pushKey("Q");
  ASSERT_EQ(runProgram(st, {"/O"}), 0);
  // Trimming a log that is already trimmed changes nothing.
  EXPECT_EQ(dir_.read("TELIX.USE"), trimmed);
  EXPECT_EQ(st.logSeconds, st_.logSeconds);
  EXPECT_EQ(st.logCost, st_.logCost);
  EXPECT_EQ(st.todayTotalCost, st_.todayTotalCost);
  EXPECT_EQ(st.periodForecast, st_.periodForecast);
  EXPECT_EQ(boxTotals(st), boxTotals(st_));
  // Slot 0 is compared as well, thirteen entries in all.
  for (int m = 0; m <= 12; ++m) {
    EXPECT_EQ(st.months[m].callCount, st_.months[m].callCount) << m;
    EXPECT_EQ(st.months[m].totalCost, st_.months[m].totalCost) << m;
  }
}

}  // namespace
}  // namespace kuplo
