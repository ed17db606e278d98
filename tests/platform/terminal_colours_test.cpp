// PC attributes on terminals of 16, 8 and no colours.
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace kuplo {
namespace {

// Checks how a PC attribute byte becomes a terminal style as colours and pairs run out. The
// palette mapping swaps the red and blue bits, so 1 becomes 4 and 3 becomes 6. The styleOf tests
// build on it, passing the attribute, then the number of colours and the number of pairs.
TEST(TerminalColours, PcPaletteInAnsiOrder) {
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColourOf(pc), ansi[pc]) << pc;
}

TEST(TerminalColours, SixteenColoursUseBrightColoursDirectly) {
  // In 0x9F the low four bits give foreground 15, bits 4 to 6 give background 1, which maps to 4,
  // and bit 7 is the blink.
  struct {
    std::uint8_t attr;
    int fg, bg;
    bool blink;
  } cases[] = {{0x1B, 14, 4, false}, {0x1A, 10, 4, false}, {0x0F, 15, 0, false}, {0x9F, 15, 4, true},
               {0x2F, 15, 2, false}, {0x70, 0, 7, false},  {0x4E, 11, 1, false}};
  for (auto c : cases) {
    const TerminalStyle s = styleOf(c.attr, 256, 65536);
    EXPECT_EQ(s.foreground, c.fg) << int(c.attr);
    EXPECT_EQ(s.background, c.bg) << int(c.attr);
    EXPECT_EQ(s.blink, c.blink) << int(c.attr);
    EXPECT_FALSE(s.bold) << int(c.attr);
  }
  // White on black is pair 0; every other combination has a pair of its own.
  EXPECT_EQ(styleOf(0x07, 16, 256).pair, 0);
  // Sixteen foregrounds on eight backgrounds make 128 pairs, so a set of 128 shows that no two
  // combinations share one.
  std::set<int> pairs;
  for (int a = 0; a < 0x80; ++a) {
    const int p = styleOf(static_cast<std::uint8_t>(a), 16, 256).pair;
    EXPECT_TRUE(p >= 0 && p < 128) << a;
    pairs.insert(p);
  }
  EXPECT_EQ(pairs.size(), 128u);
  EXPECT_EQ(styleOf(0x9F, 16, 256).pair, styleOf(0x1F, 16, 256).pair);  // blinking is no colour
}

TEST(TerminalColours, EightColoursMakeBrightForegroundsBold) {
  const TerminalStyle light = styleOf(0x1B, 8, 64);
  EXPECT_EQ(light.foreground, 6);  // cyan
  EXPECT_EQ(light.background, 4);
  EXPECT_TRUE(light.bold);
  // 0x1B and 0x13 differ only in the bright bit, which bold carries here, so both can use one
  // pair.
  EXPECT_EQ(light.pair, styleOf(0x13, 8, 64).pair);
  EXPECT_FALSE(styleOf(0x13, 8, 64).bold);
  EXPECT_EQ(styleOf(0x07, 8, 64).pair, 0);
  for (int a = 0; a < 0x80; ++a) {
    const int p = styleOf(static_cast<std::uint8_t>(a), 8, 64).pair;
    EXPECT_TRUE(p >= 0 && p < 64) << a;
  }
  // Too few pairs for sixteen foregrounds: the eight-colour way.
  EXPECT_TRUE(styleOf(0x0F, 256, 64).bold);
}

TEST(TerminalColours, WithoutColoursOnlyBoldAndReverse) {
  // 0x9F has a bright foreground, a background other than black and the blink bit, so it exercises
  // all three flags at once.
  const TerminalStyle s = styleOf(0x9F, 0, 0);
  EXPECT_EQ(s.pair, 0);
  EXPECT_TRUE(s.bold);
  EXPECT_TRUE(s.reverse);
  EXPECT_TRUE(s.blink);
  EXPECT_FALSE(styleOf(0x07, 0, 0).reverse);
}

}  // namespace
}  // namespace kuplo
