// Another tariff file than kuplo.tar, for pricing a batch run's calls with
// it or beside it: each box keeps the name of its tariff group, found in the
// other file.
#pragma once

#include <memory>
#include <string>

#include "frame/state.h"

namespace kuplo {

// The tables of `st` with the tariff rows of `file` and each box's group
// rows in them; nullptr and `error` (CP437, one line) when a box's group is
// not there. A fault in the file ends the run as kuplo.tar's does.
std::unique_ptr<Tables> otherTariff(State& st, const std::string& file, std::string& error);

}  // namespace kuplo
