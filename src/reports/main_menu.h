// The menu bar on row 25 and the key loop that chooses the reports.
#pragma once

namespace kuplo {

class Screen;
struct ScreenState;

// The bar with `item` (1 box report ... 6 quit) written out and highlighted.
void drawMenuBar(Screen& s, int item);
// Reads keys until the user quits.
void runMainMenu(ScreenState& st);

}  // namespace kuplo
