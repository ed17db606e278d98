// The whole program killed with SIGKILL at many moments of a run that
// replaces the log ("/O"), kuplo.his and kuplo.box: every file is whole,
// either as it was or as a finished run leaves it, and the log is never lost;
// and what killed runs leave half-written is gone after the next run.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/endings_support.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

namespace fs = std::filesystem;

const std::array<std::string, 3> kRewritten = {"TELIX.USE", "kuplo.his", "kuplo.box"};

// How far the run had come, read from the files it left.
enum Phase { StartUp, ReadingLog, LogReplaced, HistoryWritten, AllWritten, Mixed, kPhases };
const std::array<const char*, kPhases> kPhaseNames = {
    "before newuse got a line",          "reading the log",    "log replaced, history not yet",
    "history written, box file not yet", "everything written", "out of order"};

struct Versions {
  std::map<std::string, std::string> before, after;
};

struct Kill {
  std::int64_t atUs;
  Phase phase;
};

class CrashSafety : public ::testing::Test {
 protected:
  // About 60 000 calls (12 MB): long enough a run to be hit at many points.
  static constexpr int kLogCopies = 40;

  void SetUp() override {
    files_ = realisticFiles(kLogCopies);
    for (const auto& [name, bytes] : files_) versions_.before[name] = bytes;
    test::TempDir reference;
    writeFiles(reference.path(), files_);
    const KilledRun run = runKilled(reference.path(), {"/O"}, "Q", std::nullopt);
    ASSERT_FALSE(run.killed);
    ASSERT_EQ(run.status, 0);
    fullRunUs_ = run.elapsedUs;
    for (const auto& name : kRewritten) {
      versions_.after[name] = reference.read(name);
      ASSERT_NE(versions_.after[name], versions_.before[name]) << name << " is not rewritten by the run";
    }
    ASSERT_FALSE(reference.exists("newuse"));
  }

  // One run killed `atUs` after its start; checks every file and names the phase.
  Phase killAt(std::int64_t atUs) {
    test::TempDir dir;
    writeFiles(dir.path(), files_);
    const KilledRun run = runKilled(dir.path(), {"/O"}, "Q", atUs);
    std::array<bool, 3> isNew{};
    for (std::size_t i = 0; i < kRewritten.size(); ++i) {
      const std::string& name = kRewritten[i];
      EXPECT_TRUE(dir.exists(name)) << name << " is gone after a kill at " << atUs << " us";
      const std::string now = dir.read(name);
      isNew[i] = now == versions_.after[name];
      EXPECT_TRUE(isNew[i] || now == versions_.before[name])
          << name << " is neither old nor new after a kill at " << atUs << " us (" << now.size() << " bytes)";
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      const bool known = versions_.before.count(name) || name == "newuse" || name.starts_with(".");
      EXPECT_TRUE(known) << "a kill at " << atUs << " us left " << name;
    }
    if (!run.killed) return AllWritten;
    if (isNew == std::array<bool, 3>{true, true, true}) return AllWritten;
    if (isNew == std::array<bool, 3>{true, true, false}) return HistoryWritten;
    if (isNew == std::array<bool, 3>{true, false, false}) return LogReplaced;
    if (isNew == std::array<bool, 3>{false, false, false}) return dir.read("newuse").empty() ? StartUp : ReadingLog;
    return Mixed;
  }

  std::vector<std::pair<std::string, std::string>> files_;
  Versions versions_;
  std::int64_t fullRunUs_ = 0;
};

TEST_F(CrashSafety, KilledAtAnyMomentEveryFileIsOldOrNew) {
  std::vector<Kill> kills;
  auto tryAt = [&](std::int64_t us) { kills.push_back({us, killAt(us)}); };

  // Evenly over the whole run, a little past its end.
  constexpr int kEven = 60;
  for (int i = 0; i < kEven; ++i) tryAt(fullRunUs_ * 105 / 100 * i / (kEven - 1));

  // A file is replaced in a moment: aim at each step from one phase to the
  // next, between the last kill before it and the first one after it (jitter
  // may cross them), closer each round.
  for (int round = 0; round < 2; ++round) {
    for (Phase p : {LogReplaced, HistoryWritten, AllWritten}) {
      std::int64_t from = 0, to = fullRunUs_ * 2;
      for (const Kill& k : kills) {
        if (k.phase == Mixed) continue;
        if (k.phase < p) from = std::max(from, k.atUs);
        if (k.phase >= p) to = std::min(to, k.atUs);
      }
      if (to <= from + 2000) std::tie(from, to) = std::pair(std::max<std::int64_t>(0, to - 1000), from + 1000);
      for (int i = 1; i <= 6; ++i) tryAt(from + (to - from) * i / 7);
    }
  }

  std::array<int, kPhases> hits{};
  for (const Kill& k : kills) ++hits[k.phase];
  std::string summary =
      std::to_string(kills.size()) + " kill points over a run of " + std::to_string(fullRunUs_ / 1000) + " ms:";
  for (int p = 0; p < kPhases; ++p) summary += std::string("\n  ") + kPhaseNames[p] + ": " + std::to_string(hits[p]);
  std::printf("%s\n", summary.c_str());
  RecordProperty("kill_points", static_cast<int>(kills.size()));

  EXPECT_EQ(hits[Mixed], 0) << "files were replaced out of their order\n" << summary;
  // Killed while the log was being read, and after the run ended on its own.
  EXPECT_GT(hits[ReadingLog], 0) << summary;
  EXPECT_GT(hits[AllWritten], 0) << summary;
}

std::set<std::string> ownTemporaries(const test::TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && name.find(".kuplo-") != std::string::npos) names.insert(name);
  }
  return names;
}

// Runs one after another in one directory, each killed at a random moment;
// the files are put back as they were after each, the debris is not.
TEST(CrashSafetyChain, RandomKillsLeaveOldOrNewFilesAndNoStaleTemporaryFile) {
  const auto files = realisticFiles(10);
  Versions versions;
  for (const auto& [name, bytes] : files) versions.before[name] = bytes;
  test::TempDir reference;
  writeFiles(reference.path(), files);
  const KilledRun whole = runKilled(reference.path(), {"/O"}, "Q", std::nullopt);
  ASSERT_EQ(whole.status, 0);
  for (const auto& name : kRewritten) versions.after[name] = reference.read(name);

  test::TempDir dir;
  writeFiles(dir.path(), files);
  dir.write(".kuplo.box.kuplo-Stale0", "left by a run killed long ago");
  dir.write(".kuplo.box.Stale0", "someone else's");
  const std::string mark = "the newuse of an earlier run";
  constexpr unsigned kSeed = 20261224;
  std::mt19937_64 random(kSeed);
  // The moments span the reference run; on a loaded machine a run takes
  // longer than the reference did, so while too few kills come past the start
  // the span grows (and shrinks while too many come after the end), and the
  // kills go on until half of them have come past the start.
  std::int64_t spanUs = whole.elapsedUs * 110 / 100;
  constexpr int kKills = 200;
  int pastStart = 0, leftTemporary = 0, endedFirst = 0, k = 0;
  for (; k < kKills || (2 * pastStart <= k && k < 3 * kKills); ++k) {
    if (k >= 10 && 2 * pastStart <= k) spanUs += spanUs / 10;
    if (k >= 10 && 3 * endedFirst > k) spanUs -= spanUs / 20;  // not so far past the run's end
    const std::set<std::string> stale = ownTemporaries(dir);
    dir.write("newuse", mark);
    const std::int64_t atUs = std::uniform_int_distribution<std::int64_t>(0, spanUs)(random);
    const KilledRun run = runKilled(dir.path(), {"/O"}, "Q", atUs);
    endedFirst += !run.killed;
    for (const auto& name : kRewritten) {
      const std::string now = dir.read(name);
      EXPECT_TRUE(now == versions.before[name] || now == versions.after[name])
          << name << " is neither old nor new after kill " << k << " at " << atUs << " us (seed " << kSeed << ")";
    }
    // Once a run has made its newuse, it has cleared what earlier runs left.
    if (!dir.exists("newuse") || dir.read("newuse") != mark) {
      ++pastStart;
      for (const auto& name : stale)
        EXPECT_FALSE(dir.exists(name)) << name << " outlived kill " << k << " at " << atUs << " us (seed " << kSeed
                                       << ")";
    }
    const std::set<std::string> now = ownTemporaries(dir);
    leftTemporary +=
        static_cast<int>(std::count_if(now.begin(), now.end(), [&](const std::string& n) { return !stale.count(n); }));
    for (const auto& name : kRewritten) dir.write(name, versions.before[name]);
  }
  std::printf(
      "%d kills (seed %u) over %lld ms (a run of %lld ms): %d past the start, %d ended first, %d temporary files "
      "left\n",
      k, kSeed, static_cast<long long>(spanUs / 1000), static_cast<long long>(whole.elapsedUs / 1000), pastStart,
      endedFirst, leftTemporary);
  EXPECT_GT(2 * pastStart, k);

  const KilledRun last = runKilled(dir.path(), {"/O"}, "Q", std::nullopt);
  EXPECT_EQ(last.status, 0);
  EXPECT_EQ(ownTemporaries(dir), std::set<std::string>{});
  EXPECT_TRUE(dir.exists(".kuplo.box.Stale0"));
  EXPECT_FALSE(dir.exists("newuse"));
  for (const auto& name : kRewritten) EXPECT_TRUE(dir.read(name) == versions.after[name]) << name;
}

}  // namespace
}  // namespace kuplo::e2e
