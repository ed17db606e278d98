// Texts in the source as they read: "Tiedostoa ei löydy"_cp437 is the CP437
// text, converted by the compiler. A character CP437 lacks, or a byte that is
// not UTF-8, stops the build at the text that holds it.
//
// clang 14 crashes when it prints an expression holding such a text
// (clangd/clangd#1269), which it does for a std::string temporary made straight
// from one in a variable's initializer: std::string("ä"_cp437) + x, or a
// braced {.., "ä"_cp437} that holds a std::string. Write "ä"_cp437 + x, or pass
// the text through a const char* parameter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/cp437_table.h"

namespace kuplo {
namespace cp437_literal {

template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  consteval Utf8Text(const char (&text)[N]) {  // NOLINT: implicit by design, for the literal operator
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// Not constant on purpose: reaching one of these in a conversion is a compile error.
void characterMissingFromCp437();
void notUtf8();

// The code point that begins at `at`; `at` moves past it. ASCII (control
// characters too) stays as it is.
constexpr char32_t nextCodePoint(const char* bytes, std::size_t end, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(bytes[at++]);
  if (lead < 0x80) return lead;
  const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || at + extra > end) notUtf8();
  char32_t ch = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<std::uint8_t>(bytes[at++]);
    if ((next & 0xC0) != 0x80) notUtf8();
    ch = (ch << 6) | (next & 0x3F);
  }
  return ch;
}

template <std::size_t N>
constexpr std::size_t cp437Length(const Utf8Text<N>& text) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < N - 1; ++length) nextCodePoint(text.bytes, N - 1, at);
  return length;
}

template <Utf8Text Text>
constexpr auto toCp437() {
  constexpr std::size_t kLength = cp437Length(Text);
  std::array<char, kLength + 1> out{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kLength; ++i) {
    const char32_t ch = nextCodePoint(Text.bytes, sizeof Text.bytes - 1, at);
    if (ch < 0x80) {
      out[i] = static_cast<char>(ch);
      continue;
    }
    const auto byte = unicodeToCp437(ch);
    if (!byte) characterMissingFromCp437();
    out[i] = static_cast<char>(*byte);
  }
  return out;
}

// One copy of each text, NUL-terminated, for the program's whole run.
template <Utf8Text Text>
inline constexpr auto kText = toCp437<Text>();

}  // namespace cp437_literal

template <cp437_literal::Utf8Text Text>
constexpr const char* operator""_cp437() {
  return cp437_literal::kText<Text>.data();
}

// One character: U'ä'_cp437 is the byte 0x84.
consteval char operator""_cp437(char32_t ch) {
  if (ch < 0x80) return static_cast<char>(ch);
  const auto byte = unicodeToCp437(ch);
  if (!byte) cp437_literal::characterMissingFromCp437();
  return static_cast<char>(*byte);
}

}  // namespace kuplo
