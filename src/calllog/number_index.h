// From a dialled number to the first box whose number list holds it, without
// scanning every list for every call.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "frame/tables.h"

namespace kuplo {

namespace plain {

// What the index answers: the first box 1..count whose `numbers` contains
// "/" + number + "/"; 0 when none.
int boxListing(const BoxTable& boxes, int count, std::string_view number);

}  // namespace plain

class NumberIndex {
 public:
  // From boxes 1..count; again after the box table has changed.
  void rebuild(const BoxTable& boxes, int count);
  // plain::boxListing of the boxes as they were at the last rebuild.
  int find(std::string_view number) const;
  // The same, when the sixteen bytes from number.data() may be read even past
  // the number's end (a number in the log scanner's buffer): no copy. Inline
  // for the usual number, of at most sixteen bytes and no "/", once a call.
  int findWithSlack(std::string_view number) const {
    if (number.size() <= kKeyBytes && !slots_.empty()) {
      const Key key = number.empty() ? Key{} : keyFrom(number.data(), number.size());
      if (!hasSlash(key.lo) && !hasSlash(key.hi)) {
        // Most numbers are in their first slot, or their first slot is free.
        const Slot& first = slots_[hashOf(key.lo, key.hi, number.size()) >> shift_];
        if (first.box == 0 || (first.key == key && first.length == number.size())) return first.box;
        return slots_[slotOf(number, key)].box;
      }
    }
    return lookUp(number, number.empty() ? Key{} : keyFrom(number.data(), number.size()));
  }

 private:
  static constexpr std::size_t kKeyBytes = 16;
  // A number's first sixteen bytes, zero after its end: most numbers are
  // compared whole as two words.
  struct Key {
    std::uint64_t lo = 0, hi = 0;
    bool operator==(const Key&) const = default;
  };
  // The sixteen bytes from p, kept as far as the length reaches; zero bytes are never taken for a "/".
  static Key keyFrom(const char* p, std::size_t length) {
    std::uint64_t lo, hi;
    std::memcpy(&lo, p, 8);
    std::memcpy(&hi, p + 8, 8);
    return {lo & firstBytes(std::min<std::size_t>(length, 8)),
            hi & firstBytes(std::min<std::size_t>(length, kKeyBytes) - std::min<std::size_t>(length, 8))};
  }
  // The first n bytes of a word as memory holds them (n 0..8).
  static std::uint64_t firstBytes(std::size_t n) {
    if (n >= 8) return ~std::uint64_t{0};
    if constexpr (std::endian::native == std::endian::little) return (std::uint64_t{1} << (8 * n)) - 1;
    return ~(~std::uint64_t{0} >> (8 * n));
  }
  static bool hasSlash(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const std::uint64_t v = word ^ (kOnes * '/');
    return ((v - kOnes) & ~v & kHighs) != 0;
  }
  static Key keyOf(std::string_view number);
  // Numbers share their first digits, so a slot is taken from the top bits of
  // the product, which every byte reaches.
  static std::uint64_t hashOf(std::uint64_t lo, std::uint64_t hi, std::size_t length) {
    return (lo ^ std::rotl(hi * 0x9E3779B97F4A7C15ull, 29) ^ length) * 0xFF51AFD7ED558CCDull;
  }
  struct Slot {
    Key key;
    std::uint32_t at = 0;  // a longer number's bytes past its key, in text_
    std::uint16_t length = 0;
    std::uint8_t box = 0;  // 0: a free slot
  };
  // Every text between two neighbouring "/" of a list, with the first box
  // that has it, in an open-addressed table at most a quarter full.
  std::vector<Slot> slots_;
  std::string text_;
  // The lists, for the numbers the table cannot answer.
  std::vector<std::string> lists_;
  // Set when a number was too long for a slot (or for text_'s offsets) and
  // is not in the table: a long number missing from it is then looked for
  // in the lists.
  bool leftOut_ = false;
  std::size_t mask_ = 0;
  int shift_ = 63;  // a hash's top bits give the slot
  std::size_t slotOf(std::string_view number, Key key) const;
  int lookUp(std::string_view number, Key key) const;
};

}  // namespace kuplo
