// Loading the data files on a real terminal: the progress texts and the
// messages under the title screen, the fatal errors, and the box file
// reordered by use at the end of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/session.h"
#include "e2e/small_files.h"

namespace kuplo::e2e {
namespace {

constexpr unsigned kTitleColour = 0x1b;  // light cyan on blue

const std::string kTariffs = "Omat tariffit\r\n" + kTwoTariffGroups;

// A head line, a blank line and trailing spaces that the reordering drops.
const std::string kBoxes =
    "Boxit\r\n"
    "-------------------------------------------\r\n"
    "Alfa BBS\r\n"
    "Paikallis\r\n"
    "111-1111\r\n"
    "-------------------------------------------\r\n"
    "\r\n"
    "Beta BBS   \r\n"
    "Kauko\r\n"
    "222-2222\r\n"
    "-------------------------------------------\r\n"
    "Gamma\r\n"
    "Paikallis\r\n"
    "333-3333\r\n"
    "-------------------------------------------\r\n";

std::string call(const std::string& time, const std::string& name, const std::string& number) {
  return "94-01-14  " + time + "  Connected with : " + name + ", 2400\r\n" + "94-01-14  " + time +
         "  Number #  : " + number + "\r\n" + "94-01-14  23:00:00  Elapsed time 0:05:00\r\n";
}

const std::string kLog = "94-01-14  00:00:01  Telix usage log\r\n" + call("10:00:00", "Gamma", "333-3333") +
                         call("11:00:00", "Beta BBS", "222-2222") + call("12:00:00", "Gamma", "333-3333");

// Rows 22 and 23 of the title screen with their texts centred.
ExpectedScreen loadingRows(const std::u32string& progress, const std::u32string& message) {
  ExpectedScreen e;
  for (int r = 1; r <= 25; ++r) e.put(r, 1, repeat(U' ', 80), kTitleColour);
  // Centred: column 40 - L / 2, halves to the even column.
  auto centre = [](const std::u32string& s) {
    const int twice = 80 - static_cast<int>(s.size());
    return twice % 4 == 1 ? (twice - 1) / 2 : twice % 4 == 3 ? (twice + 1) / 2 : twice / 2;
  };
  if (!progress.empty()) e.put(22, centre(progress), progress, kTitleColour);
  if (!message.empty()) e.put(23, centre(message), message, kTitleColour);
  return e;
}

SessionOptions handWritten() {
  SessionOptions o;
  o.files = {
      {"KUPLO.TAR", kTariffs}, {"kuplo.box", kBoxes}, {"Kuplo.Prn", "66,8,80\r\n27,69\r\n"}, {"TELIX.USE", kLog}};
  return o;
}

TEST(Loading, MissingHolidayFileIsToldDuringItsPauseAndQuitReordersTheBoxFile) {
  Session session(handWritten());
  expectRows(session, loadingRows(U"Luen tariffit.", U"Ei arkipyhä-tiedostoa!"), "the missing holiday file", {22, 23});
  session.waitForText(25, "VALITSE TOIMINTO");
  session.sendKeys("q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.readFile("kuplo.box"),
            "Boxit\r\n"
            "-------------------------------------------\r\n"
            "Gamma\r\n"
            "Paikallis\r\n"
            "333-3333\r\n"
            "-------------------------------------------\r\n"
            "Beta BBS\r\n"
            "Kauko\r\n"
            "222-2222\r\n"
            "-------------------------------------------\r\n"
            "Alfa BBS\r\n"
            "Paikallis\r\n"
            "111-1111\r\n"
            "-------------------------------------------\r\n");
}

// F10 ends a run before the menu: the box file is left as it was.
TEST(Loading, HolidayFileReadAndF10LeavesTheBoxFileAlone) {
  SessionOptions o = handWritten();
  o.files.emplace_back("kuplo.ap", "94-01-06 Loppiainen\r\n");
  Session session(o);
  session.waitForText(25, "VALITSE TOIMINTO");
  EXPECT_EQ(session.output().find("Ei arkipyh"), std::string::npos);
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.readFile("kuplo.box"), kBoxes);
}

TEST(Loading, FatalErrorsStopTheRunWithTheMessageOnTheScreenAndOnStandardError) {
  std::string tooMany = "----------\r\nPaljon\r\n";
  for (int i = 0; i < 101; ++i) tooMany += "1 00:00:00 00:00:01 0+0\r\n";
  tooMany += "----------\r\n";
  const struct {
    const char* name;
    std::string tariffs, boxes;
    std::u32string progress, message;
    int beeps;
  } cases[] = {
      {"box naming an unknown tariff", kTariffs,
       kBoxes + "Delta\r\nPaikallis \r\n444-4444\r\n-------------------------------------------\r\n",
       U"     Luen Boxit.     ", U"Delta:  määrittelemätön tariffi!!!", 2},
      // Clear screen, red background, a window title and a bell: shown, on standard error too, never obeyed.
      {"box named with terminal commands", kTariffs,
       kBoxes +
           "\x1b[2J\x1b[41mE\x1b]0;x\x07\r\nPaikallis \r\n444-4444\r\n-------------------------------------------\r\n",
       U"     Luen Boxit.     ", U"←[2J←[41mE←]0;x•:  määrittelemätön tariffi!!!", 2},
      {"more than 100 tariff rows", tooMany, kBoxes, U"Luen tariffit.", U"Tariffeja liikaa, system halted", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionOptions o = handWritten();
    o.files[0].second = c.tariffs;
    o.files[1].second = c.boxes;
    o.files.emplace_back("kuplo.ap", "94-01-06\r\n");
    o.captureStderr = true;
    Session session(o);
    EXPECT_EQ(session.waitForExit(), 0);
    ASSERT_FALSE(session.screensBeforeRestore().empty());
    expectRows(session.screensBeforeRestore().back(), loadingRows(c.progress, c.message), {21, 22, 23, 24});
    EXPECT_EQ(session.stderrText(), utf8(c.message) + "\n");
    EXPECT_EQ(std::count(session.output().begin(), session.output().end(), '\a'), c.beeps);
    EXPECT_EQ(session.output().find("Luen logia"), std::string::npos) << "the log was read";
    EXPECT_EQ(session.readFile("kuplo.box"), c.boxes);
  }
}

// The locale chooses the words of the progress and of the messages, on the
// screen and on standard error; a Finnish locale gives the Finnish face.
TEST(Loading, TheLocaleChoosesTheLanguageOfTheProgressAndTheMessages) {
  if (!faceLocalesMade())
    GTEST_SKIP() << "an English, a Swedish or the Finnish locale is missing (scripts/deps.sh makes them)";
  const struct {
    const char* lang;
    std::u32string tariffs, holidays, boxes, fatal;
  } faces[] = {
      {"en_GB.UTF-8", U"Tariffs...", U"No holiday file!", U"      Boxes...       ",
       U"Delta:  undefined tariff group!!!"},
      {"sv_FI.UTF-8", U"Taxor...", U"Ingen helgdagsfil!", U"      Boxar...       ",
       U"Delta:  odefinierad taxegrupp!!!"},
      {"fi_FI.UTF-8", U"Luen tariffit.", U"Ei arkipyhä-tiedostoa!", U"     Luen Boxit.     ",
       U"Delta:  määrittelemätön tariffi!!!"},
  };
  for (const auto& face : faces) {
    SCOPED_TRACE(face.lang);
    SessionOptions o = handWritten();
    o.environment = {std::string("LANG=") + face.lang};
    o.files[1].second = kBoxes + "Delta\r\nPaikallis \r\n444-4444\r\n" + kBoxSeparator;
    o.captureStderr = true;
    Session session(o);
    expectRows(session, loadingRows(face.tariffs, face.holidays), "the missing holiday file", {22, 23});
    EXPECT_EQ(session.waitForExit(), 0);
    ASSERT_FALSE(session.screensBeforeRestore().empty());
    expectRows(session.screensBeforeRestore().back(), loadingRows(face.boxes, face.fatal), {21, 22, 23, 24});
    EXPECT_EQ(session.stderrText(), utf8(face.fatal) + "\n");
  }
}

}  // namespace
}  // namespace kuplo::e2e
