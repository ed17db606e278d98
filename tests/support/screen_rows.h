// Screens as text. An expected screen is written as neovim's tests write
// theirs: one line a row, its right edge marked with "|", and runs of cells
// in an attribute written "{N:text}", N an id the test defines once (an
// attribute byte, 0x0f bright white on black, ...); text outside a run has
// the attribute of id 0, or any attribute when id 0 is not defined. Lines
// "N: hh" among the rows define ids too (as the fixture screens do). "\{",
// "\}" and "\\" stand for those characters. The same text, dumped from a
// shown screen, is ready to paste into a test.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/fixtures.h"
#include "support/memory_platform.h"

namespace kuplo::test {

// A screen as shown: a character and an attribute a cell, rows from the top.
struct Glyph {
  char32_t ch = U' ';
  unsigned attr = 0;
};
using Glyphs = std::vector<std::vector<Glyph>>;
Glyphs glyphsOf(const Screen& screen);  // CP437 as Unicode, NUL as a blank
Glyphs glyphsOf(const CellGrid& cells);

using AttrIds = std::map<int, unsigned>;

// An expected screen, or a block of it whose top left cell is (top, left).
struct ExpectedScreen {
  // Whole rows of blanks in attribute `attr`.
  explicit ExpectedScreen(int rows = kRows, int columns = kColumns, unsigned attr = 0);
  // Writes `text` from (row, column) in `attr`, as the program's printing would.
  void put(int row, int column, std::u32string_view text, unsigned attr);
  // Columns from..to of a row in `attr`, their characters unchanged.
  void paint(int row, int from, int to, unsigned attr);
  std::string rowText(int row) const;  // UTF-8

  int top = 1, left = 1;
  std::vector<std::u32string> chars;
  std::vector<std::vector<int>> attrs;  // -1: any attribute
  AttrIds ids;                          // those it was written with, for the dump of a failure
};

// The text format above; `ids` adds to the ids the text defines.
ExpectedScreen parseScreen(std::string_view text, const AttrIds& ids = {});
ExpectedScreen loadScreen(const std::string& path);

// Every row of `expected` (or only `rows`, screen row numbers) against the
// same cells of `shown`; a failure shows the differing rows and the shown
// rows, ready to paste.
::testing::AssertionResult screenMatches(const Glyphs& shown, const ExpectedScreen& expected,
                                         const std::vector<int>& rows = {});
bool sameCells(const Glyphs& shown, const ExpectedScreen& expected, const std::vector<int>& rows = {});
// The block of `expected` text with its top left cell at (row, column).
::testing::AssertionResult rowsAre(const Screen& screen, int row, int column, std::string_view expected,
                                   const AttrIds& ids = {});
// Rows first..last, columns from..to of a fixture screen.
::testing::AssertionResult matchesFixture(const Screen& screen, const ExpectedScreen& fixture, int first = 1,
                                          int last = kRows, int from = 1, int to = kColumns);

// Rows first..last, columns from..to of `shown` in the format above, using
// `ids` where they fit and numbering new ones after them; the ids follow the
// rows as "N: hh" lines.
std::string dumpScreen(const Glyphs& shown, int first, int last, int from, int to, const AttrIds& ids = {});
std::string dumpScreen(const Glyphs& shown, const AttrIds& ids = {});

// Characters of a row as UTF-8 (NUL shows as a blank), columns first..last.
std::string rowChars(const Screen& screen, int row, int first = 1, int last = kColumns);
// A grid the program presented (MemoryPlatform keeps one at every wait), as a screen.
Screen screenOf(const CellGrid& cells);
// Every row of a presented grid as UTF-8 text.
std::vector<std::string> rowTexts(const CellGrid& cells);
// Every row (UTF-8) of every screen the program waited on, in order.
std::vector<std::string> rowsAtWaits(const MemoryPlatform& pf);
// The CP437 bytes of columns from..to of a row of a presented grid.
std::string rowOf(const CellGrid& cells, int row, int from, int to);

}  // namespace kuplo::test
