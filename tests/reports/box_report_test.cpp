// The box report: the line overlay, the colour limits and the window of
// fourteen box numbers.
#include "reports/box_report.h"

#include <gtest/gtest.h>

#include "reports/report_tables.h"
#include "support/world.h"
#include "support/screen_rows.h"

namespace kuplo {
namespace {

using test::Row;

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
  EXPECT_TRUE(test::rowsAre(w.st.screen, 6, {
    {R"(┌───────────────────────────────────────────────────────────────────┐)", "0f*69"},  // 6
    {R"(│ Boxi - raportti:                                                  │)", "0f*69"},  // 7
    {R"(│                                                                   │)", "0f*69"},  // 8
    {R"(│ ABCDEFGHIJKLMNO   7 kplXYZ  1 h   5 min   9 sek         50.00 mk  │)", "0f*2 0a*26 0f 0a*20 0f*6 0a*11 0f*3"},  // 9
    {R"(│ Valkoinen        12 kpl    12 h  34 min  56 sek         50.00 mk  │)", "0f*69"},  // 10
    {R"(│ Keltainen         1 kpl     0 h   1 min   0 sek        100.00 mk  │)", "0f*2 0e*26 0f 0e*20 0f*6 0e*11 0f*3"},  // 11
    {R"(│ Violetti       1234 kpl     0 h   1 min   1 sek        200.00 mk  │)", "0f*2 0d*26 0f 0d*20 0f*6 0d*11 0f*3"},  // 12
    {R"(│ Punainen       %12345 kpl  99 h  59 min  59 sek        200.00 mk  │)", "0f*2 0c*26 0f 0c*20 0f*6 0c*11 0f*3"},  // 13
    {R"(│                                                                   │)", "0f*69"},  // 14
    {R"(│                                                                   │)", "0f*69"},  // 15
  }, 6, 74));
  EXPECT_EQ(w.st.shownReport, 'B');
}

// Names of the listed boxes, from the report's rows 9-22.
std::vector<std::string> listedNames(const Screen& s) {
  std::vector<std::string> names;
  for (int row = 9; row <= 22; ++row) {
    std::string name = s.rowText(row, 8, 22);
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
    for (int b = 1; b <= c.boxCount; ++b) test::namedBox(w.st, b, "Box " + std::to_string(b)).totalSeconds = b == 4 || b == 17 ? 0 : 10;
    w.st.boxes[c.boxCount + 1].boxName.set("Not in use");  // never read
    w.st.boxes[c.boxCount + 1].totalSeconds = 10;
    w.st.boxListOffset = c.offset;
    showBoxReport(w.st);
    EXPECT_EQ(listedNames(w.st.screen), c.listed) << c.boxCount << "/" << c.offset;
    EXPECT_EQ(w.st.boxListOffset, c.offsetAfter);
    EXPECT_EQ(test::rowChars(w.st.screen, 23, 6, 7), "└─");
  }
}

}  // namespace
}  // namespace kuplo
