// The program's spine: the command line, the checks, and the fixed order of
// the run from the title screen to the end.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

struct ScreenState;

// The program on `platform`: --help, --version and a batch run answered
// without the screen's world, else a run with the screen made and run; the
// reading's knobs taken from the process once. Returns the exit status.
int runKuplo(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven);

// Runs the whole program on `st`'s platform, the log read as `st.knobs`
// say; returns the exit status.
// `args` in CP437; `asGiven` the same as the system gave them (empty: `args`
// hold nothing that CP437 lacks).
int runProgram(ScreenState& st, const std::vector<std::string>& args, const std::vector<std::string>& asGiven = {});

}  // namespace kuplo
