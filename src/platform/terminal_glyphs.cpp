// ASCII shapes for terminals without UTF-8.
#include "platform/terminal_glyphs.h"

#include <string_view>

#include "platform/cp437.h"

namespace kuplo {
namespace {

// CP437 0x80-0xAF: the accented letters and a few signs, as plain letters.
constexpr std::string_view kPlainHigh = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?++%%!<>";

char32_t asciiShape(std::uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) return byte;
  if (byte >= 0x80 && byte < 0x80 + kPlainHigh.size()) return static_cast<unsigned char>(kPlainHigh[byte - 0x80]);
  const char32_t ch = cp437ToUnicode(byte);
  if (ch == U'─' || ch == U'═') return U'-';
  if (ch == U'│' || ch == U'║') return U'|';
  if (ch >= 0x2500 && ch < 0x2580) return U'+';
  // The graph's estimates (shaded) stay apart from its forecasts (solid).
  if (ch >= U'░' && ch <= U'▓') return U':';
  if (ch >= 0x2580 && ch < 0x25A0) return U'#';
  // The graph's average line is a row of middle dots.
  if (ch == U'·') return U'-';
  // The printing picture's signs; other pictures of control bytes stay '?'.
  if (ch == U'∙') return U'.';
  if (ch == U'▬' || ch == U'≡') return U'=';
  if (ch == U' ' || ch == U'\u00A0') return U' ';
  return U'?';
}

}  // namespace

char32_t glyphOf(std::uint8_t cp437, bool unicode) {
  if (unicode) return cp437ToUnicode(cp437);
  return asciiShape(cp437);
}

}  // namespace kuplo
