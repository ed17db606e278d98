// A report as plain text: the lines of its print job without the printer's
// set-up, line ends LF, in the locale's encoding.
#pragma once

#include <string>
#include <string_view>

namespace kuplo {

struct ScreenState;

// UTF-8, or plain ASCII shapes when the locale is not UTF-8; control
// characters (line ends) stay as they are.
std::string textForLocale(std::string_view cp437, bool utf8);
// `report` is box, month, day, graph or all; CP437.
std::string reportText(ScreenState& st, std::string_view report);
// CR LF line ends as LF.
std::string withLfLineEnds(std::string_view text);

}  // namespace kuplo
