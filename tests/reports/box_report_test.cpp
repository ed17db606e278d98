// The box report: the line overlay, the colour limits and the window of
// fourteen box numbers.
#include "reports/box_report.h"

#include <gtest/gtest.h>

#include "reports/report_tables.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The attributes of the expected screens.
const test::AttrIds kColours = {{0, 0x0f}, {1, 0x0a}, {2, 0x0e}, {3, 0x0d}, {4, 0x0c}};

// Costs are in thousandths of a mark and the colour follows the exact value, not the printed one:
// 50000 and 50001 both show 50.00 but differ in colour, as do 200000 and 200001. The count is laid
// over the name from its 16th character, so "   7 kpl" hides P to W and XYZ stays visible. A count
// of 12345 is too wide for its four places and prints with a leading %, which moves kpl one cell
// to the right.
TEST(BoxReport, LinesColoursAndTheNameUnderTheCount) {
  test::World w;
  const struct {
    const char* name;
    std::int64_t calls, seconds, cost;
  } boxes[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 7, 3909, 50000},
      {"Hetkessa ohi", 3, 0, 1500},  // calls that ended at once: no line
      {"Valkoinen", 12, 45296, 50001},
      {"Keltainen", 1, 60, 100001},
      {"Violetti", 1234, 61, 200000},
      {"Punainen", 12345, 359999, 200001},
  };
  int b = 0;
  for (const auto& box : boxes) {
    BoxRecord& r = test::namedBox(w.st, ++b, box.name);
    r.callCount = box.calls;
    r.totalSeconds = box.seconds;
    r.totalCost = box.cost;
  }
  showBoxReport(w.st);
  EXPECT_TRUE(test::rowsAre(w.st.screen, 6, 6, R"(
┌───────────────────────────────────────────────────────────────────┐|
│ Boxi - raportti:                                                  │|
│                                                                   │|
│ {1:ABCDEFGHIJKLMNO   7 kplXYZ} {1: 1 h   5 min   9 sek}      {1:   50.00 mk}  │|
│ Valkoinen        12 kpl    12 h  34 min  56 sek         50.00 mk  │|
│ {2:Keltainen         1 kpl   } {2: 0 h   1 min   0 sek}      {2:  100.00 mk}  │|
│ {3:Violetti       1234 kpl   } {3: 0 h   1 min   1 sek}      {3:  200.00 mk}  │|
│ {4:Punainen       %12345 kpl } {4:99 h  59 min  59 sek}      {4:  200.00 mk}  │|
│                                                                   │|
│                                                                   │|
)",
                            kColours));
  EXPECT_EQ(w.st.shownReport, Report::Box);
}

// Names of the listed boxes, from the report's rows 9-22.
std::vector<std::string> listedNames(const Screen& s) {
  std::vector<std::string> names;
  for (int row = 9; row <= 22; ++row) {
    std::string name = s.rowText(row, 8, 22);
    // On a blank row find_last_not_of returns npos, and npos + 1 is 0, so the whole string is
    // erased and the row is skipped below.
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::vector<std::string> boxNames(std::initializer_list<int> numbers) {
  std::vector<std::string> names;
  for (int b : numbers) names.push_back("Box " + std::to_string(b));
  return names;
}

// The window counts box numbers, not listed lines: from 1 it covers 1 to 14, and leaving out box 4
// gives thirteen names without drawing in box 15. An offset of 0 acts as 1 and is stored back as
// 1.
TEST(BoxReport, WindowOfFourteenBoxNumbers) {
  const struct {
    int boxCount, offset;
    std::vector<std::string> listed;
    int offsetAfter;
  } cases[] = {
      // Box 4 and box 17 have no connect time; the list closes up.
      {30, 0, boxNames({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 1},
      {30, 1, boxNames({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 1},
      {30, 2, boxNames({2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 2},
      {30, 20, boxNames({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}), 20},
      {40, 18, boxNames({18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}), 18},
      {5, 0, boxNames({1, 2, 3, 5}), 1},
  };
  for (const auto& c : cases) {
    test::World w;
    for (int b = 1; b <= c.boxCount; ++b)
      test::namedBox(w.st, b, "Box " + std::to_string(b)).totalSeconds = b == 4 || b == 17 ? 0 : 10;
    // This box has connect time, so reading past the boxes set up above would list it: with five
    // boxes, number 6 still falls inside the window 1 to 14.
    w.st.boxes[c.boxCount + 1].boxName.set("Not in use");  // never read
    w.st.boxes[c.boxCount + 1].totalSeconds = 10;
    w.st.boxListOffset = c.offset;
    showBoxReport(w.st);
    EXPECT_EQ(listedNames(w.st.screen), c.listed) << c.boxCount << "/" << c.offset;
    EXPECT_EQ(w.st.boxListOffset, c.offsetAfter);
    // Fourteen lines fill rows 9 to 22, as in the case of 40 boxes, and the bottom of the frame on
    // row 23 must survive.
    EXPECT_EQ(test::rowChars(w.st.screen, 23, 6, 7), "└─");
  }
}

}  // namespace
}  // namespace kuplo
