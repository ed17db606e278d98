// Fuzz target: the end-of-run reordering of kuplo.box. Part 0 is the control
// (its second bit gives "/DELBOX"), part 1 kuplo.box, part 2 kuplo.tar, and
// each byte of part 3 the call count of one box, in table order.
#include "files/box_file.h"
#include "files/tariff_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  kuplo::fuzz::World w(kuplo::fuzz::controlOf(parts[0]));
  w.write("kuplo.box", parts[1]);
  w.write("kuplo.tar", parts[2]);
  const std::string counts = parts[3];
  kuplo::fuzz::survive([&] {
    kuplo::readTariffFile(w.st);
    kuplo::readBoxFile(w.st);
    for (std::size_t i = 0; i < counts.size() && i < kuplo::kMaxBoxes; ++i)
      w.st.boxes[i + 1].callCount = static_cast<unsigned char>(counts[i]);
    kuplo::reorderBoxFile(w.st);
  });
  return 0;
}
