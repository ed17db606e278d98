// How a run ends on a real terminal: F10 and the ending signals, a missing
// log, and no terminal at all.
#include <signal.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

const std::pair<std::string, std::string> kLog = {"TELIX.USE", "94-01-14 19:00:00 Connected\r\n"};

SessionOptions withLog() {
  SessionOptions o;
  o.files = {kLog};
  return o;
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kBrightWhiteOnBlack = repeated("0f", 80);

void expectClearedAndRestored(Session& session) {
  EXPECT_EQ(session.waitForExit(), 0);
  ASSERT_FALSE(session.screensBeforeRestore().empty()) << "the alternate screen was never left";
  const ScreenShot& last = session.screensBeforeRestore().back();
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(last.rowText(r), std::string(80, ' ')) << "row " << r << "\n" << last.dump();
    EXPECT_EQ(last.rowAttrs(r), kBrightWhiteOnBlack) << "row " << r;
  }
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore())) << "terminal modes not restored";
  // The cursor comes back for the shell.
  EXPECT_TRUE(session.screen().cursorVisible);
}

// F10 on the title screen, alone or after other keys (which do not hide it).
TEST(Ending, F10OnTheTitleScreenClearsTheScreenAndRestoresTheTerminal) {
  for (const char* keys : {"\x1b[21~", "x\x1bOA\x1b[21~"}) {
    SCOPED_TRACE(keys);
    Session session(withLog());
    ASSERT_TRUE(session.waitForText(25, "( F10 = lopetus )"));
    session.sendKeys(keys);
    expectClearedAndRestored(session);
  }
}

TEST(Ending, InterruptTerminateAndHangUpEndLikeF10) {
  struct {
    const char* name;
    int signal;  // 0: Ctrl-C typed on the terminal
  } cases[] = {{"Ctrl-C", 0}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(withLog());
    ASSERT_TRUE(session.waitForText(25, "( F10 = lopetus )"));
    if (c.signal)
      session.sendSignal(c.signal);
    else
      session.sendKeys("\x03");
    expectClearedAndRestored(session);
  }
}

// Where an ending meets the run over the realistic data set under "/O".
enum class Place { Dialog, LogReading, Menu };

// The realistic files; for the dialog a call to an unknown number comes
// first, for the reading the log's calls many times over, read slowly (about
// half a second).
std::vector<std::pair<std::string, std::string>> filesFor(Place place) {
  auto files = realisticFiles(place == Place::LogReading ? 100 : 1);
  if (place == Place::Dialog) {
    std::string& log = files.back().second;
    log.insert(log.find('\n') + 1,
               "93-02-03  00:05:00  Connected with : Uusi BBS, 28800\r\n"
               "93-02-03  00:05:00  Number #  : 90-1111111\r\n"
               "93-02-03  00:09:00  Elapsed time 0:04:00\r\n");
  }
  return files;
}

bool reached(Session& session, Place place) {
  switch (place) {
    case Place::Dialog: return session.waitForText(7, "Tunnistamaton puh.nro, valitse boxi");
    case Place::LogReading: return session.waitForText(22, "Luen logia.");
    case Place::Menu: return session.waitForText(25, " VALITSE TOIMINTO: ");
  }
  return false;
}

// Never reordered after an ending, and nothing but the box file and the history is rewritten.
void expectFilesConsistent(Session& session, Place place, std::map<std::string, std::string>& before) {
  EXPECT_EQ(session.readFile("kuplo.box"), before["kuplo.box"]);
  for (const char* name : {"kuplo.tar", "kuplo.ap", "kuplo.prn"}) EXPECT_EQ(session.readFile(name), before[name]);
  if (place == Place::Menu) {
    // The log was read to its end: trimmed, and the day's forecast kept.
    EXPECT_FALSE(session.fileExists("newuse"));
    EXPECT_LT(session.readFile("TELIX.USE").size(), before["TELIX.USE"].size());
    EXPECT_NE(session.readFile("kuplo.his"), before["kuplo.his"]);
  } else {
    // Ended before the log's end: the log untouched, what newuse had beside it.
    // Not EXPECT_EQ: a failure would diff megabytes.
    EXPECT_TRUE(session.readFile("TELIX.USE") == before["TELIX.USE"]) << "the log was changed";
    EXPECT_TRUE(session.fileExists("newuse"));
    EXPECT_LT(session.readFile("newuse").size(), before["TELIX.USE"].size());
    EXPECT_EQ(session.readFile("kuplo.his"), before["kuplo.his"]);
  }
}

TEST(Ending, EveryEndingInTheDialogWhileReadingAndInTheMenuKeepsTheFilesConsistent) {
  struct Way {
    const char* name;
    int signal;  // 0: the keys
    const char* keys;
  } ways[] = {{"F10", 0, "\x1b[21~"}, {"Ctrl-C", 0, "\x03"}, {"SIGTERM", SIGTERM, ""}, {"SIGHUP", SIGHUP, ""}};
  for (Place place : {Place::Dialog, Place::LogReading, Place::Menu}) {
    const auto files = filesFor(place);
    std::map<std::string, std::string> before(files.begin(), files.end());
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + " at place " + std::to_string(static_cast<int>(place)));
      SessionOptions o;
      o.args = {"/O"};
      o.files = files;
      o.slowReads = place == Place::LogReading;
      Session session(o);
      ASSERT_TRUE(reached(session, place));
      if (way.signal)
        session.sendSignal(way.signal);
      else
        session.sendKeys(way.keys);
      expectClearedAndRestored(session);
      expectFilesConsistent(session, place, before);
    }
  }
}

// A terminal window closed or a connection lost: the reads give end of file.
// With no SIGHUP (the terminal is not the run's controlling one) the run
// must still end as on SIGHUP, not spin on the reads.
TEST(Ending, AClosedTerminalEndsTheRunAsAHangUpDoes) {
  const struct {
    Place place;
    bool hangUpSignal;
  } cases[] = {{Place::Menu, true}, {Place::Menu, false}, {Place::Dialog, false}, {Place::LogReading, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hangUpSignal ? "with" : "without") + " SIGHUP at place " +
                 std::to_string(static_cast<int>(c.place)));
    const auto files = filesFor(c.place);
    std::map<std::string, std::string> before(files.begin(), files.end());
    SessionOptions o;
    o.args = {"/O"};
    o.files = files;
    o.slowReads = c.place == Place::LogReading;
    o.controllingTerminal = c.hangUpSignal;
    Session session(o);
    ASSERT_TRUE(reached(session, c.place));
    session.closeTerminal();
    EXPECT_EQ(session.waitForExit(), 0);
    expectFilesConsistent(session, c.place, before);
  }
}

TEST(Ending, CrashRestoresTheTerminalBeforeTheProcessDies) {
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGQUIT}) {
    SCOPED_TRACE(sig);
    Session session(withLog());
    ASSERT_TRUE(session.waitForText(25, "( F10 = lopetus )"));
    session.sendSignal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig);  // the crash itself is not hidden
    EXPECT_FALSE(session.screensBeforeRestore().empty()) << "the alternate screen was never left";
    EXPECT_TRUE(session.screen().cursorVisible);
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore())) << "terminal modes not restored";
  }
}

TEST(Ending, MissingLogIsReportedBeforeTheScreenIsSetUp) {
  struct {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
    int status = 0;
  } cases[] = {
      {{}, {}, "Tiedostoa TELIX.USE ei löydy"},
      {{"/file", "x.use"}, {kLog}, "Tiedostoa X.USE ei löydy"},
      // No name: a command line that cannot be run.
      {{"/FILE"}, {kLog}, "kuplo: /FILE ilman tiedoston nimeä: käyttölokin nimi tulee sen perään (/FILE nimi)", 2},
      {{"/FILE", "sub/telix.use"}, {{"sub/TELIX.USE", "x\r\n"}}, "Tiedostoa SUB/TELIX.USE ei löydy"},
      {{"/FILE", "./TELIX.USE"}, {kLog}, "Tiedostoa ./TELIX.USE ei löydy"},
      {{"/FILE", "*.USE"}, {kLog}, "Tiedostoa *.USE ei löydy"},
      {{"/FILE", "TELIX.US?"}, {kLog}, "Tiedostoa TELIX.US? ei löydy"},
      {{"/FILE", "sub"}, {{"sub/TELIX.USE", "x\r\n"}}, "sub on hakemisto eikä käyttöloki"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    SessionOptions o;
    o.args = c.args;
    o.files = c.files;
    Session session(o);
    EXPECT_EQ(session.waitForExit(), c.status);
    // Nothing but the line: the terminal was never touched.
    EXPECT_EQ(session.output(), c.message + "\r\n");
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore()));
  }
}

TEST(Ending, MissingLogUnderOptionOLeavesNewuseEmpty) {
  SessionOptions o;
  o.args = {"/o", "/FILE", "x.use"};
  o.files = {kLog, {"NEWUSE", "old lines\r\n"}};
  Session session(o);
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.output(), "Tiedostoa X.USE ei löydy\r\n");
  // The existing file of another letter case is the one truncated.
  EXPECT_TRUE(session.fileExists("NEWUSE"));
  EXPECT_FALSE(session.fileExists("newuse"));
  EXPECT_EQ(session.readFile("NEWUSE"), "");

  SessionOptions fresh;
  fresh.args = {"/O"};
  Session second(fresh);
  EXPECT_EQ(second.waitForExit(), 0);
  EXPECT_TRUE(second.fileExists("newuse"));
  EXPECT_EQ(second.readFile("newuse"), "");
}

TEST(Ending, LogIsFoundWhateverTheLetterCaseOnDisk) {
  SessionOptions o;
  o.args = {"/FILE", "my.log"};
  o.files = {{"My.Log", "x\r\n"}};
  Session session(o);
  ASSERT_TRUE(session.waitForText(25, "( F10 = lopetus )"));
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(Ending, WithoutATerminalOneLineOnStandardErrorAndStatusOne) {
  struct {
    const char* name;
    bool stdinTerminal, stdoutTerminal;
  } cases[] = {{"standard input", false, true}, {"standard output", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionOptions o = withLog();
    o.stdinTerminal = c.stdinTerminal;
    o.stdoutTerminal = c.stdoutTerminal;
    o.captureStderr = true;
    Session session(o);
    EXPECT_EQ(session.waitForExit(), 1);
    const std::string& err = session.stderrText();
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(session.output(), "");  // no screen drawn
    EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore()));
  }
}

TEST(Ending, UnknownTerminalIsReportedOnStandardError) {
  SessionOptions o = withLog();
  o.term = "no-such-terminal";
  o.captureStderr = true;
  Session session(o);
  EXPECT_EQ(session.waitForExit(), 1);
  EXPECT_EQ(session.stderrText().find('\n'), session.stderrText().size() - 1) << session.stderrText();
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesBefore()));
}

}  // namespace
}  // namespace kuplo::e2e
