// Which command lines ask for a batch run, and which of them are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using Kind = BatchOptions::Kind;

// The cases mix the two spellings, "--report box" and "--report=all", and put the DOS option
// before or after the batch option, with its value apart or joined by "=". The flags move too:
// "--svg" may come before the report it belongs to.
TEST(BatchOptions, ReadsEachOptionInBothFormsWithTheDosFileOption) {
  struct {
    std::vector<std::string> args;
    Kind kind;
    const char* what;
    bool json, svg;
    // Stays 0 in every case but the two with "--holidays", which leave the text empty instead.
    int year;
  } cases[] = {
      {{"--report", "box"}, Kind::Report, "box", false, false, 0},
      {{"/FILE", "old.use", "--report=all"}, Kind::Report, "all", false, false, 0},
      {{"--svg", "--report", "graph"}, Kind::Report, "graph", false, true, 0},
      {{"--report", "month", "--svg"}, Kind::Report, "month", false, true, 0},
      {{"--export", "calls", "--json", "/file=x.use"}, Kind::Export, "calls", true, false, 0},
      {{"--export=months"}, Kind::Export, "months", false, false, 0},
      {{"--holidays", "2027"}, Kind::Holidays, "", false, false, 2027},
      {{"--holidays=1992"}, Kind::Holidays, "", false, false, 1992},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    // Must hold even where the first argument is not the batch option, as with "/FILE" or a
    // leading "--svg".
    EXPECT_TRUE(isBatchRun(c.args));
    const BatchOptions o = parseBatchOptions(c.args);
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.what, c.what);
    EXPECT_EQ(o.json, c.json);
    EXPECT_EQ(o.svg, c.svg);
    EXPECT_EQ(o.year, c.year);
  }
  // Option names match whole: "--reports" merely begins like "--report", and the DOS options alone
  // ask for no batch run.
  EXPECT_FALSE(isBatchRun({"/O", "/FILE", "x.use", "--reports"}));
}

TEST(BatchOptions, RefusesWhatCannotBeRunNamingTheOption) {
  struct {
    std::vector<std::string> args;
    // Text the error must contain, not always as typed: "/olog" is named as "/O" and "/delbox" as
    // "/DELBOX". Two batch options at once give a message that mentions "--holidays" though
    // neither is that one. The years 1991 and 2092 lie one step outside the accepted range.
    const char* named;
  } cases[] = {
      {{"--report", "box", "/O"}, "/O"},
      {{"--export", "calls", "/olog"}, "/O"},
      {{"--holidays", "2027", "/delbox"}, "/DELBOX"},
      {{"--report"}, "--report"},
      {{"--report", "boxes"}, "--report boxes"},
      {{"--export", "box"}, "--export box"},
      {{"--report", "box", "--export", "calls"}, "--holidays"},
      {{"--report", "box", "--json"}, "--json"},
      {{"--json"}, "--json"},
      {{"--report", "day", "--svg"}, "--svg"},
      {{"--export", "months", "--svg"}, "--svg"},
      {{"--holidays", "1991"}, "1992-2091"},
      {{"--holidays", "2092"}, "1992-2091"},
      {{"--holidays", "20x7"}, "--holidays 20x7"},
      {{"--svg=1"}, "tuntematon valitsin --svg=1"},
      {{"--export", "boxes", "--jsn"}, "tuntematon valitsin --jsn"},
      {{"--report", "box", "--frobnicate"}, "tuntematon valitsin --frobnicate"},
      {{"--holidays", "2026", "--json=x"}, "tuntematon valitsin --json=x"},
  };
  for (const auto& c : cases) {
    const BatchOptions o = parseBatchOptions(c.args);
    EXPECT_NE(o.error.find(c.named), std::string::npos) << c.args.back() << ": " << o.error;
    // Every refusal is a single line without a line break of its own.
    EXPECT_EQ(o.error.find('\n'), std::string::npos);
  }
}

// The PDF page is every report's; it is no table, no chart and no year.
TEST(BatchOptions, PdfGoesWithEveryReportAndNothingElse) {
  for (const char* report : {"box", "month", "day", "graph", "all"}) {
    // "--pdf" comes first here, so whether it fits can be settled only once the later "--report"
    // is known.
    const BatchOptions o = parseBatchOptions({"--pdf", "--report", report});
    EXPECT_EQ(o.error, "") << report;
    EXPECT_TRUE(o.pdf) << report;
  }
  // "--report month --svg" is accepted without "--pdf", so the last case refuses the pair.
  const std::vector<std::vector<std::string>> refused = {{"--pdf"},
                                                         {"--export", "calls", "--pdf"},
                                                         {"--holidays", "2027", "--pdf"},
                                                         {"--report", "month", "--svg", "--pdf"}};
  for (const auto& args : refused) {
    // A refused command line still counts as a batch run; the refusal comes from the parsing.
    EXPECT_TRUE(isBatchRun(args));
    EXPECT_NE(parseBatchOptions(args).error.find("--pdf"), std::string::npos) << args[0];
  }
  // "--pdf" takes no value, so with "=1" the whole argument is reported as an unknown option, like
  // "--svg=1".
  EXPECT_NE(parseBatchOptions({"--report", "box", "--pdf=1"}).error.find("tuntematon valitsin --pdf=1"),
            std::string::npos);
}

// The page is a report's, the graph's too; it is no table, no SVG and no PDF.
TEST(BatchOptions, HtmlGoesWithEveryReportAndNothingElse) {
  for (const char* report : {"box", "month", "day", "graph", "all"}) {
    const BatchOptions o = parseBatchOptions({"--report", report, "--html"});
    EXPECT_EQ(o.error, "") << report;
    EXPECT_TRUE(o.html) << report;
  }
  const std::vector<std::vector<std::string>> refused = {{"--html"},
                                                         {"--export", "boxes", "--html"},
                                                         {"--holidays", "2027", "--html"},
                                                         {"--report", "month", "--svg", "--html"},
                                                         {"--report", "all", "--pdf", "--html"}};
  for (const auto& args : refused) {
    EXPECT_TRUE(isBatchRun(args));
    EXPECT_NE(parseBatchOptions(args).error.find("--html käy vain"_cp437), std::string::npos) << args[0];
  }
}

}  // namespace
}  // namespace kuplo
