// Failures of the run as a whole: each ends with one line on standard error
// and a status that says so, never as a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/state.h"
#include "platform/cp437.h"
#include "run/run_sequence.h"
#include "support/world.h"

namespace kuplo {
namespace {

long linesOf(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(OutputFailure, AnAnswerThatDidNotGetOutEndsWithStatusOne) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--holidays", "2027"}, {"--export", "boxes"}, {"--report", "box"}, {"--version"}}) {
    SCOPED_TRACE(args[0]);
    test::World w;
    w.fixture("realistic-1");
    w.pf.stdoutFailure = "No space left on device";
    EXPECT_EQ(runProgram(w.st, args), 1);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), "kuplo: vakiotulosteeseen kirjoittaminen epäonnistui: No space left on device\n");
  }
  test::World w;
  w.fixture("realistic-1");
  EXPECT_EQ(runProgram(w.st, {"--export", "boxes"}), 0);
  EXPECT_EQ(w.pf.err, "");
  EXPECT_EQ(linesOf(w.pf.outBytes), 16);  // the header and fifteen boxes
}

}  // namespace
}  // namespace kuplo
