// The Linux-style options beside the DOS command line: --help, -h, --version,
// and the refusal of an unknown "--" option. Looked at before anything else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

// The text --help prints (CP437); `moreOptions` are the usage lines of the
// options that other layers answer (each line ends in LF).
std::string usageText(const std::string& moreOptions);
std::string versionText();

// --help, -h or --version anywhere on the line: the text is written and the
// exit status returned; nullopt when neither is there.
std::optional<int> answerHelpOrVersion(Process& process, const std::vector<std::string>& args,
                                       const std::string& moreOptions);
// Exit status 2 (the refusal written) for the first "--" option left; nullopt
// when there is none.
std::optional<int> refuseUnknownOption(Process& process, const std::vector<std::string>& args);

}  // namespace kuplo
