// The print menu: its window, its keys, the chosen job and the report redrawn.
#include "reports/print_menu.h"

#include <array>

#include "platform/ascii_text.h"
#include "platform/cp437_literal.h"
#include "reports/graph.h"
#include "reports/graph_file.h"
#include "reports/main_menu.h"
#include "reports/printed_reports.h"
#include "reports/printer.h"
#include "reports/show_report.h"
#include "screen/pictures.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

struct MenuLine {
  int row;
  const char* text;
  const char* label;  // written again, highlighted
  Key key;
};

const std::array<MenuLine, 7> kLines = {{
    {12, " B   =  Boxi   -raportin tulostus", " B ", "B"},
    {13, " K   =  Kuukausiraportin tulostus", " K ", "K"},
    {14, " P   =  Päivä  -raportin tulostus"_cp437, " P ", "P"},
    {15, " All =  B,K,P  -raporttien tulostus", " All", "A"},
    {16, " G   =  Grafiikka-tulostus", " G ", "G"},
    {17, " T   =  Grafiikan tulostus tiedostoon", " T ", "T"},
    {19, " Esc =  unohda koko juttu", " Esc ", keys::Esc},
}};

void drawLines(Screen& s, int item) {
  s.setColour(0, 10);
  for (const MenuLine& line : kLines) s.printAt(line.row, 21, line.text);
  s.setColour(0, 15);
  if (item >= 1 && item <= 7) s.printAt(kLines[item - 1].row, 21, kLines[item - 1].label);
}

bool isChoice(const Key& key) {
  for (const MenuLine& line : kLines)
    if (key == line.key) return true;
  return false;
}

// The key of the choice made; arrows move the highlight in between.
Key chooseInWindow(Console& con) {
  int item = 0;
  for (;;) {
    drawLines(con.screen, item);
    Key key = upperAscii(waitKey(con));
    if (key == keys::Up) item = item <= 1 ? 7 : item - 1;
    if (key == keys::Down) item = item >= 7 ? 1 : item + 1;
    if (key == keys::Enter) key = item >= 1 ? kLines[item - 1].key : Key{};
    if (isChoice(key)) return key;
  }
}

std::vector<std::string> runChoice(ScreenState& st, const Key& key) {
  if (key == "G") drawGraph(st, 1);
  if (key == "T") {
    writeGraphFile(st);
    return {};
  }
  if (key == keys::Esc) return {};
  return runPrintJob(st, key[0]);
}

// The report that was on the screen, from its start.
void showReportAgain(ScreenState& st) {
  st.boxListOffset = 0;
  showReportOf(st, st.shownReport);
}

}  // namespace

void runPrintMenu(ScreenState& st) {
  Screen& s = st.screen;
  st.currentMenuItem = 5;
  drawMenuBar(s, 5);
  s.setColour(15, 0);
  saveWindow(st.console, 10, 20, 20, 60);
  s.drawDoubleFrame(10, 20, 20, 60, 0, 10);
  const Key key = chooseInWindow(st.console);
  s.setColour(15, 0);
  restoreWindow(st.console);
  if (key == "B" || key == "K" || key == "P" || key == "A") showPrintingBox(st.console);
  st.allReportsFlag = false;
  const auto notices = runChoice(st, key);
  showReportAgain(st);
  // Told once the report is back, so that the user sees where they are.
  tellNotices(st.console, notices);
}

}  // namespace kuplo
