// Handing a finished job to the printer, kuplo.prt when the printer cannot
// take it, and telling the user on the bottom row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_codes.h"

namespace kuplo {

struct Console;
struct ScreenState;

// The whole job to the printer, `pageLength` lines a page; when it is
// refused, appended to kuplo.prt in the current directory. Returns what to
// tell the user, empty when printed.
std::string handOver(ScreenState& st, const PrinterJob& job, int pageLength);

// Each notice on row 25 until a key is pressed. The key that clears the last
// one is left for the menu, which does what that key does.
void tellNotices(Console& con, const std::vector<std::string>& notices);

}  // namespace kuplo
