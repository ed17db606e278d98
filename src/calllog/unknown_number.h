// The unknown-number dialog: the number of a call that no box holds is given
// to a box chosen from the list, or to a new box with a name and a tariff group.
#pragma once

#include <string>

namespace kuplo {

struct State;

// The box (1 or more) that now holds the number; kuplo.box is rewritten before it returns.
int chooseBoxForNumber(State& st, const std::string& connectLine, const std::string& numberLine);

}  // namespace kuplo
