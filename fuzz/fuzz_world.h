// One fuzz input's world: a scratch directory emptied for every input, the
// in-memory platform and a fresh state, today's date as the run takes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/state.h"
#include "fuzz_input.h"
#include "support/memory_platform.h"

namespace kuplo::fuzz {

// The process's scratch directory, emptied; removed when the process ends.
const std::string& freshDirectory();

// A user who gives no more keys: after this many timed waits with none left
// the input is over, as when the program waits for a key with none left.
// (A dialog that offers nothing but a pause comes back until a key ends it.)
class FuzzPlatform : public MemoryPlatform {
 public:
  using MemoryPlatform::MemoryPlatform;
  std::optional<Key> readKey(int timeoutMs) override {
    if (timeoutMs >= 0 && keysLeft() == 0 && ++idleWaits_ > kIdleWaits) throw KeysExhausted();
    return MemoryPlatform::readKey(timeoutMs);
  }

 private:
  static constexpr int kIdleWaits = 100;
  int idleWaits_ = 0;
};

struct World {
  explicit World(const Control& control = {});
  void write(const std::string& name, std::string_view bytes);
  // Each byte is one key; NUL and the byte after it are one cursor or function key.
  void keys(std::string_view bytes);
  // As the command line sets them.
  void options(const Control& control);

  FuzzPlatform pf;
  State st;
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
