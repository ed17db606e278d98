// What the terminal's keyboard input becomes as program keys; kept free of
// ncurses so that it can be tested without a terminal.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace kuplo {

// The function keys the program knows, as the terminal library reports them.
enum class FunctionKey { Up, Down, Left, Right, Enter, Backspace, F10, Other };

std::optional<Key> keyOfFunctionKey(FunctionKey key);

// One typed character. `refused` is set for a character that cannot be
// delivered (CP437 lacks it); the caller beeps. Neither set: silently dropped.
struct TypedKey {
  std::optional<Key> key;
  bool refused = false;
};

TypedKey keyOfCharacter(char32_t ch);

}  // namespace kuplo
