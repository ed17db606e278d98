// Saved screen rectangles: a stack of six windows over one buffer of 2001 cells.
#pragma once

#include <array>
#include <cstdint>

namespace kuplo {

struct Console;

struct WindowRecord {
  std::int16_t firstCell = 0;
  std::int16_t top = 0, left = 0, bottom = 0, right = 0;
  std::int16_t savedRow = 0, savedColumn = 0;
  std::int16_t savedColour = 0;
};

struct WindowStack {
  static constexpr int kMaxWindows = 6;
  static constexpr int kBufferCells = 2001;
  std::array<std::uint16_t, kBufferCells> buffer{};  // attribute * 256 + character
  std::array<WindowRecord, kMaxWindows> entries{};
  int depth = 0;
  int freeCell = 0;
};

// Ends the program with the internal-error box when the stack or the buffer is full.
void saveWindow(Console& con, int top, int left, int bottom, int right);
void restoreWindow(Console& con);

}  // namespace kuplo
