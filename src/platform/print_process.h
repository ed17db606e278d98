// Handing a job to a program's standard input (the printer spooler).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuplo {

// Starts `argv` (found on PATH, no shell) with `input` on its standard input
// and its output discarded. True only when the whole input was taken and the
// program exited with status 0.
bool runWithInput(const std::vector<std::string>& argv, std::string_view input);

}  // namespace kuplo
