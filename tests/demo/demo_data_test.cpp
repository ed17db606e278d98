// The demo's data set, run through the program itself on the day it was made
// for: calls today, every number known, many boxes, a history the program
// keeps, the year's holidays; the same day gives the same files.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "calendar/finnish_holidays.h"
#include "demo/demo_data.h"
#include "run/run_sequence.h"
#include "support/world.h"

namespace kuplo {
namespace {

DemoExamples examples() {
  const std::string dir = KUPLO_EXAMPLES;
  return {test::readWholeFile(dir + "/kuplo.box"), test::readWholeFile(dir + "/kuplo.tar"),
          test::readWholeFile(dir + "/kuplo.prn")};
}

std::map<std::string, std::string> filesFor(LocalDate day) {
  std::map<std::string, std::string> files;
  for (const auto& f : makeDemoFiles(day, examples())) files[f.name] = f.bytes;
  return files;
}

std::string yymmdd(LocalDate d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", d.year % 100, d.month, d.day);
  return buf;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(DemoData, ARunOnTheDayShowsTodaysCallsManyBoxesAndKeepsTheHistory) {
  // A day late in a period, the first day of a period and of a year, a leap day.
  for (LocalDate day :
       {LocalDate{2026, 12, 24}, LocalDate{2027, 1, 1}, LocalDate{2028, 2, 29}, LocalDate{2026, 7, 31}}) {
    const std::string today = yymmdd(day);
    SCOPED_TRACE(today);
    const auto files = filesFor(day);
    test::World w;
    for (const auto& [name, bytes] : files) w.dir.write(name, bytes);
    w.pf.date = day;
    w.pf.pushKeys({"B", keys::Down, "G", "Q"});
    // An unknown number would stop the run in the new-box dialog, waiting for keys.
    ASSERT_NO_THROW(runProgram(w.st, {}));
    EXPECT_EQ(w.pf.keysLeft(), 0u);

    const std::string& log = files.at("TELIX.USE");
    const auto lastCall = log.rfind("Connected with");
    ASSERT_NE(lastCall, std::string::npos);
    EXPECT_EQ(log.substr(log.rfind("\r\n", lastCall) + 2, 8), today);
    EXPECT_GE(count(log, "\r\n" + today + "  "), 2 * 3) << "some calls today, three lines or more each";
    EXPECT_GT(w.st.todayTotalCost, 0);
    EXPECT_GE(w.st.boxCount, 15);
    EXPECT_EQ(count(files.at("kuplo.box"), "\r\n---------"), w.st.boxCount + 1);  // and the closing line

    // The program keeps every earlier day of the period and adds today's.
    const std::string his = files.at("kuplo.his");
    const std::string after = w.dir.read("kuplo.his");
    EXPECT_TRUE(after.starts_with(his)) << his << "\n--\n" << after;
    EXPECT_TRUE(after.substr(his.size()).starts_with(today + ",")) << after;
    EXPECT_EQ(count(after, "\r\n"), count(his, "\r\n") + 1);
    if (day.day > 5) {
      EXPECT_GE(count(his, "\r\n"), day.day / 2);
    }

    EXPECT_NE(files.at("kuplo.ap").find(holidayFileText(day.year)), std::string::npos);
    EXPECT_EQ(files.at("kuplo.tar"), examples().tariffFile);
  }
}

TEST(DemoData, TheSameDayGivesTheSameFilesAnotherDayOthers) {
  EXPECT_EQ(filesFor({2026, 12, 24}), filesFor({2026, 12, 24}));
  EXPECT_NE(filesFor({2026, 12, 24}).at("TELIX.USE"), filesFor({2026, 12, 25}).at("TELIX.USE"));
}

}  // namespace
}  // namespace kuplo
