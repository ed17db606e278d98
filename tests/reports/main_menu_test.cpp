// The menu bar's six arrangements and the key loop: letters, arrows, Enter
// and the paging of the box report.
#include "reports/main_menu.h"

#include <gtest/gtest.h>

#include "reports/report_tables.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The attributes of the expected screens.
const test::AttrIds kColours = {{0, 0x2f}, {1, 0x14}, {2, 0x70}};

// Row 25 is first filled with x in attribute 0x14, so a bar that wrote into column 1 or 80 would
// wipe out an x there. A new World for each item keeps one bar's text from hiding a gap in the
// next.
TEST(MenuBar, SixArrangementsLeaveColumnsOneAndEightyAlone) {
  // Items 0..7; outside 1..6 only the heading is written.
  const std::vector<const char*> bars = {
      R"({1:x} VALITSE TOIMINTO:                                                            {1:x}|)",
      R"({1:x} VALITSE TOIMINTO: {2: Boxi-raportti }  Kk,  Pvm,  Graf,  Tulostus,  Lopetus      {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:  Box, {2: Kuukausiraportti}  Pvm,  Graf,  Tulostus,  Lopetus   {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:  Box,  Kk, {2: Päivä-raportti }  Graf,  Tulostus,  Lopetus     {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:  Box,  Kk,  Pvm,  {2: Grafiikka }  Tulostus,  Lopetus          {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:  Box,  Kk,  Pvm,  Graf, {2: Tulostus } Lopetus                 {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:  Box,  Kk,  Pvm,  Graf,  Tulostus, {2: Lopetus }               {1:x}|)",
      R"({1:x} VALITSE TOIMINTO:                                                            {1:x}|)",
  };
  for (int item = 0; item <= 7; ++item) {
    test::World w;
    w.st.screen.setColour(4, 1);
    w.st.screen.printAt(25, 1, std::string(79, 'x'));
    w.st.screen.putCell(25, 80, Cell{'x', 0x14});
    drawMenuBar(w.st.screen, item);
    // The bar leaves colour {0, 15} behind whatever was set before it, here {4, 1}, and does so
    // for the items outside 1..6 too.
    EXPECT_EQ(w.st.screen.colour(), (Colour{0, 15})) << item;
    EXPECT_TRUE(test::rowsAre(w.st.screen, 25, 1, bars[item], kColours)) << item;
  }
}

// The loop over a world of `boxCount` boxes that all have connect time.
struct MenuRun {
  test::World w;
  explicit MenuRun(int boxCount) {
    // The sixty seconds give each box connect time, so that the list is long enough to page: 30
    // boxes stop at offset 20, 8 boxes at offset 1.
    for (int b = 1; b <= boxCount; ++b) test::namedBox(w.st, b, "Box " + std::to_string(b)).totalSeconds = 60;
    // The run starts with the day report shown but the bar on item 4, as the case of the ignored
    // keys proves. Three times Right therefore goes 4, 5, 6, 1.
    w.st.shownReport = Report::Day;
    w.dir.write("kuplo.his", "94-01-14, 12.5 \r\n");
  }
};

// Ends the loop; without it runMainMenu would ask for a key after the last one of the script.
const Key kEnd{"Q"};

TEST(MainMenu, KeysChooseReportsAndPageTheBoxList) {
  using namespace keys;
  const struct {
    const char* what;
    int boxCount;
    std::vector<Key> keys;
    Report shown;
    // The item follows a report chosen by letter or Enter, while Up and Down show the box list and
    // leave the item alone. That is why Report::Box can stand beside item 4 or 3.
    int item;
    // The first Down moves 0 to 1. B also turns 0 into 1 but keeps a higher offset, whereas P and
    // K go back to 0.
    int offset;
  } cases[] = {
      {"Enter first shows the graph", 30, {Enter, kEnd}, Report::Graph, 4, 0},
      {"six times right comes back", 30, {Right, Right, Right, Right, Right, Right, Enter, kEnd}, Report::Graph, 4, 0},
      {"right wraps after six", 30, {Right, Right, Right, kEnd}, Report::Day, 1, 0},
      {"left wraps before one", 30, {"B", Left, kEnd}, Report::Box, 6, 1},
      {"enter on item 2", 30, {Left, Left, Enter, kEnd}, Report::Month, 2, 0},
      {"enter on item 3", 30, {Left, Enter, kEnd}, Report::Day, 3, 0},
      {"enter on item 5 opens the print menu", 30, {Right, Enter, Esc, kEnd}, Report::Day, 3, 0},
      {"T opens the print menu over the shown report", 30, {Down, Down, "K", "T", Esc, kEnd}, Report::Month, 2, 0},
      {"lower-case letters", 30, {"b", "k", "g", "p", "q"}, Report::Day, 3, 0},
      {"down from offset 20 stays", 30, std::vector<Key>(25, Down), Report::Box, 4, 20},
      {"down with eight boxes", 8, {Down, Down, Down, kEnd}, Report::Box, 4, 1},
      {"up never below 1", 30, {Down, Down, Up, Up, Up, kEnd}, Report::Box, 4, 1},
      {"up after P keeps the item", 30, {"P", Up, kEnd}, Report::Box, 3, 1},
      {"B keeps the offset", 30, {Down, Down, Down, "G", "B", kEnd}, Report::Box, 1, 3},
      {"P resets the offset", 30, {Down, Down, "P", kEnd}, Report::Day, 3, 0},
      {"K resets the offset", 30, {Down, Down, "K", kEnd}, Report::Month, 2, 0},
      {"other keys do nothing", 30, {"X", "1", Key(1, '\0'), kEnd}, Report::Day, 4, 0},
  };
  for (const auto& c : cases) {
    MenuRun run(c.boxCount);
    for (const Key& k : c.keys) run.w.pf.pushKey(k);
    // The case of 25 Downs is built by the repeating vector constructor and cannot hold kEnd
    // itself, so the ending key is added here.
    if (c.keys.back() == Down) run.w.pf.pushKey(kEnd);
    runMainMenu(run.w.st);
    // No key left means that the loop read as far as kEnd and did not stop at an earlier key.
    EXPECT_EQ(run.w.pf.keysLeft(), 0u) << c.what;
    EXPECT_EQ(run.w.st.shownReport, c.shown) << c.what;
    EXPECT_EQ(run.w.st.currentMenuItem, c.item) << c.what;
    EXPECT_EQ(run.w.st.boxListOffset, c.offset) << c.what;
    test::World fresh;
    // Comparing characters is enough to tell the items apart, because the chosen item is written
    // in its long form, as Boxi-raportti for Box.
    drawMenuBar(fresh.st.screen, c.item);
    EXPECT_EQ(test::rowChars(run.w.st.screen, 25), test::rowChars(fresh.st.screen, 25)) << c.what;
  }
}

TEST(MainMenu, EndingKeys) {
  for (const Key& key : {Key("Q"), Key("E"), Key("L"), Key("e"), keys::Esc}) {
    MenuRun run(3);
    // The B must stay unread; had the loop taken it, the box report would be shown instead of the
    // day report.
    run.w.pf.pushKeys({key, "B"});
    runMainMenu(run.w.st);
    EXPECT_EQ(run.w.pf.keysLeft(), 1u);  // the loop ended at the first key
    EXPECT_EQ(run.w.st.shownReport, Report::Day);
  }
  MenuRun run(3);
  // B puts the bar on item 1 and Left wraps it to 6, where Enter ends the loop with K still
  // waiting.
  run.w.pf.pushKeys({"B", keys::Left, keys::Enter, "K"});  // Enter on item 6
  runMainMenu(run.w.st);
  EXPECT_EQ(run.w.pf.keysLeft(), 1u);
}

// The box list as the Up arrow shows it after P: from box 1, with the menu
// bar still on the day report.
TEST(MainMenu, UpAfterDayReportShowsTheBoxListFromTheTop) {
  MenuRun run(30);
  run.w.pf.pushKeys({"P", keys::Up, kEnd});
  runMainMenu(run.w.st);
  // Rows 9 to 22 hold fourteen boxes. The blanks after the number tell Box 1 from Box 10.
  EXPECT_EQ(test::rowChars(run.w.st.screen, 9, 8, 14), "Box 1  ");
  EXPECT_EQ(test::rowChars(run.w.st.screen, 22, 8, 14), "Box 14 ");
}

}  // namespace
}  // namespace kuplo
