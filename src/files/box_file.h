// The box file kuplo.box: reading it into the box table, rewriting it from the
// table, and reordering its blocks by this run's calls.
#pragma once

#include <string>

#include "frame/tables.h"

namespace kuplo {

struct State;

struct GroupRows {
  int first = 0, last = 0;
};

// The first row of the group named `name` and the last of its unbroken run;
// first stays 0 when no group has that name.
GroupRows findGroup(const TariffTable& tariffs, const std::string& name);

void readBoxFile(State&);
void writeBoxFile(State&);
void reorderBoxFile(State&);

}  // namespace kuplo
