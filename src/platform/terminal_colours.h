// How a PC text attribute is shown with the terminal's colours; kept free of
// ncurses so that it can be tested without a terminal.
#pragma once

#include <cstdint>

namespace kuplo {

// Terminal colour numbers follow the ANSI order (0 black, 1 red, 2 green,
// 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their bright forms).
struct TerminalStyle {
  int pair = 0;  // colour pair number; 0 is white on black
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;  // only without colours
};

// The ANSI number of a PC palette colour 0-15.
int ansiColourOf(int pcColour);

// The style of `attr` (bits 0-3 fg, 4-6 bg, 7 blink) on a terminal with
// `colours` colours and `pairs` colour pairs. With 16 colours and 128 pairs
// bright foregrounds are used directly; with 8 colours and 64 pairs they are
// the base colour in bold; with fewer, only bold and reverse remain.
TerminalStyle styleOf(std::uint8_t attr, int colours, int pairs);

// The value of NO_COLOR (null when unset) asks for a screen without colours:
// set and not empty, whatever it holds (the no-color.org convention).
bool noColourAsked(const char* noColorValue);

}  // namespace kuplo
