// The CP437 <-> Unicode table and the UTF-8 conversions.
#include "platform/cp437.h"
#include "platform/cp437_literal.h"

#include <gtest/gtest.h>

#include <set>

namespace kuplo {
namespace {

TEST(Cp437, EveryByteShowsAsItsOwnCharacterAndComesBack) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    const char32_t ch = cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(ch).second) << "byte " << b << " shares its character";
    EXPECT_EQ(unicodeToCp437(ch), std::optional<std::uint8_t>(b)) << "byte " << b;
  }
  EXPECT_EQ(cp437ToUnicode(0x00), U' ');  // NUL shows as a blank
  EXPECT_EQ(cp437ToUnicode(0x16), U'▬');
  struct {
    std::uint8_t byte;
    char32_t ch;
  } fixed[] = {{0x84, U'ä'}, {0x94, U'ö'}, {0x8E, U'Ä'}, {0x99, U'Ö'}, {0xC9, U'╔'}, {0xCD, U'═'},
               {0xBC, U'╝'}, {0xC4, U'─'}, {0xB3, U'│'}, {0xC7, U'╟'}, {0xB6, U'╢'}, {0xDF, U'▀'},
               {0xB2, U'▓'}, {0xF0, U'≡'}, {0xF9, U'∙'}, {0xDB, U'█'}, {0x7F, U'⌂'}, {0xFF, U'\u00A0'}};
  for (auto f : fixed) EXPECT_EQ(cp437ToUnicode(f.byte), f.ch) << int(f.byte);
}

TEST(Cp437, Utf8RoundTripOfPrintableBytes) {
  std::string all;
  for (int b = 0x20; b < 256; ++b)
    if (b != 0x7F) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all)), all);
  EXPECT_EQ(cp437ToUtf8("Tiedostoa X.USE ei löydy\n"_cp437), "Tiedostoa X.USE ei löydy\n");
  EXPECT_EQ(cp437ToUtf8("a\r\n\tb"), "a\r\n\tb");  // plain output keeps its control characters
}

// A message quoting a file's bytes: nothing but its line ends and tabs may
// reach the terminal as a control character, and every other byte shows as
// the glyph it is on the screen.
TEST(Cp437, VisibleOutputShowsControlCharactersAsTheirGlyphs) {
  EXPECT_EQ(cp437ToVisibleUtf8("Box \x1b[2J\x1b[41m\x1b]0;x\x07:\rä\n"_cp437), "Box ←[2J←[41m←]0;x•:♪ä\n");
  EXPECT_EQ(cp437ToVisibleUtf8(std::string("a\0\tb\x7f", 5)), "a \tb⌂");
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != '\n' && b != '\t') all += static_cast<char>(b);
  const std::string shown = cp437ToVisibleUtf8(all);
  for (unsigned char c : shown) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
  EXPECT_EQ(shown.find("\xC2\x80"), std::string::npos);  // no C1 control (U+0080...U+009F) either
  for (unsigned c1 = 0x81; c1 <= 0x9F; ++c1) EXPECT_EQ(shown.find(std::string("\xC2") + char(c1)), std::string::npos);
  EXPECT_EQ(utf8ToCp437(shown), all);
}

TEST(Cp437, CharactersCp437LacksAndBrokenUtf8BecomeQuestionMarks) {
  struct {
    std::string utf8, cp437;
  } cases[] = {
      {"€", "?"},
      {"日本", "??"},
      {"😀x", "?x"},
      {"ä€ö", "ä?ö"_cp437},
      {"\xC3", "?"},       // cut short at the end
      {"\xC3x", "?x"},     // continuation missing
      {"\x80y", "?y"},     // stray continuation byte
      {"\xFF\xFE", "??"},  // never valid
      {"Ääliö", "Ääliö"_cp437},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
  EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
}

}  // namespace
}  // namespace kuplo
