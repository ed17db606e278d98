// Typed characters and function keys as program keys.
#include "platform/terminal_keys.h"
#include "platform/cp437_literal.h"

#include <gtest/gtest.h>

namespace kuplo {
namespace {

// Checks the two ways into a program key: keyOfFunctionKey for named keys and keyOfCharacter for
// typed code points. Arrows become two bytes led by a zero, while Enter and Backspace give the
// same single bytes as their typed forms. A typed character becomes its one CP437 byte or is
// refused.
TEST(TerminalKeys, FunctionKeys) {
  // The length is passed because a plain C string would end at the leading zero byte.
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Up), Key("\0H", 2));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Down), Key("\0P", 2));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Left), Key("\0K", 2));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Right), Key("\0M", 2));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Enter), Key("\r"));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Backspace), Key("\b"));
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::F10), keys::F10);
  EXPECT_EQ(keyOfFunctionKey(FunctionKey::Other), std::nullopt);
}

TEST(TerminalKeys, TypedCharacters) {
  struct {
    char32_t typed;
    std::optional<Key> key;
    bool refused;
  } cases[] = {
      {U'\r', "\r", false},
      {U'\n', "\r", false},
      {0x1B, "\x1b", false},
      {0x7F, "\b", false},
      {0x08, "\b", false},
      {U'a', "a", false},
      {U'Q', "Q", false},
      {U' ', " ", false},
      {U'~', "~", false},
      {U'ä', "ä"_cp437, false},
      {U'Ö', "Ö"_cp437, false},
      {U'é', "é"_cp437, false},
      {U'€', std::nullopt, true},
      {U'日', std::nullopt, true},
      {U'▬', std::nullopt, true},  // would arrive as the
                                   // control key 0x16
      {U'☺', std::nullopt, true},
      {0, std::nullopt, false},
  };
  for (const auto& c : cases) {
    // Key and refusal are checked apart: € gives no key and is refused, 0 gives no key but is not
    // refused.
    const TypedKey k = keyOfCharacter(c.typed);
    EXPECT_EQ(k.key, c.key) << static_cast<unsigned>(c.typed);
    EXPECT_EQ(k.refused, c.refused) << static_cast<unsigned>(c.typed);
  }
}

}  // namespace
}  // namespace kuplo
