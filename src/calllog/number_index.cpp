// The number index. A number holding "/" spans several entries of a list, so
// it is looked up the slow way, exactly as the lists are matched.
#include "calllog/number_index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kuplo {
namespace {

int boxesInUse(const State& st) { return std::clamp(st.boxCount, 0, kMaxBoxes); }

// Eight bytes at a time: the lookup runs once per call.
std::uint64_t hashOf(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, s.data() + i, 8);
    h = (h ^ chunk) * 0xFF51AFD7ED558CCDull;
  }
  std::uint64_t tail = 0;
  // An empty view may have no data at all, which memcpy must not be given.
  if (i < s.size()) std::memcpy(&tail, s.data() + i, s.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 32);
}

}  // namespace

// The slot that holds `number`, or the free slot where it would go.
std::size_t NumberIndex::slotOf(std::string_view number) const {
  std::size_t at = hashOf(number) & mask_;
  while (slots_[at].box != 0 && slots_[at].number != number) at = (at + 1) & mask_;
  return at;
}

void NumberIndex::rebuild(const State& st) {
  std::size_t numbers = 0;
  for (int i = 1; i <= boxesInUse(st); ++i) {
    const std::string_view list = st.boxes[i].numbers.raw();
    numbers += static_cast<std::size_t>(std::count(list.begin(), list.end(), '/'));
  }
  std::size_t size = 64;  // at most a quarter full
  while (size < numbers * 4) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  for (int i = 1; i <= boxesInUse(st); ++i) {
    const std::string_view list = st.boxes[i].numbers.raw();
    std::size_t slash = list.find('/');
    while (slash != std::string_view::npos) {
      const std::size_t next = list.find('/', slash + 1);
      if (next == std::string_view::npos) break;
      const std::string_view number = list.substr(slash + 1, next - slash - 1);
      Slot& slot = slots_[slotOf(number)];
      if (slot.box == 0) slot = Slot{std::string(number), i};
      slash = next;
    }
  }
}

int NumberIndex::find(const State& st, std::string_view number) const {
  if (number.find('/') == std::string_view::npos) {
    return slots_.empty() ? 0 : slots_[slotOf(number)].box;
  }
  const std::string needle = "/" + std::string(number) + "/";
  for (int i = 1; i <= boxesInUse(st); ++i)
    if (st.boxes[i].numbers.raw().find(needle) != std::string_view::npos) return i;
  return 0;
}

}  // namespace kuplo
