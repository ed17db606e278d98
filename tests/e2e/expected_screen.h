// Expected screens for the end-to-end tests: whole rows of text and
// attributes, built by hand or loaded from a fixture, compared row by row.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "e2e/session.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {

// 25 x 80 rows of UTF-8 text and of two-hex-digit attributes.
struct ExpectedScreen {
  std::vector<std::u32string> text;
  std::vector<std::string> attrs;

  ExpectedScreen();
  // Writes `s` from (row, column) in attribute `attr`, as printAt would.
  void put(int row, int column, const std::u32string& s, unsigned attr);
  // Fills columns from..to of a row with `attr`, characters unchanged.
  void paint(int row, int from, int to, unsigned attr);
  std::string rowText(int row) const;
};

// name.txt and name.attr of a fixture's expected screens.
ExpectedScreen loadExpectedScreen(const std::string& pathWithoutExtension);

// Every row of `rows` (all 25 when empty) equal in text and attributes.
bool rowsMatch(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows = {});
// Waits until the rows match, then records a failure per differing row.
void expectRows(Session& session, const ExpectedScreen& expected, const std::string& what,
                const std::vector<int>& rows = {}, int timeoutMs = Session::kDeadlineMs);
void expectRows(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows = {});

// The regular files of a folder (not its sub-folders), as session files.
std::vector<std::pair<std::string, std::string>> filesOf(const std::string& folder);
using test::readWholeFile;

std::u32string repeat(char32_t ch, int n);
std::string utf8(const std::u32string& s);
// CP437 bytes as the terminal shows them.
std::u32string fromCp437(const std::string& bytes);

}  // namespace kuplo::e2e
