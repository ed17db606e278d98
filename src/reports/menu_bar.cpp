// The menu bar: the current item written out in full, the others as short words.
#include <array>
#include <string>

#include "reports/main_menu.h"

#include "frame/state.h"
#include "platform/cp437_literal.h"
#include "screen/screen.h"

namespace kuplo {
namespace {

struct BarArrangement {
  const char* before;
  const char* item;
  const char* after;
};

const std::array<BarArrangement, 6> kArrangements = {{
    {"", " Boxi-raportti ", "  Kk,  Pvm,  Graf,  Tulostus,  Lopetus "},
    {" Box, ", " Kuukausiraportti", "  Pvm,  Graf,  Tulostus,  Lopetus "},
    {" Box,  Kk, ", " Päivä-raportti "_cp437, "  Graf,  Tulostus,  Lopetus "},
    {" Box,  Kk,  Pvm,  ", " Grafiikka ", "  Tulostus,  Lopetus "},
    {" Box,  Kk,  Pvm,  Graf, ", " Tulostus ", " Lopetus "},
    {" Box,  Kk,  Pvm,  Graf,  Tulostus, ", " Lopetus ", ""},
}};

}  // namespace

void drawMenuBar(Screen& s, int item) {
  s.setColour(15, 10);
  s.printAt(25, 2, std::string(78, ' '));
  s.printAt(25, 2, " VALITSE TOIMINTO: ");
  if (item >= 1 && item <= 6) {
    const BarArrangement& bar = kArrangements[item - 1];
    s.writeText(bar.before);
    s.setColour(0, 15);
    s.writeText(bar.item);
    s.setColour(15, 10);
    s.writeText(bar.after);
  }
  s.setColour(0, 15);
}

}  // namespace kuplo
