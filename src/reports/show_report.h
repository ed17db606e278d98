// Choosing what the report area shows: the report of a letter, with the menu
// bar's item following it.
#pragma once

namespace kuplo {

struct State;

// P day, K month, B box report, G graph; any other letter shows nothing.
void showReportOf(State& st, char letter);

}  // namespace kuplo
