// The 25 x 80 colour text screen and its drawing primitives. Rows and columns
// count from 1; texts are CP437 bytes, one cell each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cells.h"

namespace kuplo {

struct Colour {
  int fg = 15;  // 0-15, or 16-31 for blinking
  int bg = 0;   // 0-15; only bits 0-2 reach a cell
  bool operator==(const Colour&) const = default;
};

// The attribute byte a colour writes.
std::uint8_t attributeOf(Colour colour);
// The colour an attribute byte stands for (blinking as foreground + 16).
Colour colourOf(std::uint8_t attribute);

class Screen {
 public:
  Screen();

  void setColour(int fg, int bg);
  void setColour(int fg);  // the background stays
  Colour colour() const { return colour_; }
  std::uint8_t attribute() const { return attributeOf(colour_); }

  void clearScreen();
  void moveCursor(int row, int column);
  void writeText(std::string_view text);
  void printAt(int row, int column, std::string_view text);
  void printCentred(int row, std::string_view text);
  // The line break after a text: column 1 of the next row.
  void lineBreak();

  Cell readCell(int row, int column) const;
  // Writes one cell and nothing else: no wrapping, the cursor stays.
  void putCell(int row, int column, Cell cell);
  int cursorRow() const;
  int cursorColumn() const;

  void drawDoubleFrame(int top, int left, int bottom, int right, int fg, int bg);
  void drawSingleFrame(int top, int left, int bottom, int right, int fg, int bg);

  const CellGrid& cells() const { return cells_; }
  // Characters of one row (CP437), for tests and the print jobs.
  std::string rowText(int row, int firstColumn = 1, int lastColumn = kColumns) const;

  // While its foreground is above 0, restored windows come back in this colour.
  Colour forcedRestoreColour{0, 0};

 private:
  struct FramePieces {
    char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
  };
  void drawFrame(int top, int left, int bottom, int right, int fg, int bg, const FramePieces& p);

  CellGrid cells_{};
  Colour colour_{15, 0};
  int row_ = 1;
  int column_ = 1;  // 81: past the end of the row
};

}  // namespace kuplo
