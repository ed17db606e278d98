// Code page 437 <-> Unicode, for the terminal view and the process's output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437_table.h"

namespace kuplo {

std::string cp437ToUtf8(std::string_view cp437);
// The same for a message outside the screen: every control character but the
// line end and the tab shows as its glyph on the screen (ESC as "←"), so that
// bytes out of a file never reach the terminal as its commands.
std::string cp437ToVisibleUtf8(std::string_view cp437);
// Each decoded character that CP437 lacks (and every invalid byte) becomes "?".
std::string utf8ToCp437(std::string_view utf8);
// Where each character of utf8ToCp437's result came from in `utf8`: the
// offset of each, and the end last.
std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8);
std::string encodeUtf8(char32_t ch);

}  // namespace kuplo
