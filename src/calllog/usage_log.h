// Reading the usage log: every call found, recognised by its number, priced
// and added to the totals; "/O" trims the log to its calls; then the
// billing-period forecast goes to the history file.
#pragma once

#include <cstdint>

namespace kuplo {

struct State;

void readUsageLog(State& st);

// The forecast of the current billing period from the month totals, in
// thousandths of a mark (the first month counts 31 days, the period 61).
std::int64_t billingPeriodForecast(const State& st);

}  // namespace kuplo
