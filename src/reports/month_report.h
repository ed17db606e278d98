// The month report: one line for each calendar month with calls, and the
// forecasts of the current month and billing period.
#pragma once

#include <cstdint>

#include "frame/state.h"

namespace kuplo {

void showMonthReport(State& st);
// The current month's cost at its rate so far, every month taken as 31 days;
// thousandths, halves to even.
std::int64_t monthForecast(const State& st);

}  // namespace kuplo
