// Writing SVG elements.
#include "batch/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp437.h"

namespace kuplo {
namespace {

// One decimal is enough for coordinates, and every position and size given as a double passes
// through here.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Converts to UTF-8 before escaping, so the input must be CP437. The cast to unsigned keeps the
// bytes of multi-byte characters from counting as control characters. Quotation marks are left
// alone, so the result suits an element's content, not an attribute's value.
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

}  // namespace

Svg::Svg() {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::to_string(kSvgWidth) + "\" height=\"" + std::to_string(kSvgHeight) + "\" viewBox=\"0 0 " +
         std::to_string(kSvgWidth) + " " + std::to_string(kSvgHeight) +
         "\" font-family=\"DejaVu Sans Mono, monospace\">\n";
  // The background must come first, since later elements are painted over it.
  rect(0, 0, kSvgWidth, kSvgHeight, kPalette[0]);
  out_ += "<rect x=\"4\" y=\"4\" width=\"" + std::to_string(kSvgWidth - 8) + "\" height=\"" +
          std::to_string(kSvgHeight - 8) + "\" fill=\"none\" stroke=\"" + kPalette[14] + "\" stroke-width=\"2\"/>\n";
}

// The element goes in unescaped, so the caller must pass well-formed markup.
void Svg::raw(const std::string& element) { out_ += element + "\n"; }

void Svg::rect(double x, double y, double w, double h, const std::string& fill) {
  out_ += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) + "\" height=\"" + number(h) +
          "\" fill=\"" + fill + "\"/>\n";
}

void Svg::line(double x1, double y1, double x2, double y2, int colour, const char* extra) {
  out_ += "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
          "\" stroke=\"" + kPalette[colour] + "\" " + extra + "/>\n";
}

// `y` is the baseline of the text, and `anchor` says which part of it stands at x: "start",
// "middle" or "end".
void Svg::text(double x, double y, int size, const char* anchor, std::string_view cp437, int colour) {
  out_ += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-size=\"" + std::to_string(size) +
          "\" text-anchor=\"" + anchor + "\" fill=\"" + kPalette[colour] + "\">" + escaped(cp437) + "</text>\n";
}

// Returns a copy with the closing tag; out_ itself stays open.
std::string Svg::finish() { return out_ + "</svg>\n"; }

double scaleStep(double largest, int parts) {
  // Taking at least 1 keeps the logarithm finite when the largest value is 0. For 730 in 10 parts,
  // raw is 73 and power 10; 10, 20 and 50 are too small, so the step is 100.
  const double raw = std::max(largest, 1.0) / parts;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  // Reached only if rounding in the logarithm or the power leaves even ten times the power below
  // raw.
  return 10 * power;
}

}  // namespace kuplo
