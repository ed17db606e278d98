// A writer killed at any moment leaves the old or the new kuplo.box and
// kuplo.his, never a mixture and never nothing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "files/box_file.h"
#include "files/history_file.h"
#include "frame/state.h"
#include "support/world.h"

namespace kuplo {
namespace {

// Two tables of different sizes, so that a half-written file cannot pass for either.
void fillTable(State& st, bool big) {
  st.tariffs[1].groupName.set("Paikallispuhelu");
  st.boxCount = big ? 60 : 3;
  for (int i = 1; i <= st.boxCount; ++i) {
    BoxRecord& box = st.boxes[static_cast<std::size_t>(i)];
    box.boxName.set((big ? "Iso " : "Pieni ") + std::to_string(i));
    box.numbers.set("/90-" + std::to_string(1000000 + i) + "/");
    box.firstTariff = box.lastTariff = 1;
  }
}

// Rewrites both files, alternating between the two versions, until killed;
// says on `ready` when the first round is done.
[[noreturn]] void rewriteForever(test::World& w, int ready) {
  for (bool big = true;; big = !big) {
    fillTable(w.st, big);
    writeBoxFile(w.st);
    updateHistory(w.st, big ? 123456 : 500);
    if (ready >= 0) {
      (void)!write(ready, "x", 1);
      close(ready);
      ready = -1;
    }
  }
}

TEST(CrashSafety, KilledWriterLeavesOldOrNewFile) {
  test::World w;
  w.st.periodFirstMonth = 1;
  const test::TempDir& dir = w.dir;
  std::string boxVersions[2], hisVersions[2];
  const auto started = std::chrono::steady_clock::now();
  for (int v = 0; v < 2; ++v) {
    fillTable(w.st, v == 1);
    writeBoxFile(w.st);
    updateHistory(w.st, v == 1 ? 123456 : 500);
    boxVersions[v] = dir.read("kuplo.box");
    hisVersions[v] = dir.read("kuplo.his");
  }
  // Kills spread over about three rounds of writing, however fast the disk is.
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const long spread = std::max(3 * static_cast<long>(round.count()), 2000L);
  ASSERT_NE(boxVersions[0], boxVersions[1]);
  ASSERT_NE(hisVersions[0], hisVersions[1]);

  constexpr int kKillPoints = 60;
  std::set<std::string> seen;
  for (int point = 0; point < kKillPoints; ++point) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      rewriteForever(w, ready[1]);
    }
    close(ready[1]);
    char byte;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>((point * 7919L) % spread));  // scrambled order
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const std::string box = dir.read("kuplo.box");
    const std::string his = dir.read("kuplo.his");
    EXPECT_TRUE(box == boxVersions[0] || box == boxVersions[1]) << "kill point " << point << ":\n" << box;
    EXPECT_TRUE(his == hisVersions[0] || his == hisVersions[1]) << "kill point " << point << ":\n" << his;
    seen.insert(box);
  }
  // Both versions turned up: the kills really fell while the child was writing.
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace kuplo
