// Rows 22 and 23 of the title screen: the log's progress and the words about files.
#include "dialogs/screen_events.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_access.h"
#include "support/world.h"

namespace kuplo {
namespace {

// A message longer than the row (a long log name) is cut to the row's 78
// columns there, and only there.
TEST(ScreenEvents, AMessageIsCutToTheRow) {
  test::World w;
  const std::string message = "Tiedostoa " + std::string(90, 'A') + ".USE ei voitu lukea loppuun";
  tellFileTrouble(w.st, message);
  EXPECT_EQ(w.st.screen.rowText(23), message.substr(0, 78) + "  ");
}

// The cost so far after the words on row 22, in whole marks, in the colour
// set before, the cursor left on row 23; a cost too large for its field says so.
TEST(ScreenEvents, ProgressFollowsTheWordsInWholeMarks) {
  struct {
    std::int64_t cost;
    const char* shown;                                             // columns 26 to 54
  } cases[] = {{2600, "   Luen logia.       3 mk    "},            // 2.600 rounds to 3
               {3'000'000'000, "   Luen logia.   %3000000 mk "}};  // the field's own overflow
  for (const auto& c : cases) {
    test::World w;
    w.st.screen.setColour(11, 1);
    w.events.readingLog();
    w.events.progress(c.cost);
    EXPECT_EQ(w.st.screen.rowText(22, 26, 54), c.shown) << c.cost;
    EXPECT_EQ(w.st.screen.readCell(22, 47).attr, 0x1F);  // bright white on the background left there
    EXPECT_EQ(w.st.screen.cursorRow(), 23);
    EXPECT_EQ(w.st.screen.cursorColumn(), 1);
  }
}

}  // namespace
}  // namespace kuplo
