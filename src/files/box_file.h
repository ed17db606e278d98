// The box file kuplo.box: reading it into the box table, rewriting it from the
// table, and reordering its blocks by this run's calls.
#pragma once

namespace kuplo {

struct State;

void readBoxFile(State&);
void writeBoxFile(State&);
void reorderBoxFile(State&);

}  // namespace kuplo
