// The ending of a run from wherever it is: thrown, and caught only by the
// entry point (and by tests). Open files close as the stack unwinds, and a
// half-written replacement removes its temporary file.
#pragma once

#include <string>

namespace kuplo {

struct ProgramExit {
  int status = 0;
  std::string message;  // CP437; written to standard error after the terminal is restored
};

}  // namespace kuplo
