// The expected-screen text of the tests: what a row of it means, and that a
// dumped screen reads back as the same cells.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/cp437_literal.h"
#include "support/screen_rows.h"

namespace kuplo {
namespace {

TEST(ExpectedScreenText, RunsIdsAndEscapes) {
  const test::ExpectedScreen e = test::parseScreen(R"(
a{1:b\}}c\{|
{2:  } \\|
0: 0f
2: 4e
)",
                                                   {{1, 0x70}});
  ASSERT_EQ(e.chars.size(), 2u);
  EXPECT_EQ(e.chars[0], U"ab}c{");
  EXPECT_EQ(e.attrs[0], (std::vector<int>{0x0f, 0x70, 0x70, 0x0f, 0x0f}));
  EXPECT_EQ(e.chars[1], U"   \\");
  EXPECT_EQ(e.attrs[1], (std::vector<int>{0x4e, 0x4e, 0x0f, 0x0f}));
  // Without id 0 the text outside runs may be in any attribute.
  EXPECT_EQ(test::parseScreen("x{1:y}|", {{1, 0x70}}).attrs[0], (std::vector<int>{-1, 0x70}));
}

TEST(ExpectedScreenText, MistakesAreRefused) {
  for (const char* text : {"no edge", "{3:undefined id}|", "{1:no end|", "{ starts nothing|"})
    EXPECT_THROW(test::parseScreen(text, {{1, 0x70}}), std::invalid_argument) << text;
}

TEST(ExpectedScreenText, ADumpReadsBackAsTheShownCells) {
  Screen screen;
  screen.setColour(14, 1);
  screen.printAt(3, 5, "Valikko {x}\\ ä"_cp437);
  screen.putCell(4, 80, Cell{0xDB, 0x8C});
  const test::Glyphs shown = test::glyphsOf(screen);
  std::string dump = test::dumpScreen(shown);
  ASSERT_EQ(dump.rfind("R\"(\n", 0), 0u) << dump;
  dump = dump.substr(4, dump.size() - 4 - 3);  // the raw string's inside
  EXPECT_TRUE(test::screenMatches(shown, test::parseScreen(dump))) << dump;

  // One attribute off is a difference, and the failure shows the shown rows.
  test::ExpectedScreen wrong = test::parseScreen(dump);
  wrong.paint(4, 80, 80, 0x0C);
  const ::testing::AssertionResult result = test::screenMatches(shown, wrong);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("row 4\n"), std::string::npos) << result.message();
}

}  // namespace
}  // namespace kuplo
