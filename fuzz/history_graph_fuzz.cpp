// Fuzz target: the graph's reading of kuplo.his (part 1) on the day the
// control (part 0) gives, in both modes; part 2's first bytes are today's
// cost and forecast.
#include "fuzz_world.h"
#include "reports/graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kuplo::fuzz::Parts parts(data, size);
  kuplo::fuzz::World w(kuplo::fuzz::controlOf(parts[0]));
  w.write("kuplo.his", parts[1]);
  const std::string money = parts[2];
  auto amount = [&](std::size_t at) {
    std::int64_t v = 0;
    for (std::size_t i = at; i < at + 4 && i < money.size(); ++i) v = v * 256 + static_cast<unsigned char>(money[i]);
    return v;
  };
  w.st.todayTotalCost = amount(0);
  w.st.periodForecast = amount(4);
  kuplo::fuzz::survive([&] {
    kuplo::drawGraph(w.st, kuplo::GraphMode::Viewing);
    kuplo::drawGraph(w.st, kuplo::GraphMode::Output);
  });
  return 0;
}
