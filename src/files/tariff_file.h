// The tariff file kuplo.tar: named groups of tariff rows, read into the tariff table.
#pragma once

#include "frame/state.h"

namespace kuplo {

void readTariffFile(State& st);

}  // namespace kuplo
