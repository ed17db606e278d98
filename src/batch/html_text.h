// Text out of the program and its data files as HTML: every character shown
// as itself, never read as markup.
#pragma once

#include <string>
#include <string_view>

namespace kuplo {

// CP437 in, UTF-8 out, with & < > " and ' as character references; a
// control byte shows as its glyph, as in the text reports.
std::string htmlText(std::string_view cp437);
// An SVG image for inside a page: without its XML declaration.
std::string inlineSvg(std::string_view svg);

}  // namespace kuplo
