// The history file kuplo.his: one billing-period forecast per day of the
// current period.
#pragma once

#include <cstdint>

namespace kuplo {

struct State;

// Keeps the other days of the current period, replaces today's line with
// `forecast` (thousandths of a mark) and drops every other line.
void updateHistory(State& st, std::int64_t forecast);

}  // namespace kuplo
