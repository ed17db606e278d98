// Handing a job to a program's standard input.
#include "platform/print_process.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace kuplo {
namespace {

TEST(PrintProcess, TheWholeJobReachesTheProgram) {
  test::TempDir dir;
  std::string job =
      "\x1b"
      "E";
  for (int i = 0; i < 20000; ++i) job += "rivi " + std::to_string(i) + "\r\n\x0c";
  job += std::string("\0\xff", 2);
  EXPECT_TRUE(runWithInput({"tee", dir.file("got")}, job));
  EXPECT_EQ(dir.read("got"), job);
}

TEST(PrintProcess, FailureIsReported) {
  EXPECT_FALSE(runWithInput({"false"}, "job"));
  EXPECT_FALSE(runWithInput({"kuplo-no-such-program"}, "job"));
  EXPECT_FALSE(runWithInput({}, "job"));
  // A program that exits without reading a large job: the job did not get
  // through, and the broken pipe does not end this process.
  EXPECT_FALSE(runWithInput({"true"}, std::string(4 << 20, 'x')));
  EXPECT_TRUE(runWithInput({"true"}, ""));
}

// A program that never reads: the writing gives up when asked, whether the
// job fits the pipe (then the waiting gives up) or not (then the writing
// does), and the program is left running.
TEST(PrintProcess, StopGivesUpOnAProgramThatHangs) {
  for (std::size_t size : {std::size_t{10}, std::size_t{4} << 20}) {
    test::TempDir pidDir;
    int asked = 0;
    EXPECT_FALSE(runWithInput({"sh", "-c", "echo $$ > " + pidDir.file("pid") + "; exec sleep 5"},
                              std::string(size, 'x'),
                              [&] { return pidDir.read("pid").ends_with("\n") && ++asked > 1; }))
        << size;
    const pid_t pid = static_cast<pid_t>(std::stol(pidDir.read("pid")));
    EXPECT_EQ(::kill(pid, 0), 0) << "waited for the program to end";
    ::kill(pid, SIGKILL);
  }
  // Asked before the start: nothing is started at all.
  test::TempDir dir;
  EXPECT_FALSE(runWithInput({"tee", dir.file("got")}, "job", [] { return true; }));
  EXPECT_FALSE(dir.exists("got"));
  // A stop that never comes changes nothing.
  EXPECT_TRUE(runWithInput({"tee", dir.file("got")}, "job", [] { return false; }));
  EXPECT_EQ(dir.read("got"), "job");
}

// The spooler's helpers: their standard output, in the C locale whatever
// the user's, and nothing when they fail or take too long.
TEST(PrintProcess, HelperOutputIsReadInTheCLocale) {
  ::setenv("LC_ALL", "fi_FI.UTF-8", 1);
  EXPECT_EQ(runForOutput({"sh", "-c", "echo \"$LC_ALL\"; echo virhe >&2"}, 5000), "C\n");
  ::unsetenv("LC_ALL");
  EXPECT_EQ(runForOutput({"head", "-c", "3000000", "/dev/zero"}, 5000)->size(), std::size_t{1} << 20);
  EXPECT_EQ(runForOutput({"true"}, 5000), "");
  EXPECT_EQ(runForOutput({"sh", "-c", "echo osa; exit 1"}, 5000), std::nullopt);
  EXPECT_EQ(runForOutput({"kuplo-no-such-program"}, 5000), std::nullopt);
  EXPECT_EQ(runForOutput({}, 5000), std::nullopt);
}

// Alive and not a zombie (an orphan's zombie may wait long for its reaper).
bool alive(pid_t pid) {
  const std::string stat = test::readWholeFile("/proc/" + std::to_string(pid) + "/stat");
  const auto state = stat.rfind(") ");
  return state != std::string::npos && stat.compare(state + 2, 1, "Z") != 0;
}

// Dead within two seconds: a killed process goes once the signal is taken.
bool endsSoon(pid_t pid) {
  for (int i = 0; i < 200 && alive(pid); ++i) ::usleep(10000);
  return !alive(pid);
}

// A helper that is a script with a child of its own, both hanging: the time
// limit or the stop ends the two of them.
TEST(PrintProcess, HelperThatHangsIsKilledWithItsChildrenAtTheTimeLimitOrTheStop) {
  for (bool byStop : {false, true}) {
    test::TempDir pidDir;
    const auto stop = [&] { return byStop && pidDir.read("pids").ends_with("\n"); };
    const std::string script = "sleep 30 & echo $$ $! > " + pidDir.file("pids.new") + "; mv " +
                               pidDir.file("pids.new") + " " + pidDir.file("pids") + "; wait";
    EXPECT_EQ(runForOutput({"sh", "-c", script}, byStop ? 30000 : 2000, stop), std::nullopt);
    std::istringstream pids(pidDir.read("pids"));
    pid_t helper = 0, child = 0;
    ASSERT_TRUE(pids >> helper >> child) << "the helper never started its child";
    EXPECT_TRUE(endsSoon(helper)) << "the helper was left running";
    EXPECT_TRUE(endsSoon(child)) << "the helper's child was left running";
    if (alive(child)) ::kill(child, SIGKILL);
  }
}

}  // namespace
}  // namespace kuplo
