// The history file kuplo.his: one billing-period forecast per day of the
// current period.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kuplo {

struct State;

// The file's new text: the other days of the current period kept, today's
// line with `forecast` (thousandths of a mark), every other line dropped.
// None, the user told why, when the old file cannot be read as it was written.
std::optional<std::string> updatedHistory(State& st, std::int64_t forecast);
// Replaces kuplo.his with that text.
void updateHistory(State& st, std::int64_t forecast);

}  // namespace kuplo
