// One fuzz input's world: the tests' world (a fresh directory, the test
// platform, a state), today's date and the options as the input sets them,
// and a user who gives no more keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/state.h"
#include "fuzz_input.h"
#include "support/world.h"

namespace kuplo::fuzz {

struct World : test::World {
  explicit World(const Control& control = {});
  void write(const std::string& name, std::string_view bytes) { dir.write(name, std::string(bytes)); }
  // Each byte is one key; NUL and the byte after it are one cursor or function key.
  void keys(std::string_view bytes);
  // As the command line sets them.
  void options(const Control& control);
};

// Runs `work` to its end or to one of the endings a fuzz input may reach.
template <typename Work>
void survive(Work work) {
  try {
    work();
  } catch (const ProgramExit&) {
  } catch (const KeysExhausted&) {
  }
}

}  // namespace kuplo::fuzz
