// Fuzz target: kuplo.tar as the tariff reader meets it.
#include "files/tariff_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuplo::fuzz::World w;
  w.write("kuplo.tar", {reinterpret_cast<const char*>(data), size});
  kuplo::fuzz::survive([&] { kuplo::readTariffFile(w.st); });
  return 0;
}
