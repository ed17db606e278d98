// Handing a job to a program's standard input.
#include "platform/print_process.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace kuplo {
namespace {

TEST(PrintProcess, TheWholeJobReachesTheProgram) {
  test::TempDir dir;
  std::string job = "\x1b" "E";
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

}  // namespace
}  // namespace kuplo
