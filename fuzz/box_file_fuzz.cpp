// Fuzz target: kuplo.box (part 0) read against the groups of kuplo.tar
// (part 1), then written back from the table.
#include "files/box_file.h"
#include "files/tariff_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  kuplo::fuzz::World w;
  w.write("kuplo.box", parts[0]);
  w.write("kuplo.tar", parts[1]);
  kuplo::fuzz::survive([&] {
    kuplo::readTariffFile(w.st);
    kuplo::readBoxFile(w.st);
    kuplo::writeBoxFile(w.st);
  });
  return 0;
}
