// The command line: options anywhere, in any letter case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

// The arguments joined by blanks, leading blanks removed, a-z upper-cased.
std::string commandLineOf(const std::vector<std::string>& args);
bool hasOption(const std::string& commandLine, const std::string& option);
// The log's name: after "/FILE" and one skipped character, up to a blank;
// "TELIX.USE" without "/FILE".
std::string logFileNameOf(const std::string& commandLine);
// The refusal of a command line that cannot be run: "/FILE" with no name
// after it. Empty when there is none.
std::string commandLineError(const std::string& commandLine);
// The log's name in the directory; none for a name holding a wildcard, which
// is never looked up.
std::optional<std::string> findLogFile(Files& files, const std::string& logFileName);

struct State;
// The command line and the log's name into the state; the log as found.
// `asGiven`: the same arguments as the user's system gave them, for a log
// name that CP437 cannot spell; empty when the arguments are all CP437 has.
std::optional<std::string> takeCommandLine(State& st, const std::vector<std::string>& args,
                                           const std::vector<std::string>& asGiven = {});
// The message of a log that is not there, or of what stands under its name
// (a directory, a device) that is no file to read.
std::string logNotFound(State& st);

}  // namespace kuplo
