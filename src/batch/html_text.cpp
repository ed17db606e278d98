// Escaping for the HTML page.
#include "batch/html_text.h"

#include <algorithm>

#include "platform/cp437.h"

namespace kuplo {

std::string htmlText(std::string_view cp437) {
  std::string out;
  // Converted before escaping: a multi-byte UTF-8 character has no byte below 0x80, so none of its
  // bytes can match a case here.
  for (char c : cp437ToVisibleUtf8(cp437)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string inlineSvg(std::string_view svg) {
  // With no line break, npos + 1 wraps to 0 and nothing is cut.
  if (svg.starts_with("<?xml")) svg.remove_prefix(std::min(svg.size(), svg.find('\n') + 1));
  return std::string(svg);
}

}  // namespace kuplo
