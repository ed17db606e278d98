// The CP437 table: the Unicode character each byte shows as. Constant, so
// that texts in the source are converted by the compiler (see cp437_literal.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kuplo {

inline constexpr std::array<char32_t, 32> kCp437Low = {U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙',
                                                       U'♂', U'♀', U'♪', U'♫', U'☼', U'►', U'◄', U'↕', U'‼', U'¶', U'§',
                                                       U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};

inline constexpr std::array<char32_t, 128> kCp437High = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};

// The Unicode character a CP437 byte shows as (NUL shows as a blank,
// 0x16 as "▬").
constexpr char32_t cp437ToUnicode(std::uint8_t byte) {
  if (byte < 0x20) return kCp437Low[byte];
  if (byte == 0x7F) return U'⌂';
  if (byte < 0x80) return byte;
  return kCp437High[byte - 0x80];
}

// The CP437 byte of a Unicode character; nullopt when CP437 lacks it.
constexpr std::optional<std::uint8_t> unicodeToCp437(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
  if (ch == U'\u00A0') return 0xFF;
  for (int b = 0x80; b < 0x100; ++b)
    if (kCp437High[b - 0x80] == ch) return static_cast<std::uint8_t>(b);
  for (int b = 1; b < 0x20; ++b)
    if (kCp437Low[b] == ch) return static_cast<std::uint8_t>(b);
  if (ch == U'⌂') return 0x7F;
  return std::nullopt;
}

}  // namespace kuplo
