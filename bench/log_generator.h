// A large, realistic usage log for the benchmark: Telix's line layout, 220
// boxes in several tariff groups, every dialled number known.
#pragma once

#include <cstdint>
#include <string>

#include "frame/state.h"

namespace kuplo::bench {

constexpr int kBenchBoxes = 220;

// Writes `directory`/TELIX.USE with `calls` calls, unless a log of that many
// calls is already there. The same calls every time (a fixed seed).
void generateLog(const std::string& directory, std::int64_t calls);
// The tariff and box tables the generated log is meant for.
void fillTables(State& st);

}  // namespace kuplo::bench
