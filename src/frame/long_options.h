// The Linux-style options beside the DOS command line: --help, -h, --version,
// and the refusal of an unknown "--" option. Looked at before anything else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

// The text --help prints (CP437).
std::string usageText();
std::string versionText();

// The exit status when the arguments end the run here (the text is written),
// nullopt when the run goes on. Nothing is read or written but the output.
std::optional<int> runLongOptions(Platform& platform, const std::vector<std::string>& args);

}  // namespace kuplo
