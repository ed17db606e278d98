// The print menu: its window and keys, the busy box, the jobs it starts and
// the report drawn again afterwards.
#include "reports/print_menu.h"

#include <gtest/gtest.h>

#include "platform/cp437_literal.h"
#include "reports/box_report.h"
#include "reports/graph.h"
#include "reports/main_menu.h"
#include "reports/month_report.h"
#include "reports/report_tables.h"
#include "reports/summary_screen.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// Fifteen boxes with calls, some of them today, calls in two months, and a
// history; then the screen as a report leaves it, drawn over the summary screen.
void showReport(test::World& w, Report report, int offset = 0) {
  ScreenState& st = w.st;
  // The fifteen boxes add up to 120 calls, 12000 seconds and 120000 in cost. The two months and
  // the log totals below carry the same sums, so the reports agree with each other.
  for (int b = 1; b <= 15; ++b) {
    BoxRecord& r = test::namedBox(st, b, "Boxi " + std::to_string(b));
    r.callCount = b;
    r.totalSeconds = 100 * b;
    r.totalCost = 1000 * b;
  }
  st.todayTotalSeconds = st.todayTotalCost = 0;
  test::calledToday(st, 2, "Boxi 2", 50, 300);
  st.months[1] = MonthRecord{80, 8000, 80000};
  st.months[12] = MonthRecord{40, 4000, 40000};
  st.logSeconds = 12000;
  st.logCost = 120000;
  w.dir.write("kuplo.his", test::crlf({"94-01-03  300 ", "94-01-14  444.08 "}));
  // The summary screen comes first because the reports are drawn over it, and the offset has to be
  // set before showBoxReport draws the list. For Report::Day nothing more is drawn here.
  showSummaryScreen(st);
  st.boxListOffset = offset;
  if (report == Report::Month) showMonthReport(st);
  if (report == Report::Box) showBoxReport(st);
}

// Takes a grid of cells rather than a Screen, so that it can look at the picture last presented
// even after the menu has drawn the report again.
bool busyBoxOn(const CellGrid& cells) {
  // "Odota" of the printing picture, row 13
  std::string text;
  for (int c = 42; c <= 46; ++c) text += static_cast<char>(cells[cellIndex(13, c)].ch);
  return text == "Odota";
}

TEST(PrintMenu, WindowLinesAndTheHighlightWrapping) {
  struct {
    std::vector<Key> keys;
    // With nothing chosen, Down starts at row 12 and Up at row 19. Both wrap round, and the blank
    // row 18 is stepped over: two Ups end on 17.
    int highlightedRow;  // 0: none
  } cases[] = {
      {{}, 0},
      {{keys::Down}, 12},
      {{keys::Up}, 19},
      {{keys::Enter}, 0},  // stands for nothing
      {{keys::Down, keys::Up}, 19},
      {{keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Down}, 17},
      {{keys::Up, keys::Down}, 12},
      {{"x", keys::Up, keys::Up}, 17},
  };
  for (const auto& c : cases) {
    test::World w;
    showReport(w, Report::Day);
    for (const Key& k : c.keys) w.pf.pushKey(k);
    // Running out of keys is what stops the menu while its window is still open; had it returned,
    // the report would be back and there would be no window to look at.
    EXPECT_THROW(runPrintMenu(w.st), KeysExhausted);  // still waiting in the menu
    const Screen& s = w.st.screen;
    EXPECT_EQ(w.st.currentMenuItem, 5);
    EXPECT_NE(s.rowText(25).find(" Tulostus "), std::string::npos);
    EXPECT_EQ(s.rowText(10, 20, 20), "╔"_cp437);
    EXPECT_EQ(s.rowText(20, 60, 60), "╝"_cp437);
    EXPECT_EQ(s.rowText(12, 21, 59), " B   =  Boxi   -raportin tulostus      ");
    EXPECT_EQ(s.rowText(14, 21, 53), " P   =  Päivä  -raportin tulostus"_cp437);
    EXPECT_EQ(s.rowText(15, 21, 55), " All =  B,K,P  -raporttien tulostus");
    EXPECT_EQ(s.rowText(17, 21, 57), " T   =  Grafiikan tulostus tiedostoon");
    EXPECT_EQ(s.rowText(18, 21, 59), std::string(39, ' '));
    EXPECT_EQ(s.rowText(19, 21, 45), " Esc =  unohda koko juttu");
    EXPECT_TRUE(w.pf.printJobs.empty());
    for (int row = 12; row <= 19; ++row) {
      const int highlighted = row == c.highlightedRow ? 0x70 : 0x20;
      // Column 22 lies in the key label and column 26 on the equals sign, so the pair shows where
      // the highlight ends.
      EXPECT_EQ(s.readCell(row, 22).attr, row == 18 ? 0x20 : highlighted) << "row " << row;
      EXPECT_EQ(s.readCell(row, 26).attr, 0x20) << "row " << row;  // only the label
    }
  }
}

// Letters work in either case, and Enter runs the highlighted line. Two Downs reach row 13, the
// same choice as K; three Ups go 19, 17, 16, the same as G. The choice A hands over one job that
// holds the month report among the others.
TEST(PrintMenu, ChoicesRunTheirJobWithTheBusyBoxOnlyBeforeReports) {
  struct {
    std::vector<Key> keys;
    const char* inJob;  // a heading of the job
    bool busyBox;
  } cases[] = {
      {{"b"}, "BOXI - RAPORTTI", true},
      {{"K"}, "KUUKAUSIRAPORTTI", true},
      {{"p"}, "PÄIVÄ - RAPORTTI"_cp437, true},
      {{"A"}, "KUUKAUSIRAPORTTI", true},
      {{"g"}, "GRAFIIKKA-TULOSTUS", false},
      {{keys::Down, keys::Down, keys::Enter}, "KUUKAUSIRAPORTTI", true},
      {{keys::Up, keys::Up, keys::Up, keys::Enter}, "GRAFIIKKA-TULOSTUS", false},
  };
  for (const auto& c : cases) {
    test::World w;
    showReport(w, Report::Day);
    for (const Key& k : c.keys) w.pf.pushKey(k);
    runPrintMenu(w.st);
    // An assertion that ends the test, since the next line reads the first job.
    ASSERT_EQ(w.pf.printJobs.size(), 1u) << c.inJob;
    const std::string& job = w.pf.printJobs[0];
    EXPECT_NE(job.find(c.inJob), std::string::npos) << c.inJob;
    if (c.busyBox) {
      EXPECT_NE(job.find("Kaikki yhteensä:"_cp437), std::string::npos) << c.inJob;
    }
    // The last presented picture is still the one from the handing over, although the report has
    // been drawn back on the screen since then.
    EXPECT_EQ(busyBoxOn(w.pf.lastPresented), c.busyBox) << c.inJob;  // as the job was handed over
  }
}

// The day report is on the screen when G is pressed, so the menu has to draw the graph itself
// before it can be copied into the job. The job holds CP437 bytes, one for each character, which
// is why the first byte of each literal is enough to search for.
TEST(PrintMenu, TheGraphIsPrintedInItsOutputMode) {
  test::World w;
  showReport(w, Report::Day);
  w.pf.pushKey("G");
  runPrintMenu(w.st);
  ASSERT_EQ(w.pf.printJobs.size(), 1u);
  EXPECT_NE(w.pf.printJobs[0].find("█"_cp437[0]), std::string::npos);  // solid bars
  EXPECT_EQ(w.pf.printJobs[0].find("░"_cp437[0]), std::string::npos);
  EXPECT_EQ(w.pf.printJobs[0].find("·"_cp437[0]), std::string::npos);  // no average line
}

// The report shown, the keys given in the print menu, and the menu bar's item after them.
struct MenuChoice {
  Report shown;
  std::vector<Key> keys;
  int menuItem;
};

// One world goes through the menu and the other is drawn directly as the expected result; at the
// end their whole grids are compared.
TEST(PrintMenu, EscAndEveryChoiceBringBackTheShownReportFromItsStart) {
  const MenuChoice cases[] = {
      {Report::Box, {keys::Esc}, 1}, {Report::Box, {keys::Up, keys::Enter}, 1},  // Enter on " Esc "
      {Report::Month, {"B"}, 2},     {Report::Day, {"A"}, 3},
      {Report::Graph, {"K"}, 4},
  };
  for (const auto& c : cases) {
    test::World w;
    test::World reference;
    // showReport has no graph of its own, so the graph is drawn over the day picture here. The
    // shown report is set by hand because the menu goes by it when it brings the screen back.
    if (c.shown == Report::Graph) {
      showReport(w, Report::Day);
      drawGraph(w.st, GraphMode::Viewing);
      w.st.shownReport = Report::Graph;
      showReport(reference, Report::Day);
      drawGraph(reference.st, GraphMode::Viewing);
    } else {
      // The menu is entered with the list at offset 4 and has to leave it at 0, as in the
      // reference.
      showReport(w, c.shown, 4);
      showReport(reference, c.shown, 0);
    }
    // The bar on the screen still marks item 5 when the menu returns, although currentMenuItem
    // already names the report's own item. Drawing the reference bar with c.menuItem would make
    // row 25 differ.
    drawMenuBar(reference.st.screen, 5);
    for (const Key& k : c.keys) w.pf.pushKey(k);
    runPrintMenu(w.st);
    EXPECT_EQ(w.st.boxListOffset, reference.st.boxListOffset) << static_cast<char>(c.shown);  // the box list from box 1
    EXPECT_EQ(w.st.currentMenuItem, c.menuItem) << static_cast<char>(c.shown);
    EXPECT_EQ(w.st.shownReport, c.shown);
    EXPECT_EQ(w.st.screen.cells(), reference.st.screen.cells()) << static_cast<char>(c.shown);
    // Esc prints nothing, and neither does Up followed by Enter, which picks the Esc line. The
    // other cases give one job.
    EXPECT_EQ(w.pf.printJobs.size(), c.keys.front() == keys::Esc || c.keys.front() == keys::Up ? 0u : 1u);
    // Depth 0 means that the windows opened by the menu have been closed again.
    EXPECT_EQ(w.st.console.windows.depth, 0);
  }
}

TEST(PrintMenu, TWritesTheGraphFile) {
  test::World w;
  showReport(w, Report::Month);
  w.pf.pushKey("t");
  // The file name is typed after the t and ended with Enter. The graph goes into that file and not
  // to the printer, and the month report comes back with its item.
  w.pf.type("kuva.txt");
  w.pf.pushKey(keys::Enter);
  runPrintMenu(w.st);
  EXPECT_EQ(w.dir.read("kuva.txt").size(), 1278u);
  EXPECT_TRUE(w.pf.printJobs.empty());
  EXPECT_EQ(w.st.shownReport, Report::Month);
  EXPECT_EQ(w.st.currentMenuItem, 2);
}

TEST(PrintMenu, ANoticeComesAfterTheReportIsBack) {
  test::World w;
  test::World reference;
  showReport(w, Report::Box, 3);
  showReport(reference, Report::Box, 0);
  w.pf.printerWorks = false;
  // B starts the job, which the printer refuses, and x answers the notice about it.
  w.pf.pushKeys({"B", "x"});
  runPrintMenu(w.st);
  EXPECT_EQ(w.pf.keysLeft(), 0u);
  EXPECT_NE(w.dir.read("kuplo.prt").find("BOXI - RAPORTTI"), std::string::npos);
  // While the notice waited for its key, the report was already back.
  for (int row = 1; row <= 24; ++row) {
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(w.pf.lastPresented[cellIndex(row, col)], reference.st.screen.readCell(row, col)) << row << "," << col;
  }
  EXPECT_NE(w.st.screen.rowText(25).find("tiedostoon kuplo.prt"), std::string::npos);
}

}  // namespace
}  // namespace kuplo
