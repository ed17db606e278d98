// Expected screens for the end-to-end tests, in the tests' one text format
// (support/screen_rows.h): loaded from a fixture or built by hand, compared
// row by row with what the terminal shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "e2e/session.h"
#include "support/screen_rows.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {

using test::ExpectedScreen;

// A fixture's expected screen, name.txt.
ExpectedScreen loadExpectedScreen(const std::string& pathWithoutExtension);

test::Glyphs glyphsOf(const ScreenShot& shown);
// Every row of `rows` (all of them when empty) equal in text and attributes.
bool rowsMatch(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows = {});
// Waits until the rows match, then records a failure that shows the differing rows.
void expectRows(Session& session, const ExpectedScreen& expected, const std::string& what,
                const std::vector<int>& rows = {}, int timeoutMs = Session::kDeadlineMs);
void expectRows(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows = {});

// Keys to send (none for the first screen), then the screen that must follow.
struct Step {
  std::string keys;
  ExpectedScreen screen;
  std::string what;
  std::vector<int> rows = {};  // those compared; all when empty
};
void expectSteps(Session& session, const std::vector<Step>& steps);

// The regular files of a folder (not its sub-folders), as session files.
std::vector<std::pair<std::string, std::string>> filesOf(const std::string& folder);
// The realistic fixture's files without its last box (Pöllö BBS): the box's
// first call opens the unknown-number dialog, and the box made there takes
// the same place in the table, so every report is the fixture's own.
std::vector<std::pair<std::string, std::string>> fixtureWithoutItsLastBox(const std::string& folder);
using test::readWholeFile;

std::u32string repeat(char32_t ch, int n);
std::string utf8(const std::u32string& s);
// CP437 bytes as the terminal shows them.
std::u32string fromCp437(const std::string& bytes);

}  // namespace kuplo::e2e
