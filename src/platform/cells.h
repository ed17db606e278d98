// The 25 x 80 cell array that the program owns; the terminal is only a view of it.
#pragma once

#include <array>
#include <cstdint>

namespace kuplo {

constexpr int kRows = 25;
constexpr int kColumns = 80;

// A character in code page 437 and a PC text attribute:
// bits 0-3 foreground, bits 4-6 background, bit 7 blinking.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using CellGrid = std::array<Cell, std::size_t{kRows} * kColumns>;

// Rows and columns count from 1, as everywhere in the program.
inline constexpr int cellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }

struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = false;  // shown only while the user types a line
};

}  // namespace kuplo
