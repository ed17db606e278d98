// The text screen's primitives.
#include "screen/screen.h"

#include <cmath>

#include "platform/cp437_literal.h"

namespace kuplo {

// Keeps a grid of character cells, a current colour and a cursor, and draws by changing them in
// memory. Texts and frames pass through writeText, which colours each cell and moves the cursor,
// while putCell and readCell touch neither cursor nor colour. A colour is packed into one
// attribute byte here and unpacked by colourOf. The caller hands the finished cells to the
// display.
std::uint8_t attributeOf(Colour c) {
  int attr = (c.fg & 15) + 16 * (c.bg & 7);
  // Blinking is the top bit: 31 on 1 gives 15 + 16 + 128 = 159, which colourOf turns back into 31
  // on 1.
  if (c.fg >= 16) attr += 128;
  return static_cast<std::uint8_t>(attr);
}

Colour colourOf(std::uint8_t attribute) {
  int fg = attribute & 15;
  if (attribute & 128) fg += 16;
  return {fg, (attribute >> 4) & 7};
}

Screen::Screen() {
  for (Cell& c : cells_) c = Cell{' ', attributeOf(colour_)};
}

void Screen::setColour(int fg, int bg) { colour_ = {fg, bg}; }
void Screen::setColour(int fg) { colour_.fg = fg; }

void Screen::clearScreen() {
  for (Cell& c : cells_) c = Cell{' ', attribute()};
  row_ = 1;
  column_ = 1;
}

void Screen::moveCursor(int row, int column) {
  row_ = row;
  column_ = column;
}

void Screen::writeText(std::string_view text) {
  if (text.empty()) return;
  int remaining = kColumns + 1 - column_;
  if (remaining < 0) remaining = 0;
  // A text too long for the rest of the row moves down whole: from column 78 three characters fit,
  // four start on the next row. One begun in column 1 is split at the edge instead.
  if (static_cast<int>(text.size()) > remaining && column_ != 1) {
    ++row_;
    column_ = 1;
  }
  const std::uint8_t attr = attribute();
  for (char ch : text) {
    // Wrapping waits for a further character, so a text ending in column 80 leaves column_ at 81
    // on the same row.
    if (column_ > kColumns) {
      ++row_;
      column_ = 1;
    }
    // The screen never scrolls; what would fall below row 25 is dropped.
    if (row_ >= 1 && row_ <= kRows && column_ >= 1)
      cells_[cellIndex(row_, column_)] = Cell{static_cast<std::uint8_t>(ch), attr};
    ++column_;
  }
}

void Screen::printAt(int row, int column, std::string_view text) {
  moveCursor(row, column);
  writeText(text);
}

// Five characters start in column 38 (2.5 becomes 2), seven in column 36 (3.5 becomes 4).
void Screen::printCentred(int row, std::string_view text) {
  // Halves go to the even neighbour (std::nearbyint in the default rounding mode).
  int column = 40 - static_cast<int>(std::nearbyint(static_cast<double>(text.size()) / 2.0));
  printAt(row, column, text);
}

void Screen::lineBreak() {
  ++row_;
  column_ = 1;
}

Cell Screen::readCell(int row, int column) const { return cells_[cellIndex(row, column)]; }

void Screen::putCell(int row, int column, Cell cell) { cells_[cellIndex(row, column)] = cell; }

int Screen::cursorRow() const {
  // Reports where the next character would go; on the last row the row stays.
  if (column_ > kColumns) return row_ < kRows ? row_ + 1 : kRows;
  return row_;
}

int Screen::cursorColumn() const { return column_ > kColumns ? 1 : column_; }

// Blanks the inside and leaves the frame's colour set for texts printed after it.
void Screen::drawFrame(int top, int left, int bottom, int right, int fg, int bg, const FramePieces& p) {
  setColour(fg, bg);
  const int w = right - left - 1;
  // A negative width must not reach the string constructor, where it would become a huge count.
  const std::string line(w > 0 ? w : 0, p.horizontal);
  const std::string inside(w > 0 ? w : 0, ' ');
  printAt(top, left, p.topLeft + line + p.topRight);
  for (int r = top + 1; r <= bottom - 1; ++r) printAt(r, left, p.vertical + inside + p.vertical);
  printAt(bottom, left, p.bottomLeft + line + p.bottomRight);
}

void Screen::drawDoubleFrame(int top, int left, int bottom, int right, int fg, int bg) {
  drawFrame(top, left, bottom, right, fg, bg, {U'╔'_cp437, U'═'_cp437, U'╗'_cp437, U'║'_cp437, U'╚'_cp437, U'╝'_cp437});
}

void Screen::drawSingleFrame(int top, int left, int bottom, int right, int fg, int bg) {
  drawFrame(top, left, bottom, right, fg, bg, {U'┌'_cp437, U'─'_cp437, U'┐'_cp437, U'│'_cp437, U'└'_cp437, U'┘'_cp437});
}

std::string Screen::rowText(int row, int firstColumn, int lastColumn) const {
  std::string out;
  for (int c = firstColumn; c <= lastColumn; ++c) out += static_cast<char>(readCell(row, c).ch);
  return out;
}

}  // namespace kuplo
