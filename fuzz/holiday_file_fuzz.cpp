// Fuzz target: kuplo.ap, then the day type of today and of each holiday read.
#include "calendar/day_type.h"
#include "files/holiday_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuplo::fuzz::World w;
  w.write("KUPLO.AP", {reinterpret_cast<const char*>(data), size});
  kuplo::fuzz::survive([&] {
    kuplo::readHolidayFile(w.st);
    kuplo::dayType(w.st, w.st.today);
    for (const auto& date : w.st.holidays.dates()) kuplo::dayType(w.st, date.trimmed());
  });
  return 0;
}
