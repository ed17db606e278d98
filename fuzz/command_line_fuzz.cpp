// Fuzz target: the command line, up to the log's not-found message or the
// title screen. The arguments are the input's NUL-separated pieces; the
// directory holds a log under its usual name and one under another name.
#include <string>
#include <vector>

#include "fuzz_world.h"
#include "run/run_sequence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  for (std::size_t from = 0; from <= input.size();) {
    const auto nul = input.find('\0', from);
    args.push_back(input.substr(from, nul == std::string::npos ? std::string::npos : nul - from));
    if (nul == std::string::npos) break;
    from = nul + 1;
  }
  if (size == 0) args.clear();
  kuplo::fuzz::World w;
  const std::string log = "94-01-14  10:00:00  Telix usage log\r\n";
  w.write("TELIX.USE", log);
  w.write("muu.use", log);
  kuplo::fuzz::survive([&] { kuplo::runProgram(w.st, args); });
  return 0;
}
