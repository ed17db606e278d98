// From a dialled number to the first box whose number list holds it, without
// scanning every list for every call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/state.h"

namespace kuplo {

class NumberIndex {
 public:
  // After the box table has changed.
  void rebuild(const State& st);
  // The first box 1..boxCount whose `numbers` contains "/" + number + "/"; 0 when none.
  int find(const State& st, std::string_view number) const;

 private:
  // Eight bytes, so that the whole table stays in the first-level cache.
  struct Slot {
    std::uint32_t check = 0;            // the hash's high half
    std::uint16_t at = 0;               // the number in text_
    std::uint8_t length = 0, box = 0;   // box 0: a free slot
  };
  // Every text between two neighbouring "/" of a list, with the first box
  // that has it, in an open-addressed table (looked up once per call). Part
  // of the hash is kept so that a probe compares texts only when it is a hit.
  std::vector<Slot> slots_;
  std::string text_;
  std::size_t mask_ = 0;
  std::size_t slotOf(std::string_view number, std::uint64_t hash) const;
};

}  // namespace kuplo
