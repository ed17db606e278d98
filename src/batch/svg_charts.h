// The charts as standalone SVG images in the screen's colours: the billing
// period's graph and the twelve months' costs. Texts are real text (UTF-8).
#pragma once

#include <string>

namespace kuplo {

struct State;

// Reads kuplo.his as the graph on the screen does.
std::string graphSvg(State& st);
std::string monthSvg(State& st);

}  // namespace kuplo
