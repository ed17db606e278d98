// The character a CP437 byte is drawn with: its Unicode form, or a plain
// ASCII shape when the terminal's locale is not UTF-8.
#pragma once

#include <cstdint>

namespace kuplo {

char32_t glyphOf(std::uint8_t cp437, bool unicode);

}  // namespace kuplo
