// The charts as standalone SVG images in the screen's colours: the billing
// period's graph and the twelve months' costs. Texts are real text (UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kuplo {

struct State;

// Reads kuplo.his as the graph on the screen does.
std::string graphSvg(State& st);
std::string monthSvg(State& st);

// A selection's months, each a bar: "1993-11" (CP437) and its cost.
struct MonthBar {
  std::string label;
  std::int64_t cost = 0;
};
// The selection's months in time order, the selection (as selectionText gives it) under the title.
std::string selectedMonthSvg(const std::vector<MonthBar>& months, const std::string& selection);

}  // namespace kuplo
