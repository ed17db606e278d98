// The history file kuplo.his: one billing-period forecast per day of the
// current period.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/tables.h"

namespace kuplo {

struct State;

// The file's new text: the other days of the current period kept, today's
// line with `forecast` (thousandths of a mark), every other line dropped;
// and the days that text holds.
struct NewHistory {
  std::string text;
  std::vector<HistoryDay> days;
};
// None, the user told why, when the old file cannot be read as it was written.
std::optional<NewHistory> updatedHistory(State& st, std::int64_t forecast);
// Replaces kuplo.his with that text.
void updateHistory(State& st, std::int64_t forecast);

// The days of kuplo.his as it stands, in the order of its lines; none when
// it is missing (one that cannot be read was told of when it was updated).
// A damaged line that names no day of the period is left out.
std::vector<HistoryDay> historyDays(State& st);

}  // namespace kuplo
