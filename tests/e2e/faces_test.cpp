// One whole run in each face on a real terminal: the unknown-number dialog
// over the title screen with a new box, the summary, every report, the menu
// bar's items, the print menu, the graph file's dialog and F10, screen by
// screen. The English and Swedish faces have expected screens of their own;
// the Finnish one is the fixture's, as it was before there was another face.
// The same keys in every face give screens, a print job and a graph file that
// agree cell for cell in all that does not depend on the language.
#include <signal.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/face_cells.h"
#include "e2e/session.h"
#include "platform/cp437_literal.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";
const std::string kSeparator = "-------------------------------------------\r\n";
const std::string kLastBox = "Pöllö BBS\r\nPaikallispuhelu\r\n734 7280\r\n"_cp437;

struct Face {
  const char* locale;
  std::string expected;  // the folder of its expected screens and graph file
  const char* catalog;   // po/<catalog>.po; none for the Finnish face
  const char* yes;       // the letter its questions show for yes
};

const Face kEnglish = {"en_GB.UTF-8", kFixture + "/expected/en/", "en", "y"};
const Face kFinnish = {"fi_FI.UTF-8", kFixture + "/expected/", nullptr, "k"};
const Face kSwedish = {"sv_FI.UTF-8", kFixture + "/expected/sv/", "sv", "j"};

// What a walk showed, each screen once it was whole (it matched its expected
// screen), and what it left behind.
struct Walk {
  std::vector<std::pair<std::string, ScreenShot>> screens;
  std::string printJob, graphFile;
};

SessionOptions withoutTheLastBox(const Face& face) {
  SessionOptions o;
  o.files = fixtureWithoutItsLastBox(kFixture);
  o.environment = {std::string("LANG=") + face.locale};
  return o;
}

// Without the locale itself the run would fall back to the C locale and draw
// ASCII shapes: a missing locale is said as such.
void expectLocale(const Face& face) {
  EXPECT_TRUE(localeMade(face.locale)) << "the locale " << face.locale << " is missing: scripts/deps.sh makes it";
}

Walk walk(const Face& face) {
  expectLocale(face);
  const auto screen = [&](const std::string& name) { return loadExpectedScreen(face.expected + name); };
  const ExpectedScreen day = screen("walk-day");
  Session session(withoutTheLastBox(face));
  Walk shown;
  const auto steps = [&](const std::vector<Step>& list) {
    for (const Step& step : list) {
      session.sendKeys(step.keys);
      expectRows(session, step.screen, step.what, step.rows);
      shown.screens.emplace_back(step.what, session.screen());
    }
  };
  steps({{"", screen("walk-dialog"), "the unknown-number dialog over the title screen"},
         {"\r", screen("walk-name-form"), "the name form with its suggestion"},
         {"Pöllö BBS", screen("walk-typed-name"), "the typed name"},
         {"\r", screen("walk-chooser"), "the tariff chooser"},
         {"\r", screen("walk-refusal"), "the refused new tariff group"},
         {"x", screen("walk-chooser"), "the tariff chooser again"},
         {"\x1bOB\r", screen("screen-S"), "the summary screen"},
         {"K", screen("screen-K"), "the month report"},
         {"B", screen("screen-B"), "the box report"},
         {"\x1bOB", screen("screen-Bdown"), "the box report one box down"},
         {"G", screen("screen-G"), "the graph"},
         {"P", day, "the day report"}});
  // Right from the day report's item through every item of the bar.
  const ExpectedScreen bars = screen("walk-bars");
  for (int item : {4, 5, 6, 1, 2, 3}) {
    ExpectedScreen expected = day;
    expected.chars[24] = bars.chars.at(static_cast<std::size_t>(item - 1));
    expected.attrs[24] = bars.attrs.at(static_cast<std::size_t>(item - 1));
    steps({{"\x1bOC", expected, "the menu bar with item " + std::to_string(item), {25}}});
  }
  steps({{"T", screen("walk-print-menu"), "the print menu"},
         {"K", day, "the day report after printing"},
         {"TT", screen("walk-file-dialog"), "the graph file's dialog"},
         {"graph.txt\r", day, "the day report after the graph file"},
         {"TTgraph.txt\r", screen("walk-file-exists"), "the question about the old file"},
         {face.yes, day, "the day report after the file was replaced"}});
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  shown.graphFile = session.readFile("graph.txt");
  EXPECT_TRUE(shown.graphFile == readWholeFile(face.expected + "graph.txt")) << shown.graphFile;
  EXPECT_TRUE(session.readFile("kuplo.box").ends_with(kSeparator + kLastBox + kSeparator))
      << session.readFile("kuplo.box");
  const auto jobs = session.printJobs();
  EXPECT_EQ(jobs.size(), 1u);
  if (!jobs.empty()) shown.printJob = jobs.front();
  return shown;
}

// The words of the Finnish texts and of the translations of `catalogs`.
std::set<std::u32string> wordsOf(const std::vector<const char*>& catalogs, bool finnish = true) {
  const std::string po = std::string(KUPLO_SOURCE_DIR) + "/po/";
  std::set<std::u32string> words;
  if (finnish) words = catalogWords(po + "kuplo.pot", false);
  for (const char* catalog : catalogs) words.merge(catalogWords(po + catalog + ".po", true));
  return words;
}

// Each screen of `other`'s walk against the same screen of `base`'s, where the
// words of `base`'s face are `words.finnish`.
void expectTheSameCells(const Walk& base, const Walk& other, const FaceWords& words, const std::string& which) {
  ASSERT_EQ(other.screens.size(), base.screens.size());
  for (std::size_t k = 0; k < base.screens.size(); ++k) {
    const auto& [what, shot] = base.screens[k];
    const auto differences = faceDifferences(glyphsOf(shot), glyphsOf(other.screens[k].second), words);
    std::string all;
    for (const std::string& d : differences) all += "  " + d + "\n";
    EXPECT_TRUE(differences.empty()) << which << ", " << what << ":\n"
                                     << all << shot.dump() << other.screens[k].second.dump();
  }
  for (const auto& [what, a, b, columns] : {std::tuple{"the print job", base.printJob, other.printJob, false},
                                            std::tuple{"the graph file", base.graphFile, other.graphFile, true}}) {
    std::string all;
    for (const std::string& d : textFaceDifferences(a, b, words, columns)) all += "  " + d + "\n";
    EXPECT_EQ(all, "") << which << ", " << what;
  }
}

TEST(Faces, WholeRunInEnglish) { walk(kEnglish); }

TEST(Faces, WholeRunInFinnishIsAsItWas) { walk(kFinnish); }

TEST(Faces, WholeRunInSwedish) { walk(kSwedish); }

// The same keys in the three faces: each pair of screens agrees in its
// colours, frames, figures and data, no Finnish word is left in another face
// and no English one in the Swedish face.
TEST(Faces, EveryFaceShowsTheFinnishFacesCells) {
  const Walk finnish = walk(kFinnish), english = walk(kEnglish), swedish = walk(kSwedish);
  const auto data = dataWords(filesOf(kFixture));
  expectTheSameCells(finnish, english, {wordsOf({}), wordsOf({"en"}, false), data}, "fi/en");
  expectTheSameCells(finnish, swedish, {wordsOf({}), wordsOf({"sv"}, false), data}, "fi/sv");
  expectTheSameCells(english, swedish, {wordsOf({"en"}), wordsOf({"sv"}, false), data}, "en/sv");
}

// The graph file's question takes the face's own letters for yes and no and
// the Finnish face's k and e alike; no asks for another name.
TEST(Faces, TheOldFilesQuestionTakesTheFacesLettersAndTheFinnishOnes) {
  for (const auto& [face, no, yes] : {std::tuple{kEnglish, "n", "k"}, std::tuple{kSwedish, "e", "k"},
                                      std::tuple{kEnglish, "e", "y"}, std::tuple{kSwedish, "n", "j"}}) {
    SCOPED_TRACE(std::string(face.locale) + " " + no + " " + yes);
    expectLocale(face);
    const auto screen = [&](const std::string& name) { return loadExpectedScreen(face.expected + name); };
    SessionOptions o;
    o.files = filesOf(kFixture);
    o.environment = {std::string("LANG=") + face.locale};
    Session session(o);
    const ExpectedScreen day = screen("walk-day");
    expectSteps(session, {{"", screen("screen-S"), "the summary screen"},
                          {"P", day, "the day report"},
                          {"TTgraph.txt\r", day, "the day report after the graph file"},
                          {"TTgraph.txt\r", screen("walk-file-exists"), "the question about the old file"},
                          {no, screen("walk-file-dialog"), "the name asked again"},
                          {"\r", day, "the day report after the dialog was cancelled"},
                          {"TTgraph.txt\r", screen("walk-file-exists"), "the question again"},
                          {yes, day, "the day report after the file was replaced"}});
    session.sendKeys("\x1b[21~");
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_TRUE(session.readFile("graph.txt") == readWholeFile(face.expected + "graph.txt"));
  }
}

// The printing picture stands while lp has the job (an lp that never ends
// here), with its words in English inside the picture's frame.
TEST(Faces, PrintingPictureInEnglish) {
  SessionOptions o;
  o.files = filesOf(kFixture);
  o.printer = Printer::Hanging;
  o.environment = {std::string("LANG=") + kEnglish.locale};
  Session session(o);
  ASSERT_TRUE(session.waitForText(25, "CHOOSE AN ACTION:"));
  session.sendKeys("TK");
  ExpectedScreen picture = test::parseScreen(R"(
╔══════════════════════════════════════╗|
║    ┌───────┐     ┌──────────────────┐║|
║    │:≡≡≡≡≡:│     │                  │║|
║ ┌─▄▄▄▄▄▄▄▄▄▄▄─┐▄ │ Printing,        │║|
║ ├───────────∙─┤  │   please         │║|
║ └─▬─────────▬─┘  │     wait...      │║|
║                  └──────────────────┘║|
╚══════════════════════════════════════╝|
)",
                                             {{0, 0x20}});
  picture.top = 10;
  picture.left = 21;
  expectRows(session, picture, "the printing picture");
  std::optional<pid_t> lp;
  ASSERT_TRUE(
      session.waitFor([&](const ScreenShot&) { return (lp = session.hangingPrinter()).has_value(); }, "lp started"));
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  ::kill(*lp, SIGKILL);
}

}  // namespace
}  // namespace kuplo::e2e
