// A small SVG document writer in the PC palette: rectangles, lines and real
// text (CP437 in, UTF-8 out), for the charts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kuplo {

inline constexpr std::array<const char*, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};
inline constexpr int kSvgWidth = 720, kSvgHeight = 420;

// A black page in a yellow frame, as the screen's charts stand.
class Svg {
 public:
  Svg();
  void raw(const std::string& element);
  void rect(double x, double y, double w, double h, const std::string& fill);
  void line(double x1, double y1, double x2, double y2, int colour, const char* extra = "");
  // `anchor` start, middle or end; CP437 text.
  void text(double x, double y, int size, const char* anchor, std::string_view cp437, int colour = 15);
  std::string finish();

 private:
  std::string out_;
};

// A round step (1, 2 or 5 times a power of ten) that divides 0..largest into
// at most `parts` parts.
double scaleStep(double largest, int parts);

}  // namespace kuplo
