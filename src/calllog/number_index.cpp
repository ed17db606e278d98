// The number index. A number holding "/" spans several entries of a list, so
// it is looked up the slow way, exactly as the lists are matched.
#include "calllog/number_index.h"

#include <algorithm>

namespace kuplo {
namespace {

int boxesInUse(const State& st) { return std::clamp(st.boxCount, 0, kMaxBoxes); }

}  // namespace

void NumberIndex::rebuild(const State& st) {
  firstBox_.clear();
  for (int i = 1; i <= boxesInUse(st); ++i) {
    const std::string_view list = st.boxes[i].numbers.raw();
    std::size_t slash = list.find('/');
    while (slash != std::string_view::npos) {
      const std::size_t next = list.find('/', slash + 1);
      if (next == std::string_view::npos) break;
      firstBox_.try_emplace(std::string(list.substr(slash + 1, next - slash - 1)), i);
      slash = next;
    }
  }
}

int NumberIndex::find(const State& st, std::string_view number) const {
  if (number.find('/') == std::string_view::npos) {
    auto it = firstBox_.find(number);
    return it == firstBox_.end() ? 0 : it->second;
  }
  const std::string needle = "/" + std::string(number) + "/";
  for (int i = 1; i <= boxesInUse(st); ++i)
    if (st.boxes[i].numbers.raw().find(needle) != std::string_view::npos) return i;
  return 0;
}

}  // namespace kuplo
