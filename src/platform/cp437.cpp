// Code page 437 <-> Unicode.
#include "platform/cp437.h"

#include <utility>

namespace kuplo {

// Converts text between CP437 and UTF-8 using the tables in cp437_table.h. Going out, each byte is
// mapped to a code point and encoded here in one to four bytes; coming in, decodeAt takes one
// character at a time and reports its length, which moves the caller's loop on.
std::string encodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

std::string cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    // Where char is signed, 0x84 would be negative, pass the test below 0x20 and go out
    // unconverted; the cast prevents that.
    auto b = static_cast<std::uint8_t>(c);
    // Plain output keeps its control characters (line ends, tabs).
    if (b < 0x20 || b == 0x7F)
      out += c;
    else
      out += encodeUtf8(cp437ToUnicode(b));
  }
  return out;
}

std::string cp437ToVisibleUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    if (c == '\n' || c == '\t')
      out += c;
    else
      out += encodeUtf8(cp437ToUnicode(static_cast<std::uint8_t>(c)));
  }
  return out;
}

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The character that begins at `i` and its length in bytes; kInvalid (one
// byte long) for a byte that begins no valid character.
std::pair<char32_t, std::size_t> decodeAt(std::string_view utf8, std::size_t i) {
  auto b = static_cast<std::uint8_t>(utf8[i]);
  // The lead byte's top bits give the number of continuation bytes; a stray continuation byte
  // (10xxxxxx) matches none and yields -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  // The last continuation byte must lie inside the text: a lone 0xC3 at its end is invalid. For
  // ASCII the added 1 keeps the test from failing on the last byte.
  if (extra < 0 || i + extra >= utf8.size() + (extra == 0)) return {kInvalid, 1};
  // The mask keeps the lead byte's payload: 0xC3 0xA4 gives 3, then 3 << 6 | 0x24 = 0xE4.
  char32_t ch = extra == 0 ? b : (b & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<std::uint8_t>(utf8[i + k]);
    // Only the lead byte is consumed, so 0xC3 followed by "A" becomes "?A" and the "A" survives.
    if ((c & 0xC0) != 0x80) return {kInvalid, 1};
    ch = (ch << 6) | (c & 0x3F);
  }
  // An overlong form would let a "/" or a control character in unseen.
  if (ch < (extra == 1 ? 0x80u : extra == 2 ? 0x800u : extra == 3 ? 0x10000u : 0u)) return {kInvalid, 1};
  return {ch, static_cast<std::size_t>(extra) + 1};
}

}  // namespace

std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [ch, length] = decodeAt(utf8, i);
    i += length;
    // Control characters must bypass the table: unicodeToCp437 has no entry for a line end, which
    // would turn into "?".
    if (ch < 0x80) {
      out += static_cast<char>(ch);
      continue;
    }
    auto mapped = ch == kInvalid ? std::nullopt : unicodeToCp437(ch);
    out += mapped ? static_cast<char>(*mapped) : '?';
  }
  return out;
}

std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8) {
  std::vector<std::size_t> starts;
  // Stepping with decodeAt, as utf8ToCp437 does, keeps entry k matched to output byte k; "aä"
  // gives 0, 1, 3, and an empty text gives just 0.
  for (std::size_t i = 0; i < utf8.size(); i += decodeAt(utf8, i).second) starts.push_back(i);
  starts.push_back(utf8.size());
  return starts;
}

}  // namespace kuplo
