// The tariff file kuplo.tar: named groups of tariff rows, read into the tariff table.
#pragma once

#include <string>

#include "frame/tables.h"

namespace kuplo {

struct State;

void readTariffFile(State& st);
// The same from the file `name` (a path as given).
void readTariffFile(State& st, const std::string& name);
// The group name of tariff row `row`, blanks at its end removed; empty for a
// row outside the table.
std::string groupNameOf(const TariffTable& tariffs, int row);

}  // namespace kuplo
