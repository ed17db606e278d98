// The public-holiday file kuplo.ap: one date YY-MM-DD a line.
#pragma once

namespace kuplo {

struct State;

void readHolidayFile(State& st);

}  // namespace kuplo
