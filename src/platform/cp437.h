// Code page 437 <-> Unicode, for the terminal view and the process's output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuplo {

// The Unicode character a CP437 byte shows as (NUL shows as a blank,
// 0x16 as "▬").
char32_t cp437ToUnicode(std::uint8_t byte);
// The CP437 byte of a Unicode character; nullopt when CP437 lacks it.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

std::string cp437ToUtf8(std::string_view cp437);
// The same for a message outside the screen: every control character but the
// line end and the tab shows as its glyph on the screen (ESC as "←"), so that
// bytes out of a file never reach the terminal as its commands.
std::string cp437ToVisibleUtf8(std::string_view cp437);
// Each decoded character that CP437 lacks (and every invalid byte) becomes "?".
std::string utf8ToCp437(std::string_view utf8);
std::string encodeUtf8(char32_t ch);

}  // namespace kuplo
