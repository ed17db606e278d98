// Handing a job to a program's standard input.
#include "platform/print_process.h"

#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>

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

TEST(PrintProcess, HelperThatHangsIsKilledAtTheTimeLimitOrTheStop) {
  for (bool byStop : {false, true}) {
    test::TempDir pidDir;
    const auto stop = [&] { return byStop && pidDir.read("pid").ends_with("\n"); };
    EXPECT_EQ(
        runForOutput({"sh", "-c", "echo $$ > " + pidDir.file("pid") + "; exec sleep 30"}, byStop ? 30000 : 200, stop),
        std::nullopt);
    const pid_t pid = static_cast<pid_t>(std::stol(pidDir.read("pid")));
    EXPECT_NE(::kill(pid, 0), 0) << "the helper was left running";
  }
}

}  // namespace
}  // namespace kuplo
