// The billing-period graph: the forecast of each day of the period as a bar,
// from kuplo.his. Mode 0 is for viewing, mode 1 for output (print, file).
#pragma once

#include "frame/state.h"

namespace kuplo {

void drawGraph(State& st, int mode);

}  // namespace kuplo
