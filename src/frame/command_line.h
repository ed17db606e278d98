// The command line: options anywhere, in any letter case.
#pragma once

#include <string>
#include <vector>

namespace kuplo {

// The arguments joined by blanks, leading blanks removed, a-z upper-cased.
std::string commandLineOf(const std::vector<std::string>& args);
bool hasOption(const std::string& commandLine, const std::string& option);
// The log's name: after "/FILE" and one skipped character, up to a blank;
// "TELIX.USE" without "/FILE".
std::string logFileNameOf(const std::string& commandLine);

}  // namespace kuplo
