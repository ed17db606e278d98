// The unknown-number dialog: the number of a call that no box holds is given
// to a box chosen from the list, or to a new box with a name and a tariff group.
// The log's readers reach it through the screen run's events (screen_events.h).
#pragma once

#include <string>

#include "screen/screen_state.h"

namespace kuplo {

// The box (1 or more) that now holds the number; kuplo.box is rewritten before it returns.
int chooseBoxForNumber(State& st, Console& con, const std::string& connectLine, const std::string& numberLine);
inline int chooseBoxForNumber(ScreenState& st, const std::string& connectLine, const std::string& numberLine) {
  return chooseBoxForNumber(st, st.console, connectLine, numberLine);
}

}  // namespace kuplo
