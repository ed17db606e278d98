// Choosing what the report area shows: the report of a letter, with the menu
// bar's item following it.
#pragma once

namespace kuplo {

struct ScreenState;

// P day, K month, B box report, G graph; any other letter shows nothing.
void showReportOf(ScreenState& st, char letter);

}  // namespace kuplo
