// A shell command run for its output, for the tests that read files back
// with the system's own tools (pdftotext, lpstat ...).
#pragma once

#include <string>

namespace kuplo::test {

struct CommandOutput {
  std::string out;  // standard output, whole
  int status = -1;  // pclose's status; -1 when the shell could not start
};

CommandOutput runCommand(const std::string& command);

}  // namespace kuplo::test
