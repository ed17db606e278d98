// A run without the screen: the options checked, the data files and the log
// read as an interactive run reads them, nothing written but the chosen
// report or table on standard output.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/reading_knobs.h"

namespace kuplo {

constexpr int kBatchFailed = 1;          // a data file or the log stopped the run
constexpr int kBatchRefused = 2;         // options that cannot be run
constexpr int kBatchUnknownNumbers = 3;  // output written, some calls left out

// The exit status.
// `asGiven`: as runProgram's; `knobs`: how the log is read.
int runBatch(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven = {},
             const ReadingKnobs& knobs = {});

}  // namespace kuplo
