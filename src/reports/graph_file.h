// The graph written to a text file named by the user: 18 lines of 69 CP437
// characters, each ended by CR LF.
#pragma once

namespace kuplo {

struct ScreenState;

// Asks for the name in a small dialog, asks before an existing file is
// replaced, draws the graph in its output mode and writes it crash-safe.
// A file that cannot be written is said so in the dialog, and nothing is lost.
void writeGraphFile(ScreenState& st);

}  // namespace kuplo
