// Drawing the charts in SVG.
#include "batch/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "batch/svg_writer.h"
#include "calendar/gregorian.h"
#include "calendar/month_names.h"
#include "frame/current_date.h"
#include "frame/numbers.h"
#include "frame/state.h"
#include "platform/translation.h"
#include "reports/graph.h"
#include "reports/month_report.h"
#include "reports/report_lines.h"
#include "reports/report_rows.h"

namespace kuplo {
namespace {

// The unit of a value axis, above its top.
void unitLabel(Svg& svg, double axisX, double top) { svg.text(axisX - 6, top - 16, 11, "end", "mk"); }

// The graph's geometry: 63 columns after the axis, the value axis from 0 up,
// so that a bar's height is its value.
constexpr double kAxisX = 70, kColumnWidth = 9, kTop = 76, kPlotHeight = 275, kAxisY = kTop + kPlotHeight;
// Column 32 is the middle one and holds the divider, with 31 columns on either side.
constexpr int kGraphColumns = 63;

// The left edge of a column counted from 1. Column 64, one past the last, gives the plot's right
// end: 70 + 63 * 9 = 637.
double columnX(int column) { return kAxisX + (column - 1) * kColumnWidth; }

// The distance between grid lines and the value at the plot's upper edge, both in marks. `top` is
// a divisor when heights are worked out, so it must stay above zero.
struct ValueScale {
  double step = 1;
  double top = 1;
};

// Rounds the top up to a whole number of steps: with a step of 5, a largest value of 37 gives
// ceil(7.4) * 5 = 40. At least one step is kept, as a largest value of 0 would otherwise make the
// top 0.
ValueScale valueScale(double largest, int parts) {
  ValueScale s;
  s.step = scaleStep(largest, parts);
  s.top = std::max(s.step, std::ceil(largest / s.step) * s.step);
  return s;
}

// Pixels above the axis: 20 marks on a scale up to 40 give 137.5 of the 275. A value outside the
// scale is held at its edge, so nothing is drawn beyond the plot.
double heightOf(const ValueScale& s, double marks) { return std::clamp(marks / s.top, 0.0, 1.0) * kPlotHeight; }

// The period's year is today's: a period never spans a new year.
int periodYear(const State& st) {
  return fullYear(static_cast<int>(readNumber(std::string_view(st.today).substr(0, 2))));
}

// Slot d of the first month is its day d, of the second 31 + d; a day that
// month does not have (February 30) gets no bar and no label.
bool calendarHas(const State& st, int slot) {
  // Slot 61 is day 30 of the second month. A month outside 1-12 is never passed to daysInMonth;
  // its slots all count as present.
  const int month = st.periodFirstMonth + (slot > 31 ? 1 : 0);
  const int day = slot > 31 ? slot - 31 : slot;
  return month < 1 || month > 12 || day <= daysInMonth(periodYear(st), month);
}

void graphAxes(Svg& svg, const State& st) {
  svg.line(kAxisX, kTop - 10, kAxisX, kAxisY, 15);
  svg.line(kAxisX, kAxisY, columnX(kGraphColumns + 1), kAxisY, 15);
  // The centre of column 32: 70 + 31 * 9 + 4.5 = 353.5. The line runs below the axis, between the
  // two months' day labels.
  const double divider = columnX(32) + kColumnWidth / 2;
  svg.line(divider, kAxisY, divider, kAxisY + 34, 15);
  for (int half = 0; half < 2; ++half)
    for (int day : {1, 5, 10, 15, 20, 25, 30}) {
      const int slot = day + 31 * half;
      if (!calendarHas(st, slot)) continue;
      svg.text(columnX(graphColumnOf(slot)) + kColumnWidth / 2, kAxisY + 16, 10, "middle", std::to_string(day));
    }
}

// The bars that are not `real` are filled with the pattern "arvio", which graphSvg must have
// defined under that very id in the same document.
void drawBars(Svg& svg, const State& st, const GraphValues& g, const ValueScale& scale) {
  for (const GraphBar& bar : graphBars(g)) {
    if (!calendarHas(st, bar.slot)) continue;
    const double h = heightOf(scale, bar.marks);
    // One pixel is left free on each side of the 9-pixel column, so that neighbouring bars stay
    // apart.
    svg.rect(columnX(bar.column) + 1, kAxisY - h, kColumnWidth - 2, h, bar.real ? kPalette[6] : "url(#arvio)");
  }
}

void graphScale(Svg& svg, const ValueScale& scale) {
  // The half step of slack keeps the topmost line when the repeated additions land slightly above
  // `top`.
  for (double v = 0; v <= scale.top + scale.step / 2; v += scale.step) {
    const double y = kAxisY - heightOf(scale, v);
    // Zero gets its figure but no grid line, as graphAxes draws the axis there.
    if (v > 0) svg.line(kAxisX, y, columnX(kGraphColumns + 1), y, 8, "stroke-dasharray=\"3 3\"");
    svg.text(kAxisX - 6, y + 4, 11, "end", shortestDecimal(std::llround(v), 0));
  }
  unitLabel(svg, kAxisX, kTop);
}

void graphLegend(Svg& svg, int averageColour) {
  const double y = kSvgHeight - 24;
  svg.rect(80, y - 10, 12, 12, kPalette[6]);
  svg.text(98, y, 12, "start", L_("ennuste"));
  svg.rect(190, y - 10, 12, 12, "url(#arvio)");
  svg.text(208, y, 12, "start", L_("arvio"));
  svg.line(280, y - 4, 310, y - 4, averageColour, "stroke-width=\"2\" stroke-dasharray=\"2 3\"");
  svg.text(316, y, 12, "start", L_("keskiarvo"));
  svg.text(430, y, 12, "start", L_("* viimeisin ennuste"));
}

}  // namespace

// SVG paints in document order, so the grid goes first, the bars over it, the average over the
// bars, and the axes last. With no value above 0 the scale, bars and average are left out, but the
// axes and the legend still stand.
std::string graphSvg(State& st) {
  const GraphValues g = graphValues(st);
  Svg svg;
  svg.raw(
      "<defs><pattern id=\"arvio\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">"
      "<rect width=\"4\" height=\"4\" fill=\"#AA5500\"/><rect width=\"1\" height=\"1\" fill=\"#FFFFFF\"/>"
      "<rect x=\"2\" y=\"2\" width=\"1\" height=\"1\" fill=\"#FFFFFF\"/></pattern></defs>");
  svg.text(20, 30, 16, "start", graphTitle());
  svg.text(kSvgWidth / 2.0, 54, 14, "middle", periodName(st.periodFirstMonth) + " " + std::to_string(periodYear(st)));
  const int colour = averageColour(st);
  if (g.max > 0) {
    const ValueScale scale = valueScale(g.max, 10);
    graphScale(svg, scale);
    drawBars(svg, st, g, scale);
    if (const auto average = graphAverage(g)) {
      const double y = kAxisY - heightOf(scale, *average);
      svg.line(kAxisX + 1, y, columnX(kGraphColumns + 1), y, colour, "stroke-width=\"2\" stroke-dasharray=\"2 3\"");
    }
  }
  graphAxes(svg, st);
  if (g.max > 0 && g.lastDay > 0) svg.text(columnX(g.lastDay) + kColumnWidth / 2, kAxisY + 5, 16, "middle", "*");
  graphLegend(svg, colour);
  return svg.finish();
}

namespace {

// A plot of 620 by 260 pixels, shared by both month charts.
constexpr double kPlotLeft = 80, kPlotRight = 700, kPlotTop = 80, kPlotBottom = 340;

struct YearMonth {
  int year = 0;
  int month = 0;
};

// The year and month of a line that begins with a date YY-MM-DD.
std::optional<YearMonth> yearMonthOf(const std::string& line) {
  // The lambda checks the length too. Once positions 3 and 4 are known to be digits, reading
  // line[2] is within the text.
  auto digit = [&](std::size_t at) { return at < line.size() && line[at] >= '0' && line[at] <= '9'; };
  if (!digit(0) || !digit(1) || !digit(3) || !digit(4) || line[2] != '-') return std::nullopt;
  const int month = (line[3] - '0') * 10 + (line[4] - '0');
  if (month < 1 || month > 12) return std::nullopt;
  return YearMonth{fullYear((line[0] - '0') * 10 + (line[1] - '0')), month};
}

// "tammikuu 1993"
std::string monthAndYear(YearMonth m, bool withYear) {
  const std::string name = monthNameInText(m.month);
  return withYear ? name + " " + std::to_string(m.year) : name;
}

// The months the log covers, from its first line to its last call; a log of
// more than twelve months adds the same month of its years together.
void monthTitles(Svg& svg, const State& st) {
  // This bare title stays when either end of the log gives no readable month.
  std::string title = L_("Kuukausiraportti");
  const auto first = yearMonthOf(st.firstLogLine), last = yearMonthOf(st.lastEndLine);
  if (first && last) {
    // Within one year the year is written once, after the last month; a single month is not
    // written as a range.
    const bool oneYear = first->year == last->year;
    if (oneYear && first->month == last->month)
      title = fill(L_("Kuukausiraportti: %s"), {monthAndYear(*first, true)});
    else
      title = fill(L_("Kuukausiraportti: %s - %s"), {monthAndYear(*first, !oneYear), monthAndYear(*last, true)});
    // January 1993 to January 1994 is 12 and gets the note, as January then holds two years'
    // calls; January to December 1993 is 11 and does not.
    if ((last->year - first->year) * 12 + last->month - first->month >= 12)
      svg.text(20, 50, 12, "start", L_("Saman kuukauden puhelut eri vuosilta yhteensä"), 7);
  }
  svg.text(20, 30, 16, "start", title);
}

// The month charts' value axis up to `largest` marks: its grid lines, its
// figures and its unit; yOf gives the height of an amount.
struct MarkAxis {
  // Pixel rows grow downwards, so 0 marks lies at 340 and the scale's top at 80; half of the top
  // gives 210.
  ValueScale scale;
  double yOf(double marks) const {
    return kPlotBottom - (kPlotBottom - kPlotTop) * std::clamp(marks / scale.top, 0.0, 1.0);
  }
};

MarkAxis markAxis(Svg& svg, double largest) {
  const MarkAxis axis{valueScale(largest, 5)};
  for (double v = 0; v <= axis.scale.top + axis.scale.step / 2; v += axis.scale.step) {
    svg.line(kPlotLeft, axis.yOf(v), kPlotRight, axis.yOf(v), 8, "stroke-dasharray=\"3 3\"");
    svg.text(kPlotLeft - 6, axis.yOf(v) + 4, 11, "end", shortestDecimal(std::llround(v), 0));
  }
  unitLabel(svg, kPlotLeft, kPlotTop);
  return axis;
}

}  // namespace

// The rows are walked alongside the months 1-12, and `row` moves on only when its number is met.
// They must therefore come in ascending month order; a month without a row keeps its label and has
// no bar.
std::string monthSvg(State& st) {
  Svg svg;
  monthTitles(svg, st);
  const std::vector<ReportRow> rows = monthRows(st.months);
  double largest = 0;
  // Costs are in thousandths of a mark, so 7852 is 7.852 marks on the axis.
  for (const ReportRow& month : rows) largest = std::max(largest, static_cast<double>(month.cost) / 1000.0);
  const MarkAxis axis = markAxis(svg, largest);
  const double slot = (kPlotRight - kPlotLeft) / 12;
  auto row = rows.begin();
  for (int m = 1; m <= 12; ++m) {
    const double centre = kPlotLeft + (m - 0.5) * slot;
    if (row != rows.end() && row->number == m) {
      const double y = axis.yOf(static_cast<double>(row->cost) / 1000.0);
      svg.rect(centre - slot * 0.35, y, slot * 0.7, kPlotBottom - y, kPalette[monthColour(row->cost)]);
      svg.text(centre, y - 5, 10, "middle", wholeAmount(row->cost));
      ++row;
    }
    svg.text(centre, kPlotBottom + 16, 10, "middle", shortMonthName(m));
  }
  svg.line(kPlotLeft, kPlotTop - 10, kPlotLeft, kPlotBottom, 15);
  svg.line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, 15);
  // The total is the log's own, not a sum of the bars above.
  svg.text(kPlotLeft, kSvgHeight - 30, 12, "start", fill(L_("Kaikki yhteensä: %s mk"), {wholeAmount(st.logCost)}), 14);
  return svg.finish();
}

std::string selectedMonthSvg(const std::vector<MonthBar>& months, const std::string& selection) {
  Svg svg;
  svg.text(20, 30, 16, "start", L_("Kuukausiraportti"));
  svg.text(20, 50, 12, "start", selection, 7);
  double largest = 0;
  for (const MonthBar& month : months) largest = std::max(largest, static_cast<double>(month.cost) / 1000.0);
  const MarkAxis axis = markAxis(svg, largest);
  // A bar a month; over a dozen months, a label on every few so that they do not run together.
  const double slot = (kPlotRight - kPlotLeft) / static_cast<double>(std::max<std::size_t>(months.size(), 12));
  // Months per label, rounded up: 12 months give 1, 13 give 2 and 30 give 3. No months give 0, but
  // then the loop with the remainder by `every` does not run.
  const std::size_t every = (months.size() + 11) / 12;
  std::int64_t total = 0;
  for (std::size_t m = 0; m < months.size(); ++m) {
    const double centre = kPlotLeft + (static_cast<double>(m) + 0.5) * slot;
    const std::int64_t cost = months[m].cost;
    // Added before the labels are thinned out, so that months without a label still count. The sum
    // stops at the type's limit instead of overflowing.
    total = saturatingAdd(total, cost);
    const double y = axis.yOf(static_cast<double>(cost) / 1000.0);
    if (cost > 0) svg.rect(centre - slot * 0.35, y, slot * 0.7, kPlotBottom - y, kPalette[monthColour(cost)]);
    // Skips only the texts; the month's bar is already drawn.
    if (m % every != 0) continue;
    // The amounts are written only when each month has its label, since narrower bars leave no
    // room for them.
    if (every == 1) svg.text(centre, y - 5, 10, "middle", wholeAmount(cost));
    svg.text(centre, kPlotBottom + 16, 10, "middle", months[m].label);
  }
  svg.line(kPlotLeft, kPlotTop - 10, kPlotLeft, kPlotBottom, 15);
  svg.line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, 15);
  svg.text(kPlotLeft, kSvgHeight - 30, 12, "start", fill(L_("Kaikki yhteensä: %s mk"), {wholeAmount(total)}), 14);
  return svg.finish();
}

}  // namespace kuplo
