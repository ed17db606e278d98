// The print menu: its window, its keys, the chosen job and the report redrawn.
#include "reports/print_menu.h"

#include <array>

#include "platform/ascii_text.h"
#include "platform/translation.h"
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

// What a line of the menu starts.
enum class PrintChoice { Box, Month, Day, All, Graph, GraphFile, Cancel };

struct MenuLine {
  int row;
  MarkedText text;
  const char* label;  // written again, highlighted: the key, the same in every language
  Key key;
  PrintChoice choice;
};

const std::array<MenuLine, 7> kLines = {{
    // TRANSLATORS: a line of the print menu; it begins with its key as the
    // highlight shows it: keep those columns as they are.
    {12, N_(" B   =  Boxi   -raportin tulostus"), " B ", "B", PrintChoice::Box},
    {13, N_(" K   =  Kuukausiraportin tulostus"), " K ", "K", PrintChoice::Month},
    {14, N_(" P   =  Päivä  -raportin tulostus"), " P ", "P", PrintChoice::Day},
    {15, N_(" All =  B,K,P  -raporttien tulostus"), " All", "A", PrintChoice::All},
    {16, N_(" G   =  Grafiikka-tulostus"), " G ", "G", PrintChoice::Graph},
    {17, N_(" T   =  Grafiikan tulostus tiedostoon"), " T ", "T", PrintChoice::GraphFile},
    {19, N_(" Esc =  unohda koko juttu"), " Esc ", keys::Esc, PrintChoice::Cancel},
}};

void drawLines(Screen& s, int item) {
  s.setColour(0, 10);
  for (const MenuLine& line : kLines) s.printAt(line.row, 21, tr(line.text));
  s.setColour(0, 15);
  if (item >= 1 && item <= 7) s.printAt(kLines[item - 1].row, 21, kLines[item - 1].label);
}

// The line whose key this is, if any.
const MenuLine* lineOfKey(const Key& key) {
  for (const MenuLine& line : kLines)
    if (key == line.key) return &line;
  return nullptr;
}

// The choice made; arrows move the highlight in between.
PrintChoice chooseInWindow(Console& con) {
  int item = 0;
  for (;;) {
    drawLines(con.screen, item);
    Key key = upperAscii(waitKey(con));
    if (key == keys::Up) item = item <= 1 ? 7 : item - 1;
    if (key == keys::Down) item = item >= 7 ? 1 : item + 1;
    if (key == keys::Enter) key = item >= 1 ? kLines[item - 1].key : Key{};
    if (const MenuLine* line = lineOfKey(key)) return line->choice;
  }
}

// The three report tables, alone or together, are the jobs the busy box stands for.
bool showsPrintingBox(PrintChoice choice) {
  return choice == PrintChoice::Box || choice == PrintChoice::Month || choice == PrintChoice::Day ||
         choice == PrintChoice::All;
}

std::vector<std::string> runChoice(ScreenState& st, PrintChoice choice) {
  switch (choice) {
    case PrintChoice::Box: return runPrintJob(st, PrintedReport::Box);
    case PrintChoice::Month: return runPrintJob(st, PrintedReport::Month);
    case PrintChoice::Day: return runPrintJob(st, PrintedReport::Day);
    case PrintChoice::All: return runPrintJob(st, PrintedReport::All);
    case PrintChoice::Graph: drawGraph(st, GraphMode::Output); return runPrintJob(st, PrintedReport::Graph);
    case PrintChoice::GraphFile: writeGraphFile(st); break;
    case PrintChoice::Cancel: break;
  }
  return {};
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
  const PrintChoice choice = chooseInWindow(st.console);
  s.setColour(15, 0);
  restoreWindow(st.console);
  if (showsPrintingBox(choice)) showPrintingBox(st.console);
  const auto notices = runChoice(st, choice);
  showReportAgain(st);
  // Told once the report is back, so that the user sees where they are.
  tellNotices(st.console, notices);
}

}  // namespace kuplo
