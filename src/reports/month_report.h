// The month report: one line for each calendar month with calls, and the
// forecasts of the current month and billing period.
#pragma once

#include <cstdint>

namespace kuplo {

struct ScreenState;
struct State;

void showMonthReport(ScreenState& st);
// The current month's cost at its rate so far, every month taken as 31 days;
// thousandths, halves to even.
std::int64_t monthForecast(const State& st);
// The colour of a month's line by its cost (thousandths).
int monthColour(std::int64_t cost);

}  // namespace kuplo
