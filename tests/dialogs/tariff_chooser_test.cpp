// The tariff chooser: distinct groups, scrolling, the refused "Uusi tariffi".
#include "dialogs/tariff_chooser.h"

#include <gtest/gtest.h>

#include <vector>

#include "calllog/log_world.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using test::rowOf;

// The chooser pads a group name to 40 columns. The name may not be longer than that, because the
// subtraction is unsigned and would wrap round to a huge count.
std::string name40(const std::string& n) { return n + std::string(40 - n.size(), ' '); }

// A test looks at the chooser by letting its keys run out: the call then throws KeysExhausted and
// leaves the last drawn list in st.screen. The next call starts again with the marker on "Uusi
// tariffi", so its keys are counted from the top.
struct Chooser : ::testing::Test {
  test::World w;
  test::FaultPlatform& pf = w.pf;
  ScreenState& st = w.st;
  // Groups in table order, one letter-name per row.
  void groups(std::initializer_list<const char*> rowNames) {
    // Clearing every row first removes the groups the world came with; they would otherwise appear
    // after the ones given here. Row 0 stays empty, as tariff rows count from 1.
    for (auto& r : st.tariffs) r.groupName.set("");
    int i = 1;
    for (const char* n : rowNames) st.tariffs[i++].groupName.set(n);
  }
  // Columns 7 to 48 are the 42 characters inside the frame's left edge: one for the marker, 40 for
  // the name and one blank.
  std::string listRow(int row) { return st.screen.rowText(row, 7, 48); }
};

TEST_F(Chooser, ListsEachGroupOnceAndReturnsItsRows) {
  groups({"X", "X", "X", "X", "Y", "Y", "Z", "Z", "Z"});
  pf.pushKeys({keys::Down, keys::Down});
  EXPECT_THROW(chooseTariff(st), KeysExhausted);
  // Indexing the converted literal with [0] gives the single CP437 byte of the line character,
  // which std::string can then repeat.
  EXPECT_EQ(st.screen.rowText(15, 6, 74),
            "┌"_cp437 + std::string(25, "─"_cp437[0]) + "Valitse tariffi" + std::string(27, "─"_cp437[0]) + "┐"_cp437);
  EXPECT_EQ(listRow(16), " Uusi tariffi" + std::string(29, ' '));
  EXPECT_EQ(listRow(17), " " + name40("X") + " ");
  EXPECT_EQ(listRow(18), ">" + name40("Y") + " ");
  EXPECT_EQ(listRow(19), " " + name40("Z") + " ");
  EXPECT_EQ(listRow(20), std::string(42, ' '));
  EXPECT_EQ(listRow(21), std::string(42, ' '));
  // In an attribute, 0x80 is the blink bit, the next three bits are the background and the low
  // four the foreground. The marker and the name beside it differ only in the blink bit: 0xBF and
  // 0x3F.
  EXPECT_EQ(st.screen.readCell(18, 7).attr, 0xBF);  // blinking bright white on cyan
  EXPECT_EQ(st.screen.readCell(18, 8).attr, 0x3F);

  pf.pushKeys({keys::Down, keys::Down, keys::Enter});
  TariffRows rows = chooseTariff(st);
  EXPECT_EQ(rows.first, 5);
  EXPECT_EQ(rows.last, 6);
}

// A stands on rows 1, 2, 6 and 7 and is listed once. The result is the span from its first to its
// last row, 1 to 7, with the rows of B inside it.
TEST_F(Chooser, SplitGroupGivesItsFirstAndLastRowAnywhere) {
  groups({"A", "A", "B", "B", "B", "A", "A"});
  pf.pushKeys({keys::Down, keys::Enter});
  TariffRows rows = chooseTariff(st);
  EXPECT_EQ(rows.first, 1);
  EXPECT_EQ(rows.last, 7);
}

TEST_F(Chooser, ScrollsByOneAndNeverPastTheLastGroup) {
  // Eight groups and "Uusi tariffi" make nine entries for six screen rows. Six Downs move from the
  // top entry to G6 and scroll once, which puts G1 on row 16.
  groups({"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"});
  for (int i = 0; i < 6; ++i) pf.pushKey(keys::Down);
  EXPECT_THROW(chooseTariff(st), KeysExhausted);
  EXPECT_EQ(listRow(16).substr(0, 4), " G1 ");
  EXPECT_EQ(listRow(21).substr(0, 4), ">G6 ");

  for (int i = 0; i < 10; ++i) pf.pushKey(keys::Down);  // stops on G8
  // At G8 the list shows G3 to G8. Five Ups reach G3 on the first row, and the sixth scrolls by
  // one, so that G2 to G7 are shown.
  for (int i = 0; i < 6; ++i) pf.pushKey(keys::Up);     // back to the first row, then one more
  EXPECT_THROW(chooseTariff(st), KeysExhausted);
  EXPECT_EQ(listRow(16).substr(0, 4), ">G2 ");
  EXPECT_EQ(listRow(21).substr(0, 4), " G7 ");

  for (int i = 0; i < 20; ++i) pf.pushKey(keys::Down);
  pf.pushKey(keys::Enter);
  TariffRows rows = chooseTariff(st);
  EXPECT_EQ(rows.first, 8);
  EXPECT_EQ(rows.last, 8);
  for (int i = 0; i < 3; ++i) pf.pushKey(keys::Up);  // Up on the first row with top 0 stays
  pf.pushKeys({keys::Down, keys::Enter});
  EXPECT_EQ(chooseTariff(st).first, 1);
}

TEST_F(Chooser, NewTariffIsRefusedForFiveSecondsOrAKey) {
  groups({"X", "Y"});
  pf.pushKeys({keys::Enter});  // "Uusi tariffi": the pause runs out, the chooser starts over
  EXPECT_THROW(chooseTariff(st), KeysExhausted);
  EXPECT_EQ(listRow(16), ">Uusi tariffi" + std::string(29, ' '));
  EXPECT_EQ(listRow(17), " " + name40("X") + " ");
  ASSERT_EQ(pf.screensAtPauses().size(), 1u);
  EXPECT_EQ(pf.timeouts, std::vector<int>{5000});
  // The refusal is gone from st.screen by now, since the chooser has drawn itself again. Only the
  // picture saved at the pause still has it.
  const CellGrid shown = pf.screensAtPauses()[0];
  EXPECT_EQ(rowOf(shown, 18, 10, 70),
            "│ Valitan, tämä ominaisuus ei vielä toimi."_cp437 + std::string(18, ' ') + "│"_cp437);
  EXPECT_EQ(shown[cellIndex(18, 12)].attr, 0x4F);  // bright white on red
  EXPECT_EQ(rowOf(shown, 17, 10, 11), "┌─"_cp437);

  pf.timeouts.clear();
  // The pause takes the "x" for itself, and the two Downs then count from the top of the fresh
  // list to Y on row 2. No timeout is recorded when a key comes in time.
  pf.pushKeys({keys::Enter, "x", keys::Down, keys::Down, keys::Enter});  // a key ends the pause
  EXPECT_EQ(chooseTariff(st).first, 2);
  EXPECT_TRUE(pf.timeouts.empty());
  EXPECT_EQ(pf.keysLeft(), 0u);
  EXPECT_EQ(listRow(16), " Uusi tariffi" + std::string(29, ' '));  // drawn afresh, the red box gone
}

// With no groups to pick, the refusal comes without an Enter. The "x" ends the first pause, and
// F10, armed here, leaves the program from the second.
TEST_F(Chooser, WithoutGroupsOnlyF10Leaves) {
  groups({});
  st.console.f10Armed = true;
  pf.pushKeys({"x", keys::F10});
  EXPECT_THROW(chooseTariff(st), ProgramExit);
  EXPECT_EQ(pf.screensAtPauses().size(), 2u);  // refused, drawn again, refused again
}

}  // namespace
}  // namespace kuplo
