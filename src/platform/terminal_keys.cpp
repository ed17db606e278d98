// Decoding typed characters and function keys into program keys.
#include "platform/terminal_keys.h"

#include "platform/cp437.h"

namespace kuplo {

std::optional<Key> keyOfFunctionKey(FunctionKey key) {
  switch (key) {
    case FunctionKey::Up: return keys::Up;
    case FunctionKey::Down: return keys::Down;
    case FunctionKey::Left: return keys::Left;
    case FunctionKey::Right: return keys::Right;
    case FunctionKey::Enter: return keys::Enter;
    case FunctionKey::Backspace: return keys::Backspace;
    case FunctionKey::F10: return keys::F10;
    case FunctionKey::Other: break;
  }
  return std::nullopt;
}

TypedKey keyOfCharacter(char32_t ch) {
  if (ch == U'\r' || ch == U'\n') return {keys::Enter};
  if (ch == 0x7F || ch == 0x08) return {keys::Backspace};
  // A NUL alone would read as the first half of a cursor key.
  if (ch == 0) return {};
  if (ch < 0x20) return {Key(1, static_cast<char>(ch))};
  if (ch < 0x7F) return {Key(1, static_cast<char>(ch))};
  auto byte = unicodeToCp437(ch);
  // CP437's pictures of control characters (such as ▬ for 0x16) would arrive
  // as control keys, so they are refused like characters CP437 lacks.
  if (!byte || *byte < 0x20 || *byte == 0x7F) return {std::nullopt, true};
  return {Key(1, static_cast<char>(*byte))};
}

}  // namespace kuplo
