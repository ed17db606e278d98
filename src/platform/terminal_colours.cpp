// PC attributes onto terminal colour pairs.
#include "platform/terminal_colours.h"

#include <array>

namespace kuplo {
namespace {

constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// (7 - fg) * 8 + bg puts white on black on pair 0, the one that cannot be set.
int pairOf(int fg, int bg, int foregrounds) { return ((7 - fg + foregrounds) % foregrounds) * 8 + bg; }

}  // namespace

int ansiColourOf(int pcColour) { return kAnsiOfPc[pcColour & 7] + (pcColour & 8); }

TerminalStyle styleOf(std::uint8_t attr, int colours, int pairs) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  TerminalStyle style;
  style.blink = (attr & 0x80) != 0;
  if (colours >= 16 && pairs >= 129) {
    style.foreground = ansiColourOf(fg);
    style.background = ansiColourOf(bg);
    style.pair = pairOf(fg, bg, 16);
  } else if (colours >= 8 && pairs >= 64) {
    style.foreground = ansiColourOf(fg & 7);
    style.background = ansiColourOf(bg);
    style.bold = fg >= 8;
    style.pair = pairOf(fg & 7, bg, 8);
  } else {
    style.bold = fg >= 8;
    style.reverse = bg != 0;
  }
  return style;
}

bool noColourAsked(const char* noColorValue) { return noColorValue != nullptr && *noColorValue != '\0'; }

}  // namespace kuplo
