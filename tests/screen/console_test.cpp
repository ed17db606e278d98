// Waiting for keys, pauses, typed lines and F10.
#include "screen/console.h"

#include <gtest/gtest.h>

#include "platform/cp437_literal.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::World;

// Drives the console's waiting functions with queued keys and a clock set by hand. The f10Armed
// flag of the console decides whether F10 is ignored or leaves through ProgramExit, both in a wait
// and during busy work.
TEST(Console, F10EndsOnlyWhileArmed) {
  World w;
  w.pf.pushKeys({keys::F10, "a"});
  EXPECT_EQ(waitKey(w.con), "a");  // disarmed: F10 is ignored
  w.con.f10Armed = true;
  w.pf.pushKeys({keys::F10, "b"});
  EXPECT_THROW(waitKey(w.con), ProgramExit);
  EXPECT_EQ(w.con.screen.readCell(1, 1), (Cell{' ', 0x0F}));
}

TEST(Console, PauseEndsEarlyOnAKey) {
  World w;
  // With no key queued the pause runs its full time, which the platform records.
  EXPECT_FALSE(pauseOrKey(w.con, 1000));
  EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
  w.pf.pushKey("x");
  EXPECT_TRUE(pauseOrKey(w.con, 5000));
  EXPECT_EQ(w.pf.keysLeft(), 0u);
}

TEST(Console, BusyWorkNoticesF10AndLeavesOtherKeysQueued) {
  World w;
  w.con.f10Armed = true;
  w.pf.pushKey("x");
  w.pf.clockMs = 100;
  whileBusy(w.con);
  EXPECT_EQ(w.pf.keysLeft(), 1u);
  EXPECT_EQ(waitKey(w.con), "x");
  w.pf.pushKey(keys::F10);
  w.pf.clockMs = 200;
  EXPECT_THROW(whileBusy(w.con), ProgramExit);
}

TEST(Console, TypedLineEchoesAndStopsAtItsLength) {
  World w;
  w.con.screen.setColour(15, 3);
  w.con.screen.moveCursor(12, 29);
  w.pf.type("abcd");
  // The line goes from "abcd" to "a" by three deletions, as 0x7F deletes too, then to "aä". Up
  // adds nothing, "x" and "y" fill the four places, and "z" is dropped.
  w.pf.pushKeys({keys::Backspace, keys::Backspace, "\x7f", "ä"_cp437, keys::Up});
  w.pf.type("xyz");
  w.pf.pushKey(keys::Enter);
  EXPECT_EQ(readTypedLine(w.con, 4), "aäxy"_cp437);
  EXPECT_EQ(w.con.screen.rowText(12, 29, 34), "aäxy  "_cp437);
  // Colour 15 on 3 is 3 * 16 + 15 = 0x3F.
  EXPECT_EQ(w.con.screen.readCell(12, 30).attr, 0x3F);
  EXPECT_FALSE(w.con.cursorVisible);
}

}  // namespace
}  // namespace kuplo
