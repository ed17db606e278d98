// The program's spine: the command line, the checks, and the fixed order of
// the run from the title screen to the end.
#pragma once

#include <string>
#include <vector>

namespace kuplo {

struct State;

// Runs the whole program on `st`'s platform; returns the exit status.
int runProgram(State& st, const std::vector<std::string>& args);

}  // namespace kuplo
