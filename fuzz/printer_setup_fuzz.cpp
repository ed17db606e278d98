// Fuzz target: kuplo.prn, read and then used for a printed report of a small table.
#include "files/printer_setup.h"
#include "fuzz_world.h"
#include "reports/printed_reports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuplo::fuzz::World w;
  w.write("kuplo.prn", {reinterpret_cast<const char*>(data), size});
  kuplo::ScreenState& st = w.st;
  st.boxCount = 2;
  st.boxes[1].boxName.set("Kuplan Boxi");
  st.boxes[1].callCount = 3;
  st.boxes[1].totalCost = 12340;
  st.boxes[2].boxName.set("Toinen");
  st.todayTotalCost = 1500;
  kuplo::fuzz::survive([&] {
    std::string problem;
    kuplo::readPrinterSetup(st.platform, problem);
    kuplo::printBoxReport(st);
    kuplo::printDayReport(st);
  });
  return 0;
}
