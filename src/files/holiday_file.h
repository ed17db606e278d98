// The public-holiday file kuplo.ap: one date YY-MM-DD a line.
#pragma once

#include "frame/state.h"

namespace kuplo {

void readHolidayFile(State& st);

}  // namespace kuplo
