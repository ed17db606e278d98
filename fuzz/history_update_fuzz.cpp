// Fuzz target: updateHistory's reading of the old kuplo.his (part 1) on the
// day the control (part 0) gives; part 2's first bytes are the forecast.
#include "files/history_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  kuplo::fuzz::World w(kuplo::fuzz::controlOf(parts[0]));
  w.write("kuplo.his", parts[1]);
  const std::string money = parts[2];
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8 && i < money.size(); ++i) bits = bits << 8 | static_cast<unsigned char>(money[i]);
  const auto forecast = static_cast<std::int64_t>(bits);
  kuplo::fuzz::survive([&] { kuplo::updateHistory(w.st, forecast); });
  return 0;
}
