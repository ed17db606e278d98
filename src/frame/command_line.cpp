// Reading the command line.
#include "frame/command_line.h"

#include "frame/state.h"
#include "platform/ascii_text.h"

namespace kuplo {

std::string commandLineOf(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? " " : "") + args[i];
  return upperAscii(withoutLeadingBlanks(line));
}

bool hasOption(const std::string& commandLine, const std::string& option) {
  return commandLine.find(option) != std::string::npos;
}

std::string logFileNameOf(const std::string& commandLine) {
  const auto at = commandLine.find("/FILE");
  if (at == std::string::npos) return "TELIX.USE";
  std::string name = at + 6 <= commandLine.size() ? commandLine.substr(at + 6) : "";
  if (auto blank = name.find(' '); blank != std::string::npos) name.resize(blank);
  return upperAscii(name);
}

std::optional<std::string> findLogFile(Platform& platform, const std::string& logFileName) {
  if (logFileName.find_first_of("*?") != std::string::npos) return std::nullopt;
  return platform.findFile(logFileName);
}

std::optional<std::string> takeCommandLine(State& st, const std::vector<std::string>& args) {
  st.commandLine = commandLineOf(args);
  st.logFileName = logFileNameOf(st.commandLine);
  return findLogFile(st.platform, st.logFileName);
}

}  // namespace kuplo
