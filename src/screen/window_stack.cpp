// Saving and restoring screen rectangles, and the internal-error box that
// ends the program when the stack or its buffer runs out.
#include "screen/window_stack.h"

#include "platform/translation.h"
#include "screen/console.h"

#ifndef KUPLO_CONTACT
// Saves screen rectangles one after another in a shared cell buffer and puts them back, last saved
// first. A save copies the cells from freeCell on and records the place, cursor and colour; a
// restore pops that record and frees its cells by moving freeCell back. Windows must therefore
// close in the reverse order of opening. When records or cells run out, an error box is drawn and
// the program ends by exception.
#define KUPLO_CONTACT "kuplo@example.fi"
#endif

namespace kuplo {
namespace {

// sizeof counts the closing NUL, hence the 1 taken off.
static_assert(sizeof(KUPLO_CONTACT) - 1 <= 25, "the contact text must fit the error box");

[[noreturn]] void internalError(Console& con, bool bufferFull) {
  Screen& s = con.screen;
  const std::string title = _("V I R H E T I L A");
  const std::string what = _("Ohjelman sisäinen virhe, (kuvaruutumuistin ylivuoto)");
  const std::string contact = fill(_("yritä uudelleen  ja  ota yhteys: %s"), {KUPLO_CONTACT});
  s.drawDoubleFrame(10, 10, 14, 70, 0, 7);
  s.printAt(10, 12, title);
  s.printAt(12, 12, what);
  s.printAt(13, 12, contact);
  std::string message = title + "\n" + what + "\n" + contact;
  if (bufferFull) {
    const std::string memory = _("(muisti ei riitä kattamaan koko aluetta)");
    s.printAt(14, 65, memory);
    message += "\n" + memory;
  }
  haltProgram(con, message);
}

}  // namespace

void saveWindow(Console& con, int top, int left, int bottom, int right) {
  WindowStack& w = con.windows;
  Screen& s = con.screen;
  if (w.depth == WindowStack::kMaxWindows) internalError(con, false);
  // k runs ahead alone; depth and freeCell move only once the whole rectangle has fitted.
  int k = w.freeCell;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (k > WindowStack::kBufferCells - 1) internalError(con, true);
      Cell cell = s.readCell(r, c);
      // Attribute in the high byte, character in the low: 0x1F and 0x41 make 0x1F41.
      w.buffer[k++] = static_cast<std::uint16_t>(cell.attr * 256 + cell.ch);
    }
  }
  WindowRecord& e = w.entries[w.depth];
  e.firstCell = static_cast<std::int16_t>(w.freeCell);
  e.top = static_cast<std::int16_t>(top);
  e.left = static_cast<std::int16_t>(left);
  e.bottom = static_cast<std::int16_t>(bottom);
  e.right = static_cast<std::int16_t>(right);
  e.savedRow = static_cast<std::int16_t>(s.cursorRow());
  e.savedColumn = static_cast<std::int16_t>(s.cursorColumn());
  // The blank picks up the current colour, which the next line reads back from the cell. It has to
  // follow the copying, or the corner's own character would be lost, and the saving of the cursor,
  // which it moves.
  s.printAt(top, left, " ");
  e.savedColour = s.readCell(top, left).attr;
  ++w.depth;
  w.freeCell = k;
}

void restoreWindow(Console& con) {
  WindowStack& w = con.windows;
  Screen& s = con.screen;
  if (w.depth == 0) return;
  --w.depth;
  const WindowRecord& e = w.entries[w.depth];
  // Forcing changes the cells' colours only; the drawing colour set at the end is still the saved
  // one.
  const bool forced = s.forcedRestoreColour.fg > 0;
  const std::uint8_t forcedAttr = attributeOf(s.forcedRestoreColour);
  int k = e.firstCell;
  for (int r = e.top; r <= e.bottom; ++r) {
    for (int c = e.left; c <= e.right; ++c) {
      std::uint16_t v = w.buffer[k++];
      s.putCell(r, c,
                Cell{static_cast<std::uint8_t>(v & 0xFF), forced ? forcedAttr : static_cast<std::uint8_t>(v >> 8)});
    }
  }
  s.moveCursor(e.savedRow, e.savedColumn);
  Colour saved = colourOf(static_cast<std::uint8_t>(e.savedColour));
  s.setColour(saved.fg, saved.bg);
  w.freeCell = e.firstCell;
}

}  // namespace kuplo
