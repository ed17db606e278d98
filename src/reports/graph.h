// The billing-period graph: the forecast of each day of the period as a bar,
// from kuplo.his, for viewing or for output (print, file).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kuplo {

struct LogResults;
struct ScreenState;
struct State;

constexpr int kGraphSlots = 62;  // day d of the first month is slot d, of the second 31 + d

// What the graph shows, in marks.
struct GraphValues {
  std::array<double, kGraphSlots + 1> slot{};  // 0 empty; an estimate is negative
  double min = 9999;
  double max = 0;   // nothing to scale while it is 0 or less
  int lastDay = 0;  // the column (graphColumnOf) of the newest real forecast
  int step = 1;     // marks per row of the scale
};

// Viewing (mode 0) has colours and the average line; output (mode 1) solid
// blocks that survive a copy of the characters alone.
enum class GraphMode { Viewing = 0, Output = 1 };

// A day of the period that has a bar.
struct GraphBar {
  int slot = 0;
  int column = 0;     // graphColumnOf(slot)
  double marks = 0;   // its height
  bool real = false;  // the day's forecast, not an estimate
};

void drawGraph(ScreenState& st, GraphMode mode);

// From kuplo.his: the forecasts, the estimates of the missing days and the scale.
GraphValues graphValues(State& st);
// The days with a forecast or an estimate, in the period's order.
std::vector<GraphBar> graphBars(const GraphValues& g);
// The columns after the axis: the first month's days, a divider, the second month's.
int graphColumnOf(int slot);
// The average of the real forecasts, as the average line stands.
std::optional<double> graphAverage(const GraphValues& g);
// The average line's colour: green while today's cost stays under the forecast.
int averageColour(const LogResults& log);
// "tammikuu - helmikuu" ... for the period's first month (CP437).
std::string periodName(int firstMonth);
// The graph's title, on the screen and in the image.
std::string graphTitle();

}  // namespace kuplo
