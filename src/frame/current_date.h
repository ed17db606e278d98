// Today's date as the system writes dates: YY-MM-DD.
#pragma once

#include <string>

#include "platform/platform.h"

namespace kuplo {
struct State;
}

namespace kuplo {

// Read afresh on every call.
std::string currentDate(Clock& clock);
// A date as the system writes dates: YY-MM-DD.
std::string dateText(LocalDate d);
// The four-digit year of a two-digit one: 92-99 are 1992-1999, 00-91 2000-2091.
int fullYear(int twoDigitYear);
// Today's date, its month and the first month of its billing period, into the state.
void takeToday(State& st);

}  // namespace kuplo
