// Drawing the charts in SVG.
#include "batch/svg_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/ascii_text.h"
#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "reports/graph.h"
#include "reports/month_report.h"
#include "reports/report_fields.h"
#include "reports/report_lines.h"

namespace kuplo {
namespace {

constexpr std::array<const char*, 16> kPalette = {"#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA",
                                                  "#AA5500", "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF",
                                                  "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};
constexpr int kWidth = 720, kHeight = 420;

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string escaped(std::string_view cp437) {
  std::string out;
  for (char c : cp437ToUtf8(cp437)) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (static_cast<unsigned char>(c) < 0x20)
      out += ' ';
    else
      out += c;
  }
  return out;
}

class Svg {
 public:
  Svg() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " +
           std::to_string(kWidth) + " " + std::to_string(kHeight) + "\" font-family=\"DejaVu Sans Mono, monospace\">\n";
    rect(0, 0, kWidth, kHeight, kPalette[0]);
    out_ += "<rect x=\"4\" y=\"4\" width=\"" + std::to_string(kWidth - 8) + "\" height=\"" +
            std::to_string(kHeight - 8) + "\" fill=\"none\" stroke=\"" + kPalette[14] + "\" stroke-width=\"2\"/>\n";
  }
  void raw(const std::string& element) { out_ += element + "\n"; }
  void rect(double x, double y, double w, double h, const std::string& fill) {
    out_ += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) + "\" height=\"" + number(h) +
            "\" fill=\"" + fill + "\"/>\n";
  }
  void line(double x1, double y1, double x2, double y2, int colour, const char* extra = "") {
    out_ += "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
            "\" stroke=\"" + kPalette[colour] + "\" " + extra + "/>\n";
  }
  // `anchor` start, middle or end; CP437 text.
  void text(double x, double y, int size, const char* anchor, std::string_view cp437, int colour = 15) {
    out_ += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-size=\"" + std::to_string(size) +
            "\" text-anchor=\"" + anchor + "\" fill=\"" + kPalette[colour] + "\">" + escaped(cp437) + "</text>\n";
  }
  std::string finish() { return out_ + "</svg>\n"; }

 private:
  std::string out_;
};

// The graph's geometry: 63 columns after the axis, eleven rows of the scale.
constexpr double kAxisX = 70, kColumnWidth = 9, kTop = 76, kRowHeight = 25, kAxisY = kTop + 11 * kRowHeight;
constexpr int kGraphColumns = 63;

double columnX(int column) { return kAxisX + (column - 1) * kColumnWidth; }

// The value of row k of the scale stands at height k + 1 rows.
double heightOf(const GraphValues& g, double value) {
  return std::clamp(((value - g.min) / g.step + 1) * kRowHeight, 0.0, 11 * kRowHeight);
}

void graphAxes(Svg& svg) {
  svg.line(kAxisX, kTop - 10, kAxisX, kAxisY, 15);
  svg.line(kAxisX, kAxisY, columnX(kGraphColumns + 1), kAxisY, 15);
  const double divider = columnX(32) + kColumnWidth / 2;
  svg.line(divider, kAxisY, divider, kAxisY + 34, 15);
  for (int half = 0; half < 2; ++half)
    for (int day : {1, 5, 10, 15, 20, 25, 30}) {
      const int column = graphColumnOf(day + 31 * half);
      svg.text(columnX(column) + kColumnWidth / 2, kAxisY + 16, 10, "middle", std::to_string(day));
    }
}

void graphBars(Svg& svg, const GraphValues& g) {
  for (int i = 1; i <= kGraphSlots; ++i) {
    const double x = g.slot[i];
    if (x == 0) continue;
    const double h = heightOf(g, std::fabs(x));
    svg.rect(columnX(graphColumnOf(i)) + 1, kAxisY - h, kColumnWidth - 2, h, x > 0 ? kPalette[6] : "url(#arvio)");
  }
}

void graphScale(Svg& svg, const GraphValues& g) {
  for (int k = 0; k <= 10; ++k) {
    const double value = k * g.step + g.min;
    svg.text(kAxisX - 6, kAxisY - heightOf(g, value) + 4, 11, "end", withoutOuterBlanks(patternField(value, 3, 0)));
  }
}

void graphLegend(Svg& svg, int averageColour) {
  const double y = kHeight - 24;
  svg.rect(80, y - 10, 12, 12, kPalette[6]);
  svg.text(98, y, 12, "start", "ennuste");
  svg.rect(190, y - 10, 12, 12, "url(#arvio)");
  svg.text(208, y, 12, "start", "arvio");
  svg.line(280, y - 4, 310, y - 4, averageColour, "stroke-width=\"2\" stroke-dasharray=\"2 3\"");
  svg.text(316, y, 12, "start", "keskiarvo");
  svg.text(430, y, 12, "start", "* viimeisin ennuste");
}

}  // namespace

std::string graphSvg(State& st) {
  const GraphValues g = graphValues(st);
  Svg svg;
  svg.raw(
      "<defs><pattern id=\"arvio\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">"
      "<rect width=\"4\" height=\"4\" fill=\"#AA5500\"/><rect width=\"1\" height=\"1\" fill=\"#FFFFFF\"/>"
      "<rect x=\"2\" y=\"2\" width=\"1\" height=\"1\" fill=\"#FFFFFF\"/></pattern></defs>");
  svg.text(20, 30, 16, "start", kGraphTitle);
  svg.text(kWidth / 2.0, 54, 14, "middle", periodName(st.periodFirstMonth));
  const int colour = averageColour(st);
  if (g.max > 0) {
    graphScale(svg, g);
    graphBars(svg, g);
    if (const auto average = graphAverage(g)) {
      const double y = kAxisY - heightOf(g, *average);
      svg.line(kAxisX + 1, y, columnX(kGraphColumns + 1), y, colour, "stroke-width=\"2\" stroke-dasharray=\"2 3\"");
    }
  }
  graphAxes(svg);
  if (g.max > 0 && g.lastDay > 0) svg.text(columnX(g.lastDay) + kColumnWidth / 2, kAxisY + 5, 16, "middle", "*");
  graphLegend(svg, colour);
  return svg.finish();
}

namespace {

constexpr double kPlotLeft = 80, kPlotRight = 700, kPlotTop = 80, kPlotBottom = 340;

// A round step that divides the scale into at most five parts.
double scaleStep(double largest) {
  const double raw = std::max(largest, 1.0) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

// "Tammi" ... "Joulu": the month's name without "kuu".
std::string monthTitle(int month) {
  std::string name = withoutOuterBlanks(std::string(monthName(month)).substr(0, 9));
  return name.ends_with("kuu") ? name.substr(0, name.size() - 3) : name;
}

}  // namespace

std::string monthSvg(State& st) {
  Svg svg;
  svg.text(20, 30, 16, "start", "Kuukausiraportti   " + weekdayHeading(st));
  double largest = 0;
  for (int m = 1; m <= 12; ++m) largest = std::max(largest, st.months[m].totalCost / 1000.0);
  const double step = scaleStep(largest);
  const double top = std::max(step, std::ceil(largest / step) * step);
  const auto yOf = [&](double marks) {
    return kPlotBottom - (kPlotBottom - kPlotTop) * std::clamp(marks / top, 0.0, 1.0);
  };
  for (double v = 0; v <= top + step / 2; v += step) {
    svg.line(kPlotLeft, yOf(v), kPlotRight, yOf(v), 8, "stroke-dasharray=\"3 3\"");
    svg.text(kPlotLeft - 6, yOf(v) + 4, 11, "end", shortestDecimal(static_cast<std::int64_t>(std::llround(v)), 0));
  }
  const double slot = (kPlotRight - kPlotLeft) / 12;
  for (int m = 1; m <= 12; ++m) {
    const MonthRecord& month = st.months[m];
    const double centre = kPlotLeft + (m - 0.5) * slot;
    if (month.callCount > 0) {
      const double y = yOf(month.totalCost / 1000.0);
      svg.rect(centre - slot * 0.35, y, slot * 0.7, kPlotBottom - y, kPalette[monthColour(month.totalCost)]);
      svg.text(centre, y - 5, 10, "middle", withoutOuterBlanks(printedAmount(month.totalCost)));
    }
    svg.text(centre, kPlotBottom + 16, 10, "middle", monthTitle(m));
  }
  svg.line(kPlotLeft, kPlotTop - 10, kPlotLeft, kPlotBottom, 15);
  svg.line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, 15);
  svg.text(kPlotLeft, kHeight - 30, 12, "start",
           "Kaikki yhteensä: "_cp437 + withoutOuterBlanks(printedAmount(st.logCost)) + " mk", 14);
  return svg.finish();
}

}  // namespace kuplo
