// The command line and the start of the run.
#include "frame/command_line.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "run/run_sequence.h"
#include "support/memory_platform.h"
#include "support/world.h"

namespace kuplo {
namespace {

// Arguments are joined into one upper-case line, from which the options and the log's name are
// read; the later tests follow a run from there to its title screen or to the message that ends
// it. Each run gets a World of its own, with a directory to hold the files and a platform that
// keeps what the program printed and presented. In these runs a missing log ends with status 0 in
// front of the user but 1 in a batch run, the lack of a terminal gives 1, and a command line that
// cannot be run gives 2.
TEST(CommandLine, OptionsAnywhereInAnyCase) {
  struct {
    std::vector<std::string> args;
    bool optionO;
    const char* log;
    bool delbox;
  } cases[] = {
      {{}, false, "TELIX.USE", false},
      {{"/o"}, true, "TELIX.USE", false},
      {{"/Olog"}, true, "TELIX.USE", false},
      {{"/FILE=MY.USE"}, false, "MY.USE", false},
      {{"/FILE", "MY.USE"}, false, "MY.USE", false},
      {{"/FILEMY.USE"}, false, "Y.USE", false},
      {{"/FILE", "my.use", "/O"}, true, "MY.USE", false},
      {{"  /delbox"}, false, "TELIX.USE", true},
      {{"/FILE"}, false, "", false},
  };
  // The one character after /FILE is dropped whatever it is: "=", the blank that joins two
  // arguments, or a letter, so /FILEMY.USE gives Y.USE. The name ends at the next blank, which
  // keeps the /O of "/FILE my.use /O" out of it.
  for (const auto& c : cases) {
    const std::string line = commandLineOf(c.args);
    EXPECT_EQ(hasOption(line, "/O"), c.optionO) << line;
    EXPECT_EQ(logFileNameOf(line), c.log) << line;
    EXPECT_EQ(hasOption(line, "/DELBOX"), c.delbox) << line;
  }
  EXPECT_EQ(commandLineOf({"  /file", "x.use"}), "/FILE X.USE");
}

using test::World;

TEST(RunSequence, MissingLogIsReportedBeforeTheScreen) {
  struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"/FILE", "X.USE"}, "Tiedostoa X.USE ei löydy\n"_cp437},
      {{"/FILE", "sub/telix.use"}, "Tiedostoa SUB/TELIX.USE ei löydy\n"_cp437},
      {{"/FILE", "*.USE"}, "Tiedostoa *.USE ei löydy\n"_cp437},
      {{}, "Tiedostoa TELIX.USE ei löydy\n"_cp437},
  };
  for (const auto& c : cases) {
    World w;
    // One letter short of TELIX.USE: the start of a name must not pass for the name.
    w.dir.write("TELIX.US", "");
    w.dir.write("*.USE", "");  // a wildcard name never passes, even when it exists literally
    EXPECT_EQ(runProgram(w.st, c.args), 0);
    EXPECT_EQ(w.pf.out, c.message);
    EXPECT_FALSE(w.pf.screenStarted);
    // screenStarted is false again once a screen has been restored, so it is this count that shows
    // nothing was drawn.
    EXPECT_EQ(w.pf.presents, 0);
  }
}

// "/FILE" with nothing after it names no log: the command line cannot be run.
TEST(RunSequence, FileOptionWithoutANameIsRefused) {
  // The first element spells out its type because the nested braces after it give the compiler
  // nothing to deduce one from. In the last case the empty argument counts as no name, and
  // --export is not taken for one.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"/FILE"},
                                               {"/file="},
                                               {"/O", "/FILE"},
                                               {"--report", "box", "/FILE"},
                                               {"/FILE", "", "--export", "boxes"}}) {
    SCOPED_TRACE(args[0] + " " + args.back());
    World w;
    // With a readable log in place, status 2 can come from the command line alone.
    w.fixture("realistic-1");
    EXPECT_EQ(runProgram(w.st, args), 2);
    EXPECT_EQ(cp437ToUtf8(w.pf.err),
              "kuplo: /FILE ilman tiedoston nimeä: käyttölokin nimi tulee sen perään (/FILE nimi)\n");
    EXPECT_EQ(w.pf.out + w.pf.outBytes, "");
    EXPECT_FALSE(w.pf.screenStarted);
  }
}

// A directory or a FIFO under the log's name is said to be what it is, on the
// screen's side as a missing log is, and in a batch run on standard error.
TEST(RunSequence, WhatStandsUnderTheLogsNameIsNamed) {
  const struct {
    bool directory;
    const char* message;
  } cases[] = {{true, "TELIX.USE on hakemisto eikä käyttöloki\n"},
               {false,
                "TELIX.USE ei ole tavallinen tiedosto (vaan laite, FIFO tai pistoke), sitä ei lueta "
                "käyttölokina\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    for (const bool batch : {false, true}) {
      World w;
      w.fixture("realistic-1");
      std::filesystem::remove(w.dir.file("TELIX.USE"));
      // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test
      // instead of failing it; what the name stands for has to be found out first.
      if (c.directory)
        std::filesystem::create_directory(w.dir.file("TELIX.USE"));
      else
        ASSERT_EQ(::mkfifo(w.dir.file("TELIX.USE").c_str(), 0600), 0);
      // The same sentence goes two ways: with the "kuplo: " prefix and status 1 in a batch run,
      // bare and with status 0 otherwise.
      if (batch) {
        EXPECT_EQ(runProgram(w.st, {"--report", "box"}), 1);
        EXPECT_EQ(cp437ToUtf8(w.pf.err), std::string("kuplo: ") + c.message);
      } else {
        EXPECT_EQ(runProgram(w.st, {}), 0);
        EXPECT_EQ(cp437ToUtf8(w.pf.out), c.message);
      }
    }
  }
}

// The log's name as the system gave it (UTF-8, or any bytes), where CP437
// has no letter for a character of it.
TEST(RunSequence, ALogNameOfACharacterCp437LacksIsLookedUpAsGiven) {
  // In CP437 the name €uro.use turns into ?uro.use. The last case puts a file of just that name on
  // the disk: it must stay unopened, since the user asked for another one. The second case shows
  // that ASCII letters still match in either case when the name is looked up as given.
  struct {
    std::string onDisk, given;
    int status;
    const char* told;  // on standard error ("": the table was written)
  } cases[] = {
      {"€uro.use", "€uro.use", 0, ""},
      {"€uro.use", "€URO.USE", 0, ""},
      {"x\xE4.use", "x\xE4.use", 0, ""},  // a Latin-1 name on disk
      {"€uro.use", "€ur.use", 1,
       "kuplo: Tiedostoa ?UR.USE ei löydy (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)\n"},
      {"€uro.use", "€*.use", 1,
       "kuplo: Tiedostoa ?*.USE ei löydy (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)\n"},
      {"?uro.use", "€uro.use", 1,
       "kuplo: Tiedostoa ?URO.USE ei löydy (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    World w;
    w.fixture("realistic-1");
    // The fixture's TELIX.USE stays beside the copy, so falling back to the default log would show
    // as status 0 in the cases that expect 1.
    w.dir.write(c.onDisk, w.dir.read("TELIX.USE"));
    const std::vector<std::string> given = {"--export", "boxes", "/FILE", c.given};
    std::vector<std::string> args;
    // The program gets both forms: the CP437 arguments, where a character may already have become
    // "?", and the untouched ones for the lookup.
    for (const std::string& arg : given) args.push_back(utf8ToCp437(arg));
    EXPECT_EQ(runProgram(w.st, args, given), c.status);
    EXPECT_EQ(cp437ToUtf8(w.pf.err), c.told);
    EXPECT_EQ(w.pf.outBytes.empty(), c.status != 0);
  }
}

TEST(RunSequence, OptionOCreatesNewuseEvenWhenTheLogIsMissing) {
  World w;
  w.dir.write("NEWUSE", "old content");
  // The new log is created before the old one is looked for, so it is there although the run ends
  // with the missing-log message.
  EXPECT_EQ(runProgram(w.st, {"/o", "/file", "none.use"}), 0);
  EXPECT_TRUE(w.dir.exists("NEWUSE"));
  EXPECT_EQ(w.dir.read("NEWUSE"), "");  // the existing one was the one truncated
  EXPECT_FALSE(w.dir.exists("newuse"));
}

TEST(RunSequence, NotATerminalEndsWithStatusOne) {
  World w;
  // The log exists, so the status comes from the missing terminal and not from a missing file.
  w.dir.write("telix.use", "");
  w.pf.isTerminal = false;
  EXPECT_EQ(runProgram(w.st, {}), 1);
  EXPECT_EQ(w.pf.err.find('\n'), w.pf.err.size() - 1);  // one line
  EXPECT_EQ(w.pf.presents, 0);
}

// Periods are two months long and open on an odd month: April belongs to the one that starts in 3,
// January to 1, December to 11. The year is cut to two digits, so 2026 gives "26".
TEST(RunSequence, TodayAndTheBillingPeriod) {
  struct {
    LocalDate date;
    const char* today;
    int month, first;
  } cases[] = {{{1995, 4, 17}, "95-04-17", 4, 3},
               {{1995, 1, 2}, "95-01-02", 1, 1},
               {{1995, 12, 31}, "95-12-31", 12, 11},
               {{2026, 12, 23}, "26-12-23", 12, 11}};
  for (const auto& c : cases) {
    World w;
    w.dir.write("Telix.Use", "");
    w.pf.date = c.date;
    // Queued before the run, so the title screen finds its key waiting and the program ends there.
    w.pf.pushKey(keys::F10);
    EXPECT_EQ(runProgram(w.st, {}), 0);
    EXPECT_EQ(w.st.today, c.today);
    EXPECT_EQ(w.st.currentMonth, c.month);
    EXPECT_EQ(w.st.periodFirstMonth, c.first);
    // The spelling found on the disk is kept, not the upper-case name that was looked for.
    EXPECT_EQ(w.st.logFileOnDisk, "Telix.Use");
  }
}

TEST(RunSequence, F10OnTheTitleScreenClearsToBrightWhiteOnBlack) {
  World w;
  w.dir.write("TELIX.USE", "");
  w.pf.pushKey(keys::F10);
  EXPECT_EQ(runProgram(w.st, {}), 0);
  for (const Cell& c : w.pf.lastPresented) EXPECT_EQ(c, (Cell{' ', 0x0F}));
  EXPECT_FALSE(w.pf.screenStarted);  // the terminal was restored
  EXPECT_EQ(w.pf.err, "");
  // Leaving from the title screen must not create a box file.
  EXPECT_FALSE(w.dir.exists("kuplo.box"));
}

}  // namespace
}  // namespace kuplo
