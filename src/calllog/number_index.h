// From a dialled number to the first box whose number list holds it, without
// scanning every list for every call.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/state.h"

namespace kuplo {

class NumberIndex {
 public:
  // After the box table has changed.
  void rebuild(const State& st);
  // The first box 1..boxCount whose `numbers` contains "/" + number + "/"; 0 when none.
  int find(const State& st, std::string_view number) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Every text between two neighbouring "/" of a list, with the first box that has it.
  std::unordered_map<std::string, int, Hash, std::equal_to<>> firstBox_;
};

}  // namespace kuplo
