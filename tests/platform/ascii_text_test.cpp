// Letter case and blanks of byte texts: only ASCII letters and the blank count.
#include <gtest/gtest.h>

#include <string>

#include "platform/ascii_text.h"

namespace kuplo {
namespace {

TEST(AsciiText, OnlyAsciiLettersChangeCase) {
  // The neighbours of a-z and A-Z, and CP437 letters (ä, Ä, ö) stay as they are.
  const std::string mixed = std::string("`az{@AZ[ telix.Use \x84\x8e\x94") + '\0';
  EXPECT_EQ(upperAscii(mixed), std::string("`AZ{@AZ[ TELIX.USE \x84\x8e\x94") + '\0');
  EXPECT_EQ(lowerAscii(mixed), std::string("`az{@az[ telix.use \x84\x8e\x94") + '\0');
}

TEST(AsciiText, OnlyTheBlankIsTrimmed) {
  const struct {
    std::string text, leading, trailing, outer;
  } cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"  a b  ", "a b  ", "  a b", "a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {std::string(" x\0 ", 4), std::string("x\0 ", 3), std::string(" x\0", 3), std::string("x\0", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withoutLeadingBlanks(c.text), c.leading) << '"' << c.text << '"';
    EXPECT_EQ(withoutTrailingBlanks(c.text), c.trailing) << '"' << c.text << '"';
    EXPECT_EQ(withoutOuterBlanks(c.text), c.outer) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace kuplo
