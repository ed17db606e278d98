// The billing-period graph: the day slots from kuplo.his, the estimates of
// the missing days, the scale, the axes, the average line and the bars.
#include "reports/graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "files/history_file.h"
#include "frame/numbers.h"
#include "platform/cp437_literal.h"
#include "platform/translation.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

constexpr int kSlots = kGraphSlots;
constexpr int kBaseRow = 19;  // bars stand here
constexpr int kTopRow = 9;    // and reach at most this high
constexpr int kAxisColumn = 10;

constexpr char kDot = U'·'_cp437;
constexpr char kLightShade = U'░'_cp437;
constexpr char kDarkShade = U'▓'_cp437;
constexpr char kFullBlock = U'█'_cp437;

using Graph = GraphValues;

// kuplo.his's days, or those of what a run that writes no file made of it.
// A damaged line names no day of the period: it would only distort the scale.
void readHistory(State& st, Graph& g) {
  for (const HistoryDay& day : st.unwrittenHistory ? *st.unwrittenHistory : historyDays(st)) {
    g.slot[static_cast<std::size_t>(day.slot)] = day.marks;
    if (day.marks > g.max) g.max = day.marks;
    if (day.marks > 0 && day.marks < g.min) g.min = day.marks;
  }
}

// A missing day falls from the day before, so that a gap never looks like a
// drop to nothing; days before the first forecast stay empty.
void estimateGaps(Graph& g) {
  double v = 0;
  for (int i = 1; i <= kSlots; ++i) {
    if (g.slot[i] == 0) {
      const double e = v * i / (i + 1);
      if (e > 0 && e < g.min) g.min = e;
      v = e;
      g.slot[i] = -v;
    } else {
      v = g.slot[i];
      g.lastDay = i;
    }
  }
  if (g.lastDay > 31) ++g.lastDay;  // past the divider column
}

// Clipped to a row just past either end of the scale before it is rounded: a
// damaged history value can lie any distance off it.
int rowOf(const Graph& g, double value) {
  const double steps = std::clamp((value - g.min) / g.step, -1.0, static_cast<double>(kBaseRow - kTopRow + 1));
  return kBaseRow - static_cast<int>(roundHalfEven(steps));
}

}  // namespace

std::string periodName(int firstMonth) {
  static constexpr std::array<MarkedText, 6> kPeriods = {
      N_("tammikuu - helmikuu"), N_("maaliskuu - huhtikuu"), N_("toukokuu - kesäkuu"),
      N_("heinäkuu - elokuu"),   N_("syyskuu - lokakuu"),    N_("marraskuu - joulukuu"),
  };
  if (firstMonth < 1 || firstMonth > 11 || firstMonth % 2 == 0) return "";
  return tr(kPeriods[static_cast<std::size_t>(firstMonth / 2)]);
}

std::string graphTitle() { return _("Graafinen kuvaus kuluvan laskutuskauden ennusteista"); }

namespace {

void drawAxes(Screen& s) {
  for (int row = 8; row <= 20; ++row) s.printAt(row, kAxisColumn, "│"_cp437);
  s.printAt(20, kAxisColumn, "└───────────────────────────────┬───────────────────────────────"_cp437);
  s.printAt(21, kAxisColumn, " 1234567890123456789012345678901│1234567890123456789012345678901"_cp437);
  s.printAt(22, kAxisColumn, "          1         2         3 │         1         2         3"_cp437);
}

void drawLabels(Screen& s, const Graph& g) {
  for (int row = kTopRow; row <= kBaseRow; ++row)
    s.printAt(row, 7, patternField((kBaseRow - row) * g.step + g.min, 3, 0));
}

void drawAverage(Screen& s, const Graph& g, int colour) {
  const auto average = graphAverage(g);
  if (!average) return;
  const int row = std::clamp(rowOf(g, *average), kTopRow, kBaseRow);
  s.setColour(colour, 0);
  s.printAt(row, kAxisColumn + 1, std::string(63, kDot));
}

char barCell(GraphMode mode, bool real, char held) {
  if (mode == GraphMode::Output) return real ? kFullBlock : kDarkShade;
  if (!real) return kLightShade;
  return held == ' ' ? ' ' : kDot;  // the average line shows through
}

void drawBars(Screen& s, const Graph& g, GraphMode mode) {
  s.setColour(15, 14);
  for (const GraphBar& bar : graphBars(g)) {
    // A spread beyond what the largest step covers would rise out of the frame.
    const int top = std::max(rowOf(g, bar.marks), kTopRow);
    const int column = kAxisColumn + bar.column;
    for (int row = kBaseRow; row >= top; --row) {
      const char held = static_cast<char>(s.readCell(row, column).ch);
      s.moveCursor(row, column);
      s.writeText(std::string(1, barCell(mode, bar.real, held)));
    }
  }
}

}  // namespace

int graphColumnOf(int slot) { return slot <= 31 ? slot : slot + 1; }

GraphValues graphValues(State& st) {
  Graph g;
  readHistory(st, g);
  estimateGaps(g);
  if (g.max > 0)
    while (g.step <= 1000 && (g.max - g.min) / g.step > 10) g.step += 2;
  return g;
}

std::vector<GraphBar> graphBars(const GraphValues& g) {
  std::vector<GraphBar> bars;
  for (int i = 1; i <= kSlots; ++i)
    if (g.slot[i] != 0) bars.push_back({i, graphColumnOf(i), std::fabs(g.slot[i]), g.slot[i] > 0});
  return bars;
}

std::optional<double> graphAverage(const GraphValues& g) {
  double sum = 0;
  int count = 0;
  for (const GraphBar& bar : graphBars(g)) {
    if (!bar.real) continue;
    sum = static_cast<double>(roundHalfEven(sum + bar.marks));
    ++count;
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(roundHalfEven(sum / count));
}

int averageColour(const LogResults& log) { return log.todayTotalCost < log.periodForecast ? 10 : 12; }

void drawGraph(ScreenState& st, GraphMode mode) {
  Screen& s = st.screen;
  s.drawSingleFrame(6, 6, 23, 74, 14, 0);
  s.setColour(15);
  s.printAt(7, 8, graphTitle());

  const Graph g = graphValues(st);
  drawAxes(s);
  s.printCentred(8, periodName(st.periodFirstMonth));
  // Nothing positive to scale or average yet: the axes stay empty.
  if (g.max <= 0) return;

  drawLabels(s, g);
  if (mode == GraphMode::Viewing) drawAverage(s, g, averageColour(st));
  drawBars(s, g, mode);
  s.setColour(15, 0);
  if (g.lastDay > 0) s.printAt(20, g.lastDay + kAxisColumn, "*");
}

}  // namespace kuplo
