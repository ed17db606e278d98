// A large, realistic usage log for the benchmark and the tests: Telix's line
// layout, 220 boxes in several tariff groups, every dialled number known.
#pragma once

#include <cstdint>
#include <string>

#include "frame/state.h"

namespace kuplo::test {

constexpr int kBenchBoxes = 220;

// Writes `directory`/TELIX.USE with `calls` calls, unless a log of that many
// calls is already there. The same calls for the same seed.
void generateLog(const std::string& directory, std::int64_t calls, std::uint64_t seed = 1994);
// The tariff and box tables the generated log is meant for.
void fillTables(State& st);
// The same tables as kuplo.tar, kuplo.box and kuplo.ap in `directory`, for a whole run.
void writeDataFiles(const std::string& directory);

}  // namespace kuplo::test
