// The tariff chooser of a new box: the distinct group names of the tariff
// table, picked with the arrow keys and Enter.
#pragma once

namespace kuplo {

struct State;

struct TariffRows {
  int first = 0, last = 0;
};

// The first and the last row anywhere in the table that carry the chosen
// group's name. Draws inside the unknown-number dialog's saved area.
TariffRows chooseTariff(State& st);

}  // namespace kuplo
