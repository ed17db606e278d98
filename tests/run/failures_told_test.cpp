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

// As on an NFS mount without a lock service.
class NoLocksPlatform : public test::FaultPlatform {
 public:
  using FaultPlatform::FaultPlatform;
  LockOutcome lockDirectory(bool, const std::vector<std::string>&) override {
    ++tries;
    return {LockOutcome::Kind::Failed, directory(), "No locks available"};
  }
  int tries = 0;
};

TEST(LockFailure, TheInteractiveRunRefusesAndSaysHowToRunAnywayWhileReportsGoOn) {
  {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    const std::string his = w.dir.read("kuplo.his");
    EXPECT_EQ(runProgram(w.st, {"/O"}), 1);
    EXPECT_FALSE(w.pf.screenStarted);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), "kuplo: hakemistoa " + w.dir.path() +
                                         " ei voitu lukita (No locks available), mitään ei muutettu; jos toista "
                                         "KUPLOa ei ole käynnissä, kuplo --no-lock käynnistyy ilman lukkoa\n");
    EXPECT_FALSE(w.dir.exists("newuse"));
    EXPECT_EQ(w.dir.read("kuplo.his"), his);
  }
  {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    w.pf.pausesTakeKeys = false;
    w.pf.pushKey("Q");
    EXPECT_EQ(runProgram(w.st, {"--no-lock"}), 0);
    EXPECT_EQ(w.pf.tries, 0);
    EXPECT_EQ(w.pf.err, "");
    EXPECT_EQ(w.st.logCost, 2885660);
  }
  for (const bool noLock : {false, true}) {
    test::BasicWorld<NoLocksPlatform> w;
    w.fixture("realistic-1");
    std::vector<std::string> args = {"--report", "box"};
    if (noLock) args.push_back("--no-lock");
    EXPECT_EQ(runProgram(w.st, args), 0);
    EXPECT_NE(w.pf.outBytes.find("1503 kpl"), std::string::npos);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), noLock ? ""
                                            : "kuplo: hakemistoa " + w.dir.path() +
                                                  " ei voitu lukita (No locks available), jatketaan ilman "
                                                  "lukkoa\n");
  }
}

}  // namespace
}  // namespace kuplo
