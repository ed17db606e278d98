// Printing from a real terminal over the realistic data set: the print menu,
// the jobs the spooler gets, the graph file dialog, and the kuplo.prt
// fallback when the spooler is missing or fails.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";
constexpr unsigned kPlain = 0x2f, kHighlighted = 0x70;

ExpectedScreen expectedScreen(const std::string& name) { return loadExpectedScreen(kFixture + "/expected/" + name); }
std::string expectedFile(const std::string& name) { return readWholeFile(kFixture + "/expected/" + name); }

SessionOptions realisticRun(Printer printer = Printer::Capturing) {
  SessionOptions o;
  o.files = filesOf(kFixture);
  o.printer = printer;
  return o;
}

// The menu bar with `item` current, over row 25 of `e`.
void putMenuBar(ExpectedScreen& e, int item) {
  static const std::u32string kBefore[] = {U"",
                                           U" Box, ",
                                           U" Box,  Kk, ",
                                           U" Box,  Kk,  Pvm,  ",
                                           U" Box,  Kk,  Pvm,  Graf, ",
                                           U" Box,  Kk,  Pvm,  Graf,  Tulostus, "};
  static const std::u32string kItem[] = {U" Boxi-raportti ", U" Kuukausiraportti", U" Päivä-raportti ",
                                         U" Grafiikka ",     U" Tulostus ",        U" Lopetus "};
  static const std::u32string kAfter[] = {U"  Kk,  Pvm,  Graf,  Tulostus,  Lopetus ",
                                          U"  Pvm,  Graf,  Tulostus,  Lopetus ",
                                          U"  Graf,  Tulostus,  Lopetus ",
                                          U"  Tulostus,  Lopetus ",
                                          U" Lopetus ",
                                          U""};
  e.put(25, 2, repeat(U' ', 78), kPlain);
  std::u32string bar = U" VALITSE TOIMINTO: " + kBefore[item - 1];
  e.put(25, 2, bar, kPlain);
  e.put(25, 2 + static_cast<int>(bar.size()), kItem[item - 1], kHighlighted);
  e.put(25, 2 + static_cast<int>(bar.size() + kItem[item - 1].size()), kAfter[item - 1], kPlain);
}

// The summary screen as it comes back after printing: the day report with
// its item current.
ExpectedScreen summaryAgain() {
  ExpectedScreen e = expectedScreen("screen-S");
  putMenuBar(e, 3);
  return e;
}

void putFrame(ExpectedScreen& e, int top, int left, int bottom, int right, unsigned attr, bool dbl) {
  const std::u32string pieces = dbl ? U"╔═╗║╚╝" : U"┌─┐│└┘";
  const int w = right - left - 1;
  e.put(top, left, pieces.substr(0, 1) + repeat(pieces[1], w) + pieces.substr(2, 1), attr);
  for (int r = top + 1; r < bottom; ++r)
    e.put(r, left, pieces.substr(3, 1) + repeat(U' ', w) + pieces.substr(3, 1), attr);
  e.put(bottom, left, pieces.substr(4, 1) + repeat(pieces[1], w) + pieces.substr(5, 1), attr);
}

// The print menu over the summary screen, line `item` highlighted (0 none).
ExpectedScreen printMenu(int item) {
  ExpectedScreen e = expectedScreen("screen-S");
  putMenuBar(e, 5);
  putFrame(e, 10, 20, 20, 60, 0x20, true);
  const struct {
    int row;
    std::u32string line, label;
  } lines[] = {
      {12, U" B   =  Boxi   -raportin tulostus", U" B "}, {13, U" K   =  Kuukausiraportin tulostus", U" K "},
      {14, U" P   =  Päivä  -raportin tulostus", U" P "}, {15, U" All =  B,K,P  -raporttien tulostus", U" All"},
      {16, U" G   =  Grafiikka-tulostus", U" G "},        {17, U" T   =  Grafiikan tulostus tiedostoon", U" T "},
      {19, U" Esc =  unohda koko juttu", U" Esc "}};
  for (const auto& l : lines) e.put(l.row, 21, l.line, 0x20);
  if (item > 0) e.put(lines[item - 1].row, 21, lines[item - 1].label, kHighlighted);
  return e;
}

void quit(Session& session) {
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(Printing, MenuThenAllReportsAndTheGraphGoToLpAsRawJobs) {
  Session session(realisticRun());
  expectRows(session, expectedScreen("screen-S"), "the summary screen");
  session.sendKeys("T");
  expectRows(session, printMenu(0), "the print menu, nothing highlighted");
  session.sendKeys("\r");  // stands for nothing yet
  session.sendKeys("\x1bOA");
  expectRows(session, printMenu(7), "the print menu with Esc highlighted");
  session.sendKeys("\x1bOB\x1bOB");
  expectRows(session, printMenu(2), "the print menu with K highlighted");
  session.sendKeys("a");
  expectRows(session, summaryAgain(), "the summary again after printing");
  session.sendKeys("TG");  // keys wait in the queue while the work goes on
  quit(session);
  const auto jobs = session.printJobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_TRUE(jobs[0] == expectedFile("print_A.bin")) << jobs[0];
  EXPECT_TRUE(jobs[1] == expectedFile("print_G.bin")) << jobs[1];
  EXPECT_EQ(session.printerCommandLines(), (std::vector<std::string>{"-s -o raw", "-s -o raw"}));
}

// The graph-file dialog over the summary screen, `typed` after the prompt.
ExpectedScreen graphFileDialog(const std::u32string& typed, bool question) {
  ExpectedScreen e = expectedScreen("screen-S");
  putMenuBar(e, 5);
  putFrame(e, 11, 22, 19, 58, 0x0f, false);
  e.put(14, 24, U"Tiedosto (Enter=peruuta) :", 0x0f);
  e.put(15, 24, U"? " + typed, 0x0f);
  if (question) {
    e.put(17, 24, U"Tiedosto on jo olemassa!", 0x0f);
    e.put(18, 24, U"Tuhoanko vanhan (k/e) ?", 0x0f);
  }
  return e;
}

// A name typed in the user's letters is the file system's name too.
TEST(Printing, GraphFileNamedWithFinnishLetters) {
  Session session(realisticRun());
  expectRows(session, expectedScreen("screen-S"), "the summary screen");
  session.sendKeys("TTgräf.txt");
  expectRows(session, graphFileDialog(U"gräf.txt", false), "the typed name");
  session.sendKeys("\r");
  expectRows(session, summaryAgain(), "the summary after writing the file");
  EXPECT_TRUE(session.readFile("gräf.txt") == expectedFile("graph.txt")) << session.readFile("gräf.txt");
  session.sendKeys("TTgräf.txt\r");  // found again under that name
  expectRows(session, graphFileDialog(U"gräf.txt", true), "the question about the old file");
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(Printing, GraphToANewFileAndToAnExistingOneAnsweredEThenK) {
  SessionOptions o = realisticRun();
  o.files.emplace_back("graafi.txt", "vanha\r\n");
  Session session(o);
  expectRows(session, expectedScreen("screen-S"), "the summary screen");
  session.sendKeys("TT");
  expectRows(session, graphFileDialog(U"", false), "the graph-file dialog");
  session.sendKeys("uusiX\x7f.txt");  // Backspace takes back the X
  expectRows(session, graphFileDialog(U"uusi.txt", false), "the typed name");
  EXPECT_TRUE(session.screen().cursorVisible);
  session.sendKeys("\r");
  expectRows(session, summaryAgain(), "the summary after writing the file");
  EXPECT_TRUE(session.readFile("uusi.txt") == expectedFile("graph.txt")) << session.readFile("uusi.txt");

  session.sendKeys("TT  graafi.txt \r");
  expectRows(session, graphFileDialog(U"  graafi.txt ", true), "the question about the old file");
  session.sendKeys("J\r");  // neither K nor E
  session.sendKeys("e");
  expectRows(session, graphFileDialog(U"", false), "the dialog asking again");
  EXPECT_EQ(session.readFile("graafi.txt"), "vanha\r\n");
  session.sendKeys("graafi.txt\r");
  expectRows(session, graphFileDialog(U"graafi.txt", true), "the question again");
  session.sendKeys("k");
  expectRows(session, summaryAgain(), "the summary after replacing the file");
  EXPECT_TRUE(session.readFile("graafi.txt") == expectedFile("graph.txt")) << session.readFile("graafi.txt");

  session.sendKeys("TT");
  expectRows(session, graphFileDialog(U"", false), "the dialog");
  session.sendKeys("\r");  // no name: nothing happens
  expectRows(session, summaryAgain(), "the summary after the cancelled dialog");
  quit(session);
  EXPECT_TRUE(session.printJobs().empty());
}

// A file that cannot be created: one line in the dialog until a key,
// nothing written, the report back.
TEST(Printing, GraphFileThatCannotBeCreatedIsToldInTheDialog) {
  Session session(realisticRun());
  expectRows(session, expectedScreen("screen-S"), "the summary screen");
  session.sendKeys("TTeiole/graafi.txt\r");
  ExpectedScreen told = expectedScreen("screen-S");
  putMenuBar(told, 5);
  putFrame(told, 11, 22, 19, 58, 0x0f, false);
  told.put(14, 24, U"Tiedosto (Enter=peruuta) :", 0x0f);
  told.put(15, 24, U"? eiole/graafi.txt", 0x0f);
  told.put(17, 24, U"Tiedostoa ei voi luoda!", 0x0f);
  expectRows(session, told, "the message in the dialog");
  session.sendKeys(" ");
  expectRows(session, summaryAgain(), "the summary after the message");
  quit(session);
  EXPECT_FALSE(session.fileExists("eiole"));
}

// Esc closes the menu with nothing printed, and the report comes back from
// its start: the box list from box 1.
TEST(Printing, EscPrintsNothingAndShowsTheReportAgainFromItsStart) {
  Session session(realisticRun());
  expectSteps(session, {{"", expectedScreen("screen-S"), "the summary screen"},
                        {"B\x1bOB", expectedScreen("screen-Bdown"), "the box list one box down"}});
  session.sendKeys("T");
  session.waitForText(19, "Esc =  unohda koko juttu");
  session.sendKeys("\x1b");
  expectRows(session, expectedScreen("screen-B"), "the box report from box 1");
  quit(session);
  EXPECT_TRUE(session.printJobs().empty());
  EXPECT_FALSE(session.fileExists("kuplo.prt"));
}

TEST(Printing, WithoutAWorkingLpTheJobIsAppendedToKuploPrtAndRow25SaysSoUntilTheNextKey) {
  for (Printer printer : {Printer::Missing, Printer::Failing}) {
    SCOPED_TRACE(printer == Printer::Missing ? "lp missing" : "lp failing");
    SessionOptions o = realisticRun(printer);
    const std::string before = printer == Printer::Failing ? "earlier job\r\n" : "";
    if (!before.empty()) o.files.emplace_back("kuplo.prt", before);
    Session session(o);
    expectRows(session, expectedScreen("screen-S"), "the summary screen");
    session.sendKeys("TA");
    session.waitForText(25, "kuplo.prt");
    const ScreenShot shown = session.screen();
    ExpectedScreen row25;
    row25.put(25, 1, U" ", 0x0f);
    row25.put(25, 2, repeat(U' ', 78), 0x4f);
    row25.put(25, 3, U"Tulostin ei ottanut tulostetta: se on lisätty tiedostoon kuplo.prt", 0x4f);
    row25.put(25, 80, U" ", 0x0f);
    expectRows(shown, row25, {25});
    EXPECT_TRUE(session.readFile("kuplo.prt") == before + expectedFile("print_A.bin"));
    // The key that clears the notice does what it does in the menu: one B
    // is the box report, and a key of no use there only clears it.
    if (printer == Printer::Failing) {
      session.sendKeys("B");
      expectRows(session, expectedScreen("screen-B"), "the box report after one B");
    } else {
      session.sendKeys(" ");
      expectRows(session, summaryAgain(), "the summary after the notice");
    }
    quit(session);
  }
}

// An lp that never takes its job: F10, Ctrl-C and SIGTERM still end the run
// at once, the job is kept in kuplo.prt, and lp is left to itself.
TEST(Printing, EndingsWhileLpHangsEndTheRunAndKeepTheJob) {
  const struct {
    const char* name;
    int signal;  // 0: the keys
    const char* keys;
  } ways[] = {{"F10", 0, "\x1b[21~"}, {"Ctrl-C", 0, "\x03"}, {"SIGTERM", SIGTERM, ""}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Session session(realisticRun(Printer::Hanging));
    expectRows(session, expectedScreen("screen-S"), "the summary screen");
    session.sendKeys("TA");
    std::optional<pid_t> lp;
    ASSERT_TRUE(
        session.waitFor([&](const ScreenShot&) { return (lp = session.hangingPrinter()).has_value(); }, "lp started"));
    if (way.signal)
      session.sendSignal(way.signal);
    else
      session.sendKeys(way.keys);
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore())) << "terminal modes not restored";
    EXPECT_TRUE(session.readFile("kuplo.prt") == expectedFile("print_A.bin")) << session.readFile("kuplo.prt").size();
    EXPECT_EQ(::kill(*lp, 0), 0) << "lp was not left to itself";
    ::kill(*lp, SIGKILL);
  }
}

// In the English face the notice on row 25 and the job kept in kuplo.prt are
// English; in a Finnish locale the job is the Finnish one, byte for byte.
TEST(Printing, TheLocaleChoosesTheLanguageOfTheJobAndOfItsNotice) {
  if (!faceLocalesMade()) GTEST_SKIP() << "an English or the Finnish locale is missing (scripts/deps.sh makes them)";
  for (const char* lang : {"en_GB.UTF-8", "fi_FI.UTF-8"}) {
    SCOPED_TRACE(lang);
    const bool english = std::string(lang).starts_with("en");
    SessionOptions o = realisticRun(Printer::Failing);
    o.environment = {std::string("LANG=") + lang};
    Session session(o);
    session.waitForText(9, "Meri Korppi Online");  // a box's name: the summary is up in either face
    session.sendKeys("TA");
    EXPECT_TRUE(session.waitForText(25, english
                                            ? "The printer did not take the job: it was added to kuplo.prt"
                                            : "Tulostin ei ottanut tulostetta: se on lisätty tiedostoon kuplo.prt"));
    const std::string job = session.readFile("kuplo.prt");
    if (english) {
      for (const char* line :
           {"DAY REPORT           ", "BOX REPORT           ", "MONTH REPORT         ",
            "Box                  Calls       Total time               Mk\r\n", "All calls:          1503 calls  "})
        EXPECT_NE(job.find(line), std::string::npos) << line;
    } else {
      EXPECT_TRUE(job == expectedFile("print_A.bin"));
    }
    session.sendKeys(" ");
    session.sendKeys("\x1b[21~");
    EXPECT_EQ(session.waitForExit(), 0);
  }
}

}  // namespace
}  // namespace kuplo::e2e
