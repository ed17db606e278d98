// Building, loading and comparing expected screens.
#include "e2e/expected_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"

namespace fs = std::filesystem;

namespace kuplo::e2e {
namespace {

std::string hex(unsigned attr) {
  char two[3];
  std::snprintf(two, sizeof two, "%02x", attr & 0xFF);
  return two;
}

std::vector<std::string> linesOf(const std::string& path) {
  std::istringstream in(readWholeFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t ch = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) ch = ch << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += ch;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<int> allRows(const std::vector<int>& rows) {
  if (!rows.empty()) return rows;
  std::vector<int> all;
  for (int r = 1; r <= 25; ++r) all.push_back(r);
  return all;
}

}  // namespace

ExpectedScreen::ExpectedScreen() : text(25, repeat(U' ', 80)), attrs(25, std::string(160, '0')) {}

void ExpectedScreen::put(int row, int column, const std::u32string& s, unsigned attr) {
  for (std::size_t k = 0; k < s.size() && column + static_cast<int>(k) <= 80; ++k) {
    const int c = column + static_cast<int>(k);
    text[row - 1][c - 1] = s[k];
    attrs[row - 1].replace(static_cast<std::size_t>(c - 1) * 2, 2, hex(attr));
  }
}

void ExpectedScreen::paint(int row, int from, int to, unsigned attr) {
  for (int c = from; c <= to; ++c) attrs[row - 1].replace(static_cast<std::size_t>(c - 1) * 2, 2, hex(attr));
}

std::string ExpectedScreen::rowText(int row) const { return utf8(text[row - 1]); }

ExpectedScreen loadExpectedScreen(const std::string& pathWithoutExtension) {
  ExpectedScreen e;
  const auto text = linesOf(pathWithoutExtension + ".txt");
  const auto attrs = linesOf(pathWithoutExtension + ".attr");
  for (int r = 0; r < 25; ++r) {
    e.text[r] = r < static_cast<int>(text.size()) ? decodeUtf8(text[r]) : U"";
    e.attrs[r] = r < static_cast<int>(attrs.size()) ? attrs[r] : "";
  }
  return e;
}

bool rowsMatch(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows) {
  if (shown.rows() < 25 || shown.columns() < 80) return false;
  for (int r : allRows(rows))
    if (shown.rowText(r, 1, 80) != expected.rowText(r) || shown.rowAttrs(r, 1, 80) != expected.attrs[r - 1])
      return false;
  return true;
}

void expectRows(const ScreenShot& shown, const ExpectedScreen& expected, const std::vector<int>& rows) {
  for (int r : allRows(rows)) {
    EXPECT_EQ(shown.rowText(r, 1, 80), expected.rowText(r)) << "text of row " << r;
    EXPECT_EQ(shown.rowAttrs(r, 1, 80), expected.attrs[r - 1]) << "colours of row " << r;
  }
}

void expectRows(Session& session, const ExpectedScreen& expected, const std::string& what,
                const std::vector<int>& rows, int timeoutMs) {
  if (session.waitFor([&](const ScreenShot& s) { return rowsMatch(s, expected, rows); }, what, timeoutMs)) return;
  expectRows(session.screen(), expected, rows);
}

std::vector<std::pair<std::string, std::string>> filesOf(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      files.emplace_back(entry.path().filename().string(), readWholeFile(entry.path().string()));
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
  for (unsigned char b : bytes) out += b == 0 ? U' ' : cp437ToUnicode(b);
  return out;
}

}  // namespace kuplo::e2e
