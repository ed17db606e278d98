// The tariff file kuplo.tar: named groups of tariff rows, read into the tariff table.
#pragma once

namespace kuplo {

struct State;

void readTariffFile(State& st);

}  // namespace kuplo
