// The number index. A number holding "/" spans several entries of a list, so
// it is looked up the slow way, exactly as the lists are matched.
#include "calllog/number_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "calllog/byte_search.h"

namespace kuplo {
namespace {

// Finds the first box listing a number by hashing instead of searching every list. rebuild copies
// the lists of the boxes in use, cuts them at the slashes and enters the pieces in an
// open-addressed table. A lookup turns the number's first sixteen bytes into a key and probes
// through slotOf; lookUp falls back on searching the copied lists. Answers reflect the last
// rebuild, so changed boxes need another.
int boxesInUse(int count) { return std::clamp(count, 0, kMaxBoxes); }

}  // namespace

int plain::boxListing(const BoxTable& boxes, int count, std::string_view number) {
  const std::string needle = "/" + std::string(number) + "/";
  for (int i = 1; i <= boxesInUse(count); ++i)
    if (boxes[i].numbers.raw().find(needle) != std::string_view::npos) return i;
  return 0;
}

NumberIndex::Key NumberIndex::keyOf(std::string_view s) {
  // keyFrom reads sixteen bytes whatever the length, so a shorter number needs this zero-filled
  // copy.
  std::array<char, kKeyBytes> first{};
  if (!s.empty()) std::memcpy(first.data(), s.data(), std::min(s.size(), kKeyBytes));
  return keyFrom(first.data(), s.size());
}

// The slot that holds `number`, or the free slot where it would go.
std::size_t NumberIndex::slotOf(std::string_view number, Key key) const {
  std::size_t at = hashOf(key.lo, key.hi, number.size()) >> shift_;
  // Ends because rebuild leaves free slots; an empty slots_ must not get here.
  for (;; at = (at + 1) & mask_) {
    const Slot& s = slots_[at];
    if (s.box == 0) return at;
    if (s.key == key && s.length == number.size() &&
        (number.size() <= kKeyBytes ||
         sameBytes(text_.data() + s.at, number.data() + kKeyBytes, number.size() - kKeyBytes)))
      return at;
  }
}

void NumberIndex::rebuild(const BoxTable& boxes, int count) {
  lists_.clear();
  std::size_t numbers = 0;
  for (int i = 1; i <= boxesInUse(count); ++i) {
    const std::string_view list = boxes[i].numbers.raw();
    lists_.emplace_back(list);
    numbers += static_cast<std::size_t>(std::count(list.begin(), list.end(), '/'));
  }
  std::size_t size = 64;  // at most a quarter full: short probes
  while (size < numbers * 4) size *= 2;
  slots_.assign(size, Slot{});
  text_.clear();
  leftOut_ = false;
  mask_ = size - 1;
  // With 20 slashes the size is 128 and the shift 57, so a hash gives a slot 0..127.
  shift_ = 64 - std::countr_zero(size);
  for (int i = 1; i <= boxesInUse(count); ++i) {
    const std::string_view list = lists_[static_cast<std::size_t>(i - 1)];
    std::size_t slash = list.find('/');
    while (slash != std::string_view::npos) {
      const std::size_t next = list.find('/', slash + 1);
      if (next == std::string_view::npos) break;
      const std::string_view number = list.substr(slash + 1, next - slash - 1);
      // The closing slash also opens the next number: "/12/34/" gives 12 and 34, while text
      // outside the outer slashes is no number.
      slash = next;
      const bool fits = number.size() <= kKeyBytes || (number.size() <= UINT16_MAX && text_.size() <= UINT32_MAX);
      if (!fits) {
        leftOut_ = true;
        continue;
      }
      const Key key = keyOf(number);
      Slot& slot = slots_[slotOf(number, key)];
      // Boxes come in ascending order, so a repeated number keeps its first box.
      if (slot.box == 0) {
        static_assert(kMaxBoxes <= UINT8_MAX, "a slot's box field is too small");
        slot = Slot{key, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint16_t>(number.size()),
                    static_cast<std::uint8_t>(i)};
        // Must follow the slot's filling, which took the old end of text_ as this tail's offset.
        if (number.size() > kKeyBytes) text_.append(number.substr(kKeyBytes));
      }
    }
  }
}

int NumberIndex::lookUp(std::string_view number, Key key) const {
  const bool slash = hasSlash(key.lo) || hasSlash(key.hi) ||
                     (number.size() > kKeyBytes && number.find('/', kKeyBytes) != std::string_view::npos);
  if (!slash) {
    // Before the first rebuild there are no slots to probe, and the answer is 0.
    const int box = slots_.empty() ? 0 : slots_[slotOf(number, key)].box;
    // A long number the table does not hold may be one left out of it.
    if (box != 0 || !leftOut_ || number.size() <= kKeyBytes) return box;
  }
  const std::string needle = "/" + std::string(number) + "/";
  for (std::size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i].find(needle) != std::string::npos) return static_cast<int>(i) + 1;
  return 0;
}

int NumberIndex::find(std::string_view number) const { return lookUp(number, keyOf(number)); }

}  // namespace kuplo
