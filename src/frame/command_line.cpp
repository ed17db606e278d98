// Reading the command line.
#include "frame/command_line.h"

#include "frame/messages.h"
#include "frame/state.h"
#include "platform/ascii_text.h"
#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/translation.h"

#include <algorithm>

namespace kuplo {

std::string commandLineOf(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? " " : "") + args[i];
  // Upper-cased once here; hasOption and logFileNameOf compare exactly and rely on it, so options
  // must be passed to them in capitals.
  return upperAscii(withoutLeadingBlanks(line));
}

bool hasOption(const std::string& commandLine, const std::string& option) {
  return commandLine.find(option) != std::string::npos;
}

std::string logFileNameOf(const std::string& commandLine) {
  const auto at = commandLine.find("/FILE");
  if (at == std::string::npos) return "TELIX.USE";
  // Five characters of "/FILE" and one separator, whichever it is: "/FILE LOG.USE" and
  // "/FILE=LOG.USE" both give LOG.USE. A line ending right after "/FILE" gives an empty name, and
  // so do two blanks after it, which commandLineError refuses.
  std::string name = at + 6 <= commandLine.size() ? commandLine.substr(at + 6) : "";
  if (auto blank = name.find(' '); blank != std::string::npos) name.resize(blank);
  return upperAscii(name);
}

std::string commandLineError(const std::string& commandLine) {
  if (!hasOption(commandLine, "/FILE") || !logFileNameOf(commandLine).empty()) return {};
  return L_("/FILE ilman tiedoston nimeä: käyttölokin nimi tulee sen perään (/FILE nimi)");
}

std::optional<std::string> findLogFile(Files& files, const std::string& logFileName) {
  if (logFileName.find_first_of("*?") != std::string::npos) return std::nullopt;
  return files.findFile(logFileName);
}

namespace {

// Joined as in commandLineOf but neither trimmed nor upper-cased, so that positions in it can be
// matched with the arguments as given.
std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? " " : "") + args[i];
  return line;
}

// The bytes of the arguments as given that the CP437 name of the log came
// from: each CP437 character is one character (or one stray byte) of them.
std::string logNameAsGiven(const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
  const std::string line = joined(args);
  const std::size_t lead = line.size() - withoutLeadingBlanks(line).size();
  const std::string upper = upperAscii(line.substr(lead));
  const auto at = upper.find("/FILE");
  if (at == std::string::npos || at + 6 > upper.size()) return {};
  // `at` counts from the first non-blank, so `lead` is added back to get a position in the
  // untrimmed line.
  const std::size_t from = lead + at + 6;
  const std::size_t to = std::min(line.find(' ', from), line.size());
  const std::string given = joined(asGiven);
  const std::vector<std::size_t> starts = utf8CharacterStarts(given);
  // One start per character and one for the end are needed to carry positions over. If the counts
  // differ, the name is converted back from CP437 instead.
  if (starts.size() != line.size() + 1) return nameOnDisk(line.substr(from, to - from));
  // For "/FILE ÄÄ.USE" the name is characters 6 to 12 of the line, but bytes 6 to 14 of the UTF-8
  // text, each Ä taking two.
  return given.substr(starts[from], starts[to] - starts[from]);
}

}  // namespace

std::optional<std::string> takeCommandLine(State& st, const std::vector<std::string>& args,
                                           const std::vector<std::string>& asGiven) {
  st.commandLine = commandLineOf(args);
  st.logFileName = logFileNameOf(st.commandLine);
  // Without a matching list of given arguments this stays empty, and the CP437 name is looked up.
  const std::string given = asGiven.size() == args.size() ? logNameAsGiven(args, asGiven) : std::string();
  // A name that CP437 cannot spell is looked up as it was given.
  st.logNameUnshowable = !given.empty() && upperAscii(given) != upperAscii(nameOnDisk(st.logFileName));
  if (!st.logNameUnshowable) return findLogFile(st.files, st.logFileName);
  // This path goes past findLogFile, so its refusal of wildcards is repeated for the name as
  // given.
  if (given.find_first_of("*?") != std::string::npos) return std::nullopt;
  return st.files.findFileAsGiven(given);
}

std::string logNotFound(State& st) {
  // Relies on the name and flag that takeCommandLine stored, so that call must come first.
  if (st.logNameUnshowable) return unshowableNameNotFound(st.logFileName);
  const bool wildcard = st.logFileName.find_first_of("*?") != std::string::npos;
  if (const auto other = wildcard ? std::nullopt : st.files.findNonFile(st.logFileName)) {
    if (st.files.kindOf(*other) == FileKind::Directory) return fill(L_("%s on hakemisto eikä käyttöloki"), {*other});
    return fill(L_("%s ei ole tavallinen tiedosto (vaan laite, FIFO tai pistoke), sitä ei lueta käyttölokina"),
                {*other});
  }
  return fileNotFound(st.logFileName);
}

}  // namespace kuplo
