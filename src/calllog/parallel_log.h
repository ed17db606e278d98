// Reading the usage log in ranges, one thread each, with the totals exactly
// those of reading it in one go and the unknown-number dialog in log order.
#pragma once

namespace kuplo {

struct State;

// False, with nothing done, where the log is read in one go instead ("/O",
// a small log, one processor). Else reads it; `readWhole` false on an I/O error.
bool readUsageLogInRanges(State& st, bool& readWhole);

}  // namespace kuplo
