// What each CP437 byte is drawn with, with and without UTF-8.
#include "platform/terminal_glyphs.h"

#include <gtest/gtest.h>

namespace kuplo {
namespace {

TEST(TerminalGlyphs, AsciiShapesWithoutUtf8) {
  struct {
    std::uint8_t byte;
    char32_t unicode, ascii;
  } cases[] = {{'A', U'A', U'A'},  {0x00, U' ', U' '}, {0x84, U'ä', U'a'},      {0x99, U'Ö', U'O'}, {0xCD, U'═', U'-'},
               {0xC4, U'─', U'-'}, {0xBA, U'║', U'|'}, {0xB3, U'│', U'|'},      {0xC9, U'╔', U'+'}, {0xD9, U'┘', U'+'},
               {0xC7, U'╟', U'+'}, {0xB2, U'▓', U':'}, {0xB0, U'░', U':'},      {0xDB, U'█', U'#'}, {0xFA, U'·', U'-'},
               {0xDC, U'▄', U'#'}, {0x16, U'▬', U'='}, {0xFF, U'\u00A0', U' '}, {0xF9, U'∙', U'.'}, {0xF0, U'≡', U'='},
               {0x18, U'↑', U'?'}, {0x1B, U'←', U'?'}, {0x01, U'☺', U'?'}};
  for (auto c : cases) {
    EXPECT_EQ(glyphOf(c.byte, true), c.unicode) << int(c.byte);
    EXPECT_EQ(glyphOf(c.byte, false), c.ascii) << int(c.byte);
  }
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int b = 0; b < 256; ++b) {
    const char32_t a = glyphOf(static_cast<std::uint8_t>(b), false);
    EXPECT_TRUE(a >= 0x20 && a < 0x7F) << b;
  }
}

}  // namespace
}  // namespace kuplo
