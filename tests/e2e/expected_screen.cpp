// Loading and comparing expected screens.
#include "e2e/expected_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"

namespace fs = std::filesystem;

namespace kuplo::e2e {

ExpectedScreen loadExpectedScreen(const std::string& pathWithoutExtension) {
  return test::loadScreen(pathWithoutExtension + ".txt");
}

// Terminal rows and columns count from 1 and the grid's from 0, so the cell at (1, 1) goes to
// rows[0][0].
test::Glyphs glyphsOf(const ScreenShot& shown) {
  test::Glyphs rows(static_cast<std::size_t>(shown.rows()),
                    std::vector<test::Glyph>(static_cast<std::size_t>(shown.columns())));
  for (int r = 1; r <= shown.rows(); ++r)
    for (int c = 1; c <= shown.columns(); ++c) rows[r - 1][c - 1] = {shown.at(r, c).ch, shown.at(r, c).attr};
  return rows;
}

bool rowsMatch(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows) {
  // The size test stands first, so a terminal under 25 rows or 80 columns is no match before a
  // cell is compared.
  return shown.rows() >= 25 && shown.columns() >= 80 && test::sameCells(glyphsOf(shown), expected, rows);
}

void expectRows(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows) {
  EXPECT_TRUE(test::screenMatches(glyphsOf(shown), expected, rows));
}

void expectRows(Session& session, const ExpectedScreen& expected, const std::string& what, const std::vector<int>& rows,
                int timeoutMs) {
  if (session.waitFor([&](const ScreenShot& s) { return rowsMatch(s, expected, rows); }, what, timeoutMs)) return;
  // The timeout is not asserted itself: the screen is compared once more, and that comparison
  // records the failure with the rows that differ.
  expectRows(session.screen(), expected, rows);
}

void expectSteps(Session& session, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    // Keys go out only after the wait for the previous step's screen has ended. A failed step does
    // not stop the later ones.
    if (!step.keys.empty()) session.sendKeys(step.keys);
    expectRows(session, step.screen, step.what, step.rows);
  }
}

std::vector<std::pair<std::string, std::string>> filesOf(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      files.emplace_back(entry.path().filename().string(), readWholeFile(entry.path().string()));
  return files;
}

std::vector<std::pair<std::string, std::string>> fixtureWithoutItsLastBox(const std::string& folder) {
  const std::string separator = "-------------------------------------------\r\n";
  const std::string lastBox = "Pöllö BBS\r\nPaikallispuhelu\r\n734 7280\r\n"_cp437;
  std::vector<std::pair<std::string, std::string>> files = filesOf(folder);
  for (auto& [name, bytes] : files) {
    if (name != "kuplo.box") continue;
    // The bytes are CP437, where ö is one byte and not UTF-8's two, so the text sought must be
    // CP437 too. The separator after the box is erased with it; without a match the bytes stay as
    // they are.
    const std::size_t at = bytes.find(lastBox);
    if (at != std::string::npos) bytes.erase(at, lastBox.size() + separator.size());
  }
  return files;
}

std::u32string repeat(char32_t ch, int n) { return std::u32string(static_cast<std::size_t>(n), ch); }

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += encodeUtf8(c);
  return out;
}

std::u32string fromCp437(const std::string& bytes) {
  std::u32string out;
  // The unsigned loop variable keeps bytes from 0x80 up positive for the look-up.
  for (unsigned char b : bytes) out += b == 0 ? U' ' : cp437ToUnicode(b);
  return out;
}

}  // namespace kuplo::e2e
