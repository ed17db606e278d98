// Letter case and blanks of byte texts (CP437 or file names): only a-z and A-Z
// change case, and only the blank counts as blank, whatever the locale says.
#pragma once

#include <string>
#include <string_view>

namespace kuplo {

inline std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

inline std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

inline std::string withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// As withoutTrailingBlanks, with no copy: for what runs once a call.
inline std::string_view trailingBlanksCut(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);  // npos + 1 is 0
}

inline std::string withoutTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

inline std::string withoutOuterBlanks(std::string_view text) {
  return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

}  // namespace kuplo
