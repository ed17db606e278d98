// popen, read to the end.
#include "support/command_output.h"

#include <cstdio>

namespace kuplo::test {

// Collects the command's standard output by byte count, so zero bytes survive; if popen fails, the
// result keeps its defaults, empty output and status -1.
CommandOutput runCommand(const std::string& command) {
  CommandOutput result;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) result.out.append(buffer, n);
  result.status = ::pclose(p);
  return result;
}

}  // namespace kuplo::test
