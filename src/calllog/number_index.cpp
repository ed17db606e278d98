// The number index. A number holding "/" spans several entries of a list, so
// it is looked up the slow way, exactly as the lists are matched.
#include "calllog/number_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "calllog/byte_search.h"

namespace kuplo {
namespace {

int boxesInUse(const State& st) { return std::clamp(st.boxCount, 0, kMaxBoxes); }

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

bool hasSlash(std::uint64_t chunk) {
  const std::uint64_t v = chunk ^ (kOnes * '/');
  return ((v - kOnes) & ~v & kHighs) != 0;
}

struct NumberKey {
  std::uint64_t hash;
  bool slash;
};

// Eight bytes at a time, noticing a "/" on the way: the lookup runs once per call.
NumberKey keyOf(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  bool slash = false;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, s.data() + i, 8);
    slash |= hasSlash(chunk);
    h = (h ^ chunk) * 0xFF51AFD7ED558CCDull;
  }
  std::uint64_t tail = 0;  // zero bytes are never taken for a "/"
  const bool little = std::endian::native == std::endian::little;
  if (const std::size_t rest = s.size() - i; little && rest > 0 && s.size() >= 8) {
    std::memcpy(&tail, s.data() + s.size() - 8, 8);  // the bytes before the rest are hashed already
    tail >>= 8 * (8 - rest);
  } else {
    for (std::size_t k = s.size(); k > i; --k) tail = tail << 8 | static_cast<unsigned char>(s[k - 1]);
  }
  slash |= hasSlash(tail);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return {h ^ (h >> 32), slash};
}

}  // namespace

// The slot that holds `number`, or the free slot where it would go.
std::size_t NumberIndex::slotOf(std::string_view number, std::uint64_t hash) const {
  const auto check = static_cast<std::uint32_t>(hash >> 32);
  std::size_t at = hash & mask_;
  for (;; at = (at + 1) & mask_) {
    const Slot& s = slots_[at];
    if (s.box == 0) return at;
    if (s.check == check && s.length == number.size() && sameBytes(text_.data() + s.at, number.data(), s.length))
      return at;
  }
}

void NumberIndex::rebuild(const State& st) {
  std::size_t numbers = 0;
  for (int i = 1; i <= boxesInUse(st); ++i) {
    const std::string_view list = st.boxes[i].numbers.raw();
    numbers += static_cast<std::size_t>(std::count(list.begin(), list.end(), '/'));
  }
  std::size_t size = 64;  // at most half full
  while (size < numbers * 2) size *= 2;
  slots_.assign(size, Slot{});
  text_.clear();
  mask_ = size - 1;
  for (int i = 1; i <= boxesInUse(st); ++i) {
    const std::string_view list = st.boxes[i].numbers.raw();
    std::size_t slash = list.find('/');
    while (slash != std::string_view::npos) {
      const std::size_t next = list.find('/', slash + 1);
      if (next == std::string_view::npos) break;
      const std::string_view number = list.substr(slash + 1, next - slash - 1);
      const std::uint64_t hash = keyOf(number).hash;
      Slot& slot = slots_[slotOf(number, hash)];
      if (slot.box == 0) {
        static_assert(kMaxBoxes <= 255 && kMaxBoxes * sizeof(BoxRecord{}.numbers) <= 65535, "a slot's fields are too small");
        slot = Slot{static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint16_t>(text_.size()),
                    static_cast<std::uint8_t>(number.size()), static_cast<std::uint8_t>(i)};
        text_.append(number);
      }
      slash = next;
    }
  }
}

int NumberIndex::find(const State& st, std::string_view number) const {
  const NumberKey key = keyOf(number);
  if (!key.slash) return slots_.empty() ? 0 : slots_[slotOf(number, key.hash)].box;
  const std::string needle = "/" + std::string(number) + "/";
  for (int i = 1; i <= boxesInUse(st); ++i)
    if (st.boxes[i].numbers.raw().find(needle) != std::string_view::npos) return i;
  return 0;
}

}  // namespace kuplo
