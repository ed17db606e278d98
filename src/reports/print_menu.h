// The print menu over the report area: print a report, all three, the graph,
// or write the graph to a file; then the report that was shown comes back.
#pragma once

namespace kuplo {

struct ScreenState;

void runPrintMenu(ScreenState& st);

}  // namespace kuplo
