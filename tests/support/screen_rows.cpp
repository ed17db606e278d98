// Rendering, comparing and dumping screen rows; loading fixture screens.
#include "support/screen_rows.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"

namespace kuplo::test {
namespace {

std::string hexByte(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", value & 0xFF);
  return text;
}

// Runs of the bytes of columns first..last (all when last is 0).
std::string runsOf(const std::vector<unsigned>& all, int first = 1, int last = 0) {
  const std::size_t end = last == 0 ? all.size() : std::min<std::size_t>(all.size(), last);
  const std::vector<unsigned> bytes(all.begin() + std::min<std::size_t>(first - 1, end), all.begin() + end);
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t j = i;
    while (j < bytes.size() && bytes[j] == bytes[i]) ++j;
    if (!out.empty()) out += ' ';
    out += hexByte(bytes[i]);
    if (j - i > 1) out += "*" + std::to_string(j - i);
    i = j;
  }
  return out;
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Characters first..last of a UTF-8 row.
std::string utf8Columns(const std::string& row, int first, int last) {
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
    if (column >= first && column <= last) out += row[i];
  }
  return out;
}

}  // namespace

Screen screenOf(const CellGrid& cells) {
  Screen shown;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) shown.putCell(r, c, cells[cellIndex(r, c)]);
  return shown;
}

std::vector<std::string> rowTexts(const CellGrid& cells) {
  const Screen shown = screenOf(cells);
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) rows.push_back(rowChars(shown, r));
  return rows;
}

std::vector<std::string> rowsAtWaits(const MemoryPlatform& pf) {
  std::vector<std::string> rows;
  for (const MemoryPlatform::Wait& wait : pf.waits)
    for (std::string& row : rowTexts(wait.shown)) rows.push_back(std::move(row));
  return rows;
}

std::string rowOf(const CellGrid& cells, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += static_cast<char>(cells[cellIndex(row, c)].ch);
  return out;
}

std::string rowChars(const Screen& screen, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += encodeUtf8(cp437ToUnicode(screen.readCell(row, c).ch));
  return out;
}

std::string rowAttrs(const Screen& screen, int row, int first, int last) {
  std::vector<unsigned> bytes;
  for (int c = first; c <= last; ++c) bytes.push_back(screen.readCell(row, c).attr);
  return runsOf(bytes);
}

::testing::AssertionResult rowsAre(const Screen& screen, int first, const std::vector<Row>& rows,
                                   int firstColumn, int lastColumn) {
  std::ostringstream diff;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first + static_cast<int>(i);
    const std::string chars = rowChars(screen, row, firstColumn, lastColumn);
    const std::string attrs = rowAttrs(screen, row, firstColumn, lastColumn);
    if (chars != rows[i].chars)
      diff << "row " << row << " characters\n  want |" << rows[i].chars << "|\n  got  |" << chars << "|\n";
    if (attrs != rows[i].attrs)
      diff << "row " << row << " attributes\n  want " << rows[i].attrs << "\n  got  " << attrs << "\n";
  }
  if (diff.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diff.str() << "whole rows:\n"
                                       << dumpRows(screen, first, first + static_cast<int>(rows.size()) - 1,
                                                   firstColumn, lastColumn);
}

std::string dumpRows(const Screen& screen, int first, int last, int firstColumn, int lastColumn) {
  std::string out;
  for (int row = first; row <= last; ++row)
    out += "    {R\"(" + rowChars(screen, row, firstColumn, lastColumn) + ")\", \"" +
           rowAttrs(screen, row, firstColumn, lastColumn) + "\"},  // " + std::to_string(row) + "\n";
  return out;
}

FixtureScreen loadFixtureScreen(const std::string& pathWithoutExtension) {
  FixtureScreen screen;
  screen.chars = readLines(pathWithoutExtension + ".txt");
  for (const std::string& line : readLines(pathWithoutExtension + ".attr")) {
    std::vector<unsigned> bytes;
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) bytes.push_back(std::stoul(line.substr(i, 2), nullptr, 16));
    screen.attrBytes.push_back(bytes);
  }
  return screen;
}

::testing::AssertionResult matchesFixture(const Screen& screen, const FixtureScreen& expected, int first,
                                          int last, int firstColumn, int lastColumn) {
  if (static_cast<int>(expected.chars.size()) < last || static_cast<int>(expected.attrBytes.size()) < last)
    return ::testing::AssertionFailure() << "the fixture screen has fewer than " << last << " rows";
  std::vector<Row> rows;
  for (int row = first; row <= last; ++row)
    rows.push_back({utf8Columns(expected.chars[row - 1], firstColumn, lastColumn),
                    runsOf(expected.attrBytes[row - 1], firstColumn, lastColumn)});
  return rowsAre(screen, first, rows, firstColumn, lastColumn);
}


}  // namespace kuplo::test
