// kuplo run as a script runs it: no controlling terminal, standard input
// from /dev/null, standard output and error into files, the date fixed.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace kuplo::e2e {

struct Result {
  int status = -1;
  std::string out, err;
};

// How a run is started beside its directory and arguments.
struct RunSetup {
  std::string lang = "C.UTF-8";
  std::string stdoutTo{};           // standard output to this file (then `out` stays empty)
  rlim_t memoryLimit = 0;           // the address space's bytes, when not 0
  std::vector<std::string> more{};  // more of the environment ("LANGUAGE=en")
};

// Run in `directory` on 94-01-14 19:30 UTC.
Result runIn(const std::string& directory, const std::vector<std::string>& args, const RunSetup& setup = {});

}  // namespace kuplo::e2e
