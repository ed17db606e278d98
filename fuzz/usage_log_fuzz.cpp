// Fuzz target: the usage log with the data files a run reads before it and
// the unknown-number dialog answered by keys. Parts: control, TELIX.USE,
// kuplo.tar, kuplo.box, kuplo.ap, keys.
#include "calllog/usage_log.h"
#include "files/box_file.h"
#include "files/holiday_file.h"
#include "files/tariff_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  kuplo::fuzz::World w(kuplo::fuzz::controlOf(parts[0]));
  w.write("TELIX.USE", parts[1]);
  w.write("kuplo.tar", parts[2]);
  w.write("kuplo.box", parts[3]);
  w.write("kuplo.ap", parts[4]);
  w.keys(parts[5]);
  kuplo::fuzz::survive([&] {
    kuplo::readTariffFile(w.st);
    kuplo::readHolidayFile(w.st);
    kuplo::readBoxFile(w.st);
    kuplo::ReadLog read = kuplo::readUsageLog(w.st);
    if (w.st.optionO) kuplo::replaceLog(w.st, std::move(read));
  });
  return 0;
}
