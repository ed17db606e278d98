// Fuzz target: what lpstat -d, lpoptions -p and lpoptions -l answer, read
// for the queue's kind and paper. Parts: the three answers, then LPDEST
// (no part: unset).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/spooler_query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  const auto queue = kuplo::askSpooler(
      [&](const std::vector<std::string>& argv) -> std::optional<std::string> {
        if (argv[0] == "lpstat") return parts[0];
        return argv.size() > 3 ? parts[2] : parts[1];
      },
      [&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LPDEST" && parts.has(3)) return parts[3];
        return std::nullopt;
      });
  if (queue.rendered && !(queue.paper.width > 0 && queue.paper.height > 0)) __builtin_trap();
  for (const auto& [name, value] : kuplo::lpoptionsValues(parts[1]))
    if (name.empty()) __builtin_trap();
  return 0;
}
