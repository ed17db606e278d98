// The screen on terminals of 80 x 25 and larger: drawn at the top left with
// its bottom-right cell, and every cell outside it blank, through a whole run,
// the printing picture and resizes.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/expected_screen.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";

struct Size {
  int rows, columns;
};

// Exactly the screen, one way larger each, and two larger both ways.
const Size kSizes[] = {{25, 80}, {25, 120}, {30, 80}, {30, 100}, {60, 200}};

ExpectedScreen expectedScreen(const std::string& name) { return loadExpectedScreen(kFixture + "/expected/" + name); }

// The first cell outside the screen that is not a blank in white on black.
std::optional<std::pair<int, int>> litOutside(const ScreenShot& s) {
  for (int r = 1; r <= s.rows(); ++r)
    for (int c = r > 25 ? 1 : 81; c <= s.columns(); ++c)
      if (s.at(r, c).ch != U' ' || s.at(r, c).attr != 0x07) return std::pair{r, c};
  return std::nullopt;
}

bool blankOutside(const ScreenShot& s) { return !litOutside(s); }

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Waits for the program's answer to what came after `since` bytes of output:
// the whole screen, inside as `expected` and blank outside, once the
// terminal has been quiet a while (a cell spilled late would come after the
// screen looked whole); then says what differs.
void expectScreen(Session& session, const Size& size, const ExpectedScreen& expected, const std::string& what,
                  std::size_t since) {
  constexpr std::int64_t kQuietMs = 60;
  std::size_t seen = session.output().size();
  std::int64_t seenAt = nowMs();
  const auto whole = [&](const ScreenShot& s) {
    if (session.output().size() != seen) {
      seen = session.output().size();
      seenAt = nowMs();
    }
    return seen > since && nowMs() - seenAt >= kQuietMs && s.rows() == size.rows && s.columns() == size.columns &&
           rowsMatch(s, expected) && blankOutside(s);
  };
  if (session.waitFor(whole, what + " on " + std::to_string(size.columns) + " x " + std::to_string(size.rows))) return;
  const ScreenShot s = session.screen();
  expectRows(s, expected);
  if (const auto lit = litOutside(s))
    ADD_FAILURE() << "row " << lit->first << " column " << lit->second
                  << " outside the screen: " << s.rowText(lit->first, lit->second, s.columns());
}

// Keys, then the whole screen that must follow.
void keysThen(Session& session, const std::string& keys, const Size& size, const ExpectedScreen& expected,
              const std::string& what) {
  const std::size_t since = session.output().size();
  session.sendKeys(keys);
  expectScreen(session, size, expected, what, since);
}

// The terminal resized to `size`, then the whole screen drawn again.
void resizeThen(Session& session, const Size& size, const ExpectedScreen& expected, const std::string& what) {
  const std::size_t since = session.output().size();
  session.resize(size.rows, size.columns);
  expectScreen(session, size, expected, what, since);
}

void PrintTo(const Size& size, std::ostream* out) { *out << size.columns << " x " << size.rows; }

class TerminalSize : public ::testing::TestWithParam<Size> {};

SessionOptions withoutTheLastBox(const Size& size) {
  SessionOptions o;
  o.files = fixtureWithoutItsLastBox(kFixture);
  o.rows = size.rows;
  o.columns = size.columns;
  return o;
}

// Each key of the walk adds another copy of a spilled cell, so the cells
// outside are looked at after every one.
TEST_P(TerminalSize, WholeRunKeepsEveryCellOutsideTheScreenBlank) {
  const Size size = GetParam();
  Session session(withoutTheLastBox(size));
  const ExpectedScreen day = expectedScreen("walk-day");
  const std::vector<Step> steps = {
      {"", expectedScreen("walk-dialog"), "the unknown-number dialog over the title screen"},
      {"\r", expectedScreen("walk-name-form"), "the name form"},
      {"Pöllö BBS", expectedScreen("walk-typed-name"), "the typed name"},
      {"\r", expectedScreen("walk-chooser"), "the tariff chooser"},
      {"\r", expectedScreen("walk-refusal"), "the refused new tariff group"},
      {"x", expectedScreen("walk-chooser"), "the tariff chooser again"},
      {"\x1bOB\r", expectedScreen("screen-S"), "the summary screen"},
      {"K", expectedScreen("screen-K"), "the month report"},
      {"B", expectedScreen("screen-B"), "the box report"},
      {"\x1bOB", expectedScreen("screen-Bdown"), "the box report one box down"},
      {"G", expectedScreen("screen-G"), "the graph"},
      {"P", day, "the day report"},
      {"T", expectedScreen("walk-print-menu"), "the print menu"},
      {"K", day, "the day report after printing"},
      {"TT", expectedScreen("walk-file-dialog"), "the graph file's dialog"},
      {"graph.txt\r", day, "the day report after the graph file"},
      {"TTgraph.txt\r", expectedScreen("walk-file-exists"), "the question about the old file"},
      {"k", day, "the day report after the file was replaced"}};
  for (const Step& step : steps) keysThen(session, step.keys, size, step.screen, step.what);

  const Size larger{size.rows + 5, size.columns + 20};
  resizeThen(session, larger, day, "the day report grown");
  session.resize(24, 79);
  ExpectedScreen notice(24, 79, 0x07);
  notice.put(1, 1, U"Pääte on 79 x 24, KUPLO tarvitsee vähintään 80 x 25", 0x0f);
  session.waitFor([&](const ScreenShot& s) { return s.rows() == 24 && test::sameCells(glyphsOf(s), notice); },
                  "the notice of a terminal too small");
  resizeThen(session, size, day, "the day report after the terminal was too small");
  keysThen(session, "K", size, expectedScreen("screen-K"), "the month report after the resizes");
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.printJobs().size(), 1u);
}

// The printing picture stands while lp has the job; a resize under it draws
// it again, and nothing beside it.
TEST_P(TerminalSize, PrintingPictureKeepsEveryCellOutsideTheScreenBlank) {
  const Size size = GetParam();
  SessionOptions o;
  o.files = filesOf(kFixture);
  o.printer = Printer::Hanging;
  o.rows = size.rows;
  o.columns = size.columns;
  Session session(o);
  keysThen(session, "", size, expectedScreen("screen-S"), "the summary screen");
  ExpectedScreen picture = test::parseScreen(R"(
╔══════════════════════════════════════╗|
║    ┌───────┐     ┌──────────────────┐║|
║    │:≡≡≡≡≡:│     │                  │║|
║ ┌─▄▄▄▄▄▄▄▄▄▄▄─┐▄ │ Odota            │║|
║ ├───────────∙─┤  │   hetki,         │║|
║ └─▬─────────▬─┘  │     tulostan     │║|
║                  └──────────────────┘║|
╚══════════════════════════════════════╝|
)",
                                             {{0, 0x20}});
  picture.top = 10;
  picture.left = 21;
  keysThen(session, "TK", size, picture, "the printing picture");
  std::optional<pid_t> lp;
  ASSERT_TRUE(
      session.waitFor([&](const ScreenShot&) { return (lp = session.hangingPrinter()).has_value(); }, "lp started"));
  const Size larger{size.rows + 5, size.columns + 20};
  resizeThen(session, larger, picture, "the printing picture grown");
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
  ::kill(*lp, SIGKILL);
}

std::string sizeName(const ::testing::TestParamInfo<Size>& size) {
  return std::to_string(size.param.columns) + "x" + std::to_string(size.param.rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalSize, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
}  // namespace kuplo::e2e
