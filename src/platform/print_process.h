// Handing a job to a program's standard input (the printer spooler), and
// asking the spooler's helper programs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuplo {

// Starts `argv` (found on PATH, no shell, in a process group of its own so
// that the terminal's Ctrl-C does not reach it) with `input` on its standard
// input and its output discarded. True only when the whole input was taken
// and the program exited with status 0. `stop`, asked before the start and
// every few milliseconds while the program is fed or awaited, gives up on
// the program: false is returned at once and the program is left to finish
// on its own.
bool runWithInput(const std::vector<std::string>& argv, std::string_view input, const std::function<bool()>& stop = {});

// Starts `argv` the same way, with nothing on its standard input, its
// standard error discarded and the C locale, so that its words are the
// ones its output is read for. Its standard output (up to 1 MiB), or nullopt
// when it could not be started or did not exit with status 0. `stop`, and
// `timeLimitMs` passing, give up on it: its process group (it and whatever
// it started) is killed and nullopt returned.
std::optional<std::string> runForOutput(const std::vector<std::string>& argv, int timeLimitMs,
                                        const std::function<bool()>& stop = {});

}  // namespace kuplo
