// The menu bar: the current item written out in full, the others as short words.
#include <array>
#include <string>

#include "reports/main_menu.h"

#include "frame/state.h"
#include "platform/translation.h"
#include "screen/screen.h"

namespace kuplo {
namespace {

// The bar after its prompt, from column 21 to 79, with the current item.
constexpr std::array<MarkedText, 6> kArrangements = {{
    // TRANSLATORS: the menu bar from column 21 to 79; the braces mark the item
    // shown highlighted and are not shown. Keep each item's key (B, K, P, G,
    // T, Q) in view.
    N_("{ Boxi-raportti }  Kk,  Pvm,  Graf,  Tulostus,  Lopetus      "),
    N_(" Box, { Kuukausiraportti}  Pvm,  Graf,  Tulostus,  Lopetus   "),
    N_(" Box,  Kk, { Päivä-raportti }  Graf,  Tulostus,  Lopetus     "),
    N_(" Box,  Kk,  Pvm,  { Grafiikka }  Tulostus,  Lopetus          "),
    N_(" Box,  Kk,  Pvm,  Graf, { Tulostus } Lopetus                 "),
    N_(" Box,  Kk,  Pvm,  Graf,  Tulostus, { Lopetus }               "),
}};

}  // namespace

void drawMenuBar(Screen& s, int item) {
  s.setColour(15, 10);
  s.printAt(25, 2, std::string(78, ' '));
  s.printAt(25, 2, _(" VALITSE TOIMINTO: "));
  if (item >= 1 && item <= 6) {
    const std::string bar = tr(kArrangements[static_cast<std::size_t>(item - 1)]);
    const std::size_t open = bar.find('{');
    const std::size_t close = bar.find('}', open);
    if (open == std::string::npos || close == std::string::npos) {
      s.writeText(bar);
    } else {
      s.writeText(bar.substr(0, open));
      s.setColour(0, 15);
      s.writeText(bar.substr(open + 1, close - open - 1));
      s.setColour(15, 10);
      s.writeText(bar.substr(close + 1));
    }
  }
  s.setColour(0, 15);
}

}  // namespace kuplo
