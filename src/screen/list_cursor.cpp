// The list cursor's key loop.
#include "screen/list_cursor.h"

namespace kuplo {

// Redraws the list, waits for a key and moves the highlight, until Enter returns the entry. The
// position lives in the caller's ListCursor, so it outlasts the call.
int chooseFromList(Console& con, ListCursor& at, int rows, int firstRow, int markerColumn,
                   const std::function<void()>& draw, const std::function<bool(int entry)>& exists) {
  Screen& s = con.screen;
  for (;;) {
    draw();
    s.setColour(31);
    s.printAt(firstRow + at.sel, markerColumn, ">");
    s.setColour(15);
    const Key key = waitKey(con);
    s.printAt(firstRow + at.sel, markerColumn, " ");
    if (key == keys::Up) {
      if (--at.sel < 0) {
        at.sel = 0;
        if (--at.top < 0) at.top = 0;
      }
    } else if (key == keys::Down) {
      // With rows 5, top 2 and sel 4, Down onto entry 7 gives top 3, sel 4.
      if (exists(at.selected() + 1) && ++at.sel > rows - 1) {
        at.sel = rows - 1;
        ++at.top;
      }
    } else if (key == keys::Enter) {
      return at.selected();
    }
  }
}

}  // namespace kuplo
