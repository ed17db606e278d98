// The graph-file dialog and the copy of the graph's screen area into the file.
#include "reports/graph_file.h"

#include "platform/ascii_text.h"
#include "platform/translation.h"
#include "reports/graph.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

constexpr int kTop = 11, kLeft = 22, kBottom = 19, kRight = 58;
constexpr int kNameColumn = 26;  // after the "? " prompt at column 24
// The echo stops at the frame's inner edge.
constexpr int kLongestName = kRight - 1 - kNameColumn + 1;

void drawDialog(Screen& s) {
  s.drawSingleFrame(kTop, kLeft, kBottom, kRight, 15, 0);
  s.printAt(14, 24, _("Tiedosto (Enter=peruuta) :"));
}

// The typed name, or empty when the user cancelled.
std::string askName(Console& con) {
  Screen& s = con.screen;
  drawDialog(s);
  s.lineBreak();
  s.moveCursor(15, 24);
  s.writeText("? ");
  return withoutOuterBlanks(readTypedLine(con, kLongestName));
}

// K replaces the old file, E asks for another name, in every face; a face's own
// letters for yes and no, which its question shows, answer as well. Other keys
// are ignored.
bool mayReplace(Console& con) {
  Screen& s = con.screen;
  s.printAt(17, 24, _("Tiedosto on jo olemassa!"));
  s.printAt(18, 24, _("Tuhoanko vanhan (k/e) ?"));
  // TRANSLATORS: the letters for yes and no, in this order, as the question
  // above shows them (k and e answer in every face).
  const std::string letters = upperAscii(_("ke"));
  const auto means = [&](const Key& key, char finnish, std::size_t at) {
    return key == std::string(1, finnish) || (letters.size() == 2 && key == letters.substr(at, 1));
  };
  for (;;) {
    const Key upper = upperAscii(waitKey(con));
    if (means(upper, 'K', 0)) return true;
    if (means(upper, 'E', 1)) return false;
  }
}

// The dialog as the name was typed, the message below it, until a key.
void tellInDialog(Console& con, const std::string& name, const std::string& message) {
  Screen& s = con.screen;
  drawDialog(s);
  s.printAt(15, 24, "? " + name);
  s.printAt(17, 24, message);
  waitKey(con);
}

}  // namespace

void writeGraphFile(ScreenState& st) {
  std::string name;
  for (;;) {
    name = askName(st.console);
    if (name.empty()) return;
    if (!st.platform.exists(name) || mayReplace(st.console)) break;
  }
  Screen& s = st.screen;
  auto file = st.platform.createReplacing(name);
  if (!file) {
    tellInDialog(st.console, name, _("Tiedostoa ei voi luoda!"));
  } else {
    drawGraph(st, GraphMode::Output);
    for (int row = 6; row <= 23; ++row) file->write(s.rowText(row, 6, 74) + "\r\n");
    // An old file stays whole unless the new one is complete.
    if (!file->commit()) tellInDialog(st.console, name, _("Tiedostoon ei voi kirjoittaa!"));
  }
  s.setColour(15, 0);
}

}  // namespace kuplo
