// Whole screen rows as text plus attributes, for exact screen expectations,
// a dump that prints a ready-to-paste expectation, and the fixture screens.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/memory_platform.h"
#include "support/fixtures.h"

namespace kuplo::test {

// Characters of a row as UTF-8 (NUL shows as a blank), columns first..last.
std::string rowChars(const Screen& screen, int row, int first = 1, int last = kColumns);
// Attribute bytes of a row as runs of two hex digits: "0f*4 0b 0e*69 ...".
std::string rowAttrs(const Screen& screen, int row, int first = 1, int last = kColumns);

// A grid the program presented (MemoryPlatform keeps one at every wait), as a screen.
Screen screenOf(const CellGrid& cells);
// Every row of a presented grid as UTF-8 text.
std::vector<std::string> rowTexts(const CellGrid& cells);
// Every row (UTF-8) of every screen the program waited on, in order.
std::vector<std::string> rowsAtWaits(const MemoryPlatform& pf);
// The CP437 bytes of columns from..to of a row of a presented grid.
std::string rowOf(const CellGrid& cells, int row, int from, int to);

struct Row {
  std::string chars;  // UTF-8
  std::string attrs;  // runs, as rowAttrs writes them
};

// Rows first..first + rows.size() - 1, each compared whole over columns
// 1..80 (or the given range); the failure names the row and shows both sides.
::testing::AssertionResult rowsAre(const Screen& screen, int first, const std::vector<Row>& rows,
                                   int firstColumn = 1, int lastColumn = kColumns);
// C++ text of the rows, to paste into a test as the expectation.
std::string dumpRows(const Screen& screen, int first, int last, int firstColumn = 1,
                     int lastColumn = kColumns);

// An expected screen of the fixtures: name.txt (25 UTF-8 rows of 80
// characters) and name.attr (25 rows of 80 two-digit hex attributes).
struct FixtureScreen {
  std::vector<std::string> chars;  // 25 rows
  std::vector<std::vector<unsigned>> attrBytes;  // 25 rows of 80
};
FixtureScreen loadFixtureScreen(const std::string& pathWithoutExtension);
// Rows first..last of the screen against the fixture, over the given columns.
::testing::AssertionResult matchesFixture(const Screen& screen, const FixtureScreen& expected,
                                          int first = 1, int last = kRows, int firstColumn = 1,
                                          int lastColumn = kColumns);


}  // namespace kuplo::test
