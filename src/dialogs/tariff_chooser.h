// The tariff chooser of a new box: the distinct group names of the tariff
// table, picked with the arrow keys and Enter. The unknown-number dialog
// (unknown_number.h) opens it; both sit above the log's readers, which reach
// them only through the screen run's events.
#pragma once

#include "screen/screen_state.h"

namespace kuplo {

struct TariffRows {
  int first = 0, last = 0;
};

// The first and the last row anywhere in the table that carry the chosen
// group's name. Draws inside the unknown-number dialog's saved area.
TariffRows chooseTariff(State& st, Console& con);
inline TariffRows chooseTariff(ScreenState& st) { return chooseTariff(st, st.console); }

}  // namespace kuplo
