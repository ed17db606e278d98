// A log read in many small ranges asks for its unknown numbers exactly as a
// log read in one go: the same dialogs, in log order, with the same screens,
// and the same summary and box file after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/session.h"
#include "e2e/small_files.h"

namespace kuplo::e2e {
namespace {

const std::string& kSeparator = kBoxSeparator;
const std::string& kTariffs = kTwoTariffGroups;
const std::string kBoxes = "Boxit\r\n" + kSeparator + "Alfa BBS\r\nPaikallis\r\n111-1111\r\n" + kSeparator +
                           "Beta BBS\r\nKauko\r\n222-2222\r\n" + kSeparator;

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string numberOf(int call) {
  switch (call) {
    case 2:
    case 18: return "444-0001";  // asked once: the answer is known at the second call
    case 9: return "444-0002";
    case 15: return "444-0003";
    case 22: return "444-0004";
    default: return call % 2 ? "111-1111" : "222-2222";
  }
}

std::string numberLine(int call) {
  return "94-01-" + two(1 + call % 13) + "  " + two(call % 24) + ":10:00  Number #  : " + numberOf(call);
}

std::string theLog() {
  std::string log = "94-01-01  00:00:01  Telix usage log\r\n";
  for (int call = 1; call <= 24; ++call) {
    const std::string date = "94-01-" + two(1 + call % 13) + "  " + two(call % 24);
    log += date + ":10:00  Connected with : BOARD " + std::to_string(call) + ", 14400\r\n";
    log += numberLine(call) + "\r\n";
    if (call % 3 == 0) log += date + ":12:00  Capture file opened\r\n";
    log +=
        date + ":1" + std::to_string(1 + call % 9) + ":30  Elapsed time 0:0" + std::to_string(1 + call % 9) + ":30\r\n";
  }
  return log;
}

struct Answers {
  std::vector<std::string> dialogs;  // the whole screen at each dialog
  std::string summary, boxFile;
};

// Each dialog answered with Alfa BBS or Beta BBS in turn.
// True when the row holds a window's two sides and nothing else.
bool emptyInside(std::string row) {
  int sides = 0;
  for (std::size_t at; (at = row.find("║")) != std::string::npos; ++sides) row.erase(at, 3);
  return sides == 2 && row.find_first_not_of(' ') == std::string::npos;
}

Answers runWith(const std::string& bytesPerThread) {
  SessionOptions o;
  o.files = {{"kuplo.tar", kTariffs}, {"kuplo.box", kBoxes}, {"kuplo.ap", "94-01-06\r\n"}, {"TELIX.USE", theLog()}};
  o.environment = {"KUPLO_BYTES_PER_THREAD=" + bytesPerThread};
  Session session(o);
  Answers run;
  for (int call : {2, 9, 15, 22}) {
    // Drawn whole: the list below the lines, the marker on "Uusi boxi" alone.
    const bool shown = session.waitFor(
        [&](const ScreenShot& s) {
          // Below the three boxes' names, nothing is left of what lay under the window.
          for (int row = 15; row <= 22; ++row)
            if (!emptyInside(s.rowText(row))) return false;
          return s.rowText(10).find(numberLine(call)) != std::string::npos &&
                 s.rowText(12).find(">Uusi boxi") != std::string::npos &&
                 s.rowText(13).find('>') == std::string::npos && s.rowText(14).find('>') == std::string::npos &&
                 s.rowText(23).find("╝") != std::string::npos;
        },
        "the dialog for call " + std::to_string(call));
    if (!shown) return run;
    run.dialogs.push_back(session.screen().dump());
    session.sendKeys(run.dialogs.size() % 2 ? "\x1bOB\r" : "\x1bOB\x1bOB\r");
  }
  session.waitForText(25, "VALITSE TOIMINTO");
  run.summary = session.screen().dump();
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  run.boxFile = session.readFile("kuplo.box");
  return run;
}

TEST(RangedReading, DialogsInLogOrderAsInOneReading) {
  const Answers once = runWith("1000000000");
  const Answers ranged = runWith("200");  // a range of a few calls, on every processor
  ASSERT_EQ(once.dialogs.size(), 4u);
  ASSERT_EQ(ranged.dialogs.size(), once.dialogs.size());
  for (std::size_t i = 0; i < once.dialogs.size(); ++i) EXPECT_EQ(ranged.dialogs[i], once.dialogs[i]) << "dialog " << i;
  EXPECT_EQ(ranged.summary, once.summary);
  EXPECT_EQ(ranged.boxFile, once.boxFile);
  EXPECT_NE(once.boxFile.find("444-0001\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kuplo::e2e
