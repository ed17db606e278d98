// The highlighted entry of a list shown some entries at a time, and the key
// loop that moves it with the arrows until Enter.
#pragma once

#include <functional>

#include "screen/console.h"

namespace kuplo {

struct ListCursor {
  int top = 0;  // the first entry shown
  int sel = 0;  // the highlighted entry's row among those shown
  int selected() const { return top + sel; }
};

// Up stops at entry 0; Down moves only onto an entry that `exists`; the shown
// entries follow the highlight. Each round `draw` shows the `rows` entries from
// `at.top` on screen rows from `firstRow`, and a blinking ">" at `markerColumn`
// marks the highlighted one while a key is awaited. The entry chosen with Enter.
int chooseFromList(Console& con, ListCursor& at, int rows, int firstRow, int markerColumn,
                   const std::function<void()>& draw, const std::function<bool(int entry)>& exists);

}  // namespace kuplo
