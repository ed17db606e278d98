// The print jobs: heading block, report heads, the three tables, page fill.
#include "reports/printed_reports.h"

#include <optional>
#include <utility>
#include <vector>

#include "calendar/clock.h"
#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/cp437_literal.h"
#include "reports/print_line.h"
#include "reports/printer.h"
#include "reports/report_lines.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

const std::string kTotalsLabel = "Kaikki yhteensä:"_cp437;

PrintJob startJob(State& st) {
  PrintJob job;
  std::string problem;
  job.setup = readPrinterSetup(st.platform, problem);
  if (!problem.empty()) job.notices.push_back(problem);
  return job;
}

void headingBlock(PrintJob& job) {
  const PrinterSetup& s = job.setup;
  printEmptyLines(job, 3);
  printLine(job, s.headingStart + s.titleStart + "KUPLO  -  Nuvaskoro" + s.titleEnd + s.headingEnd);
}

void nameLine(State& st, PrintJob& job, const std::string& name) {
  printEmptyLines(job, 1);
  printLine(job, job.setup.headingStart + name + weekdayHeading(st) + job.setup.headingEnd);
  printEmptyLines(job, 2);
}

// A report table as data: its lines, then after an empty line its totals.
struct TableLine {
  std::string label;
  std::int64_t count = 0;  // none in the day report
  std::int64_t seconds = 0;
  std::int64_t cost = 0;
};

struct ReportTable {
  ReportTable(std::string tableName, std::string columnHeader, bool withCounts = true)
      : name(std::move(tableName)), header(std::move(columnHeader)), counted(withCounts) {}
  std::string name;
  std::string header;
  bool counted;
  std::vector<TableLine> lines;
  std::optional<TableLine> totals;
};

FigureWidths widthsOf(const PrintJob& job, const ReportTable& table) {
  FigureWidths widths;
  if (!job.widenFigures) return widths;
  for (const TableLine& line : table.lines) widths.fit(line.count, line.seconds, line.cost);
  if (table.totals) widths.fit(table.totals->count, table.totals->seconds, table.totals->cost);
  return widths;
}

void printTableLine(PrintJob& job, const ReportTable& table, const TableLine& line, const FigureWidths& widths) {
  printLine(job, table.counted ? reportLine(line.label, line.count, line.seconds, line.cost, widths)
                               : dayLine(line.label, line.seconds, line.cost, widths));
}

void printTable(State& st, PrintJob& job, const ReportTable& table) {
  const FigureWidths widths = widthsOf(job, table);
  nameLine(st, job, table.name);
  printLine(job, widenedHeader(table.header, widths));
  printLine(job, std::string(64 + widths.extra(), '-'));
  for (const TableLine& line : table.lines) printTableLine(job, table, line, widths);
  printEmptyLines(job, 1);
  if (table.totals) printTableLine(job, table, *table.totals, widths);
}

std::string boxLabel(const BoxRecord& box) { return std::string(box.boxName.raw().substr(0, 20)); }

void boxPart(State& st, PrintJob& job) {
  ReportTable table("BOXI - RAPORTTI      ", "Boxi                 Soittoja    Aika yhteensä            Mk"_cp437);
  std::int64_t calls = 0;
  for (int b = 1; b <= st.boxCount; ++b) {
    const BoxRecord& box = st.boxes[b];
    if (box.totalSeconds <= 0) continue;
    calls = saturatingAdd(calls, box.callCount);
    table.lines.push_back({boxLabel(box), box.callCount, box.totalSeconds, box.totalCost});
  }
  if (!st.allReportsFlag) table.totals = TableLine{kTotalsLabel, calls, st.logSeconds, st.logCost};
  printTable(st, job, table);
}

void monthPart(State& st, PrintJob& job) {
  ReportTable table("KUUKAUSIRAPORTTI     ", "Kuukausi             Soittoja    Aika yhteensä            Mk"_cp437);
  std::int64_t calls = 0;
  for (int m = 1; m <= 12; ++m) {
    const MonthRecord& month = st.months[m];
    if (month.callCount <= 0) continue;
    calls = saturatingAdd(calls, month.callCount);
    table.lines.push_back({monthLabel(m), month.callCount, month.totalSeconds, month.totalCost});
  }
  table.totals = TableLine{kTotalsLabel, calls, st.logSeconds, st.logCost};
  printTable(st, job, table);
}

void dayPart(State& st, PrintJob& job) {
  ReportTable table("PÄIVÄ - RAPORTTI     "_cp437, "Boxi                             Aika yhteensä            Mk"_cp437,
                    false);
  for (int b = 1; b <= st.boxCount; ++b) {
    const BoxRecord& box = st.boxes[b];
    if (box.todaySeconds <= 0) continue;
    table.lines.push_back({boxLabel(box), 0, box.todaySeconds, box.todayCost});
  }
  if (!st.allReportsFlag) table.totals = TableLine{kTotalsLabel, 0, st.logSeconds, st.logCost};
  printTable(st, job, table);
}

void graphPart(ScreenState& st, PrintJob& job) {
  nameLine(st, job, "GRAFIIKKA-TULOSTUS   ");
  for (int row = 6; row <= 23; ++row) printLine(job, st.screen.rowText(row, 6, 74));
}

std::vector<std::string> handOverJob(ScreenState& st, PrintJob& job) {
  std::vector<std::string> notices = std::move(job.notices);
  if (std::string told = handOver(st, job.bytes, pageLines(job)); !told.empty()) notices.push_back(told);
  return notices;
}

bool isJob(char choice) { return choice == 'B' || choice == 'K' || choice == 'P' || choice == 'A' || choice == 'G'; }

// Everything of the job before the page fill.
void composeJob(ScreenState& st, PrintJob& job, char choice) {
  headingBlock(job);
  if (choice == 'G') graphPart(st, job);
  if (choice == 'A') {
    st.allReportsFlag = true;
    dayPart(st, job);
    boxPart(st, job);
    st.allReportsFlag = false;
    monthPart(st, job);
  }
  if (choice == 'B') boxPart(st, job);
  if (choice == 'K') monthPart(st, job);
  if (choice == 'P') dayPart(st, job);
}

}  // namespace

std::vector<std::string> runPrintJob(ScreenState& st, char choice) {
  if (!isJob(choice)) return {};
  Screen& s = st.screen;
  if (choice == 'G') {
    s.setColour(15, 10);
    s.printAt(25, 2, std::string(78, ' '));
    s.printAt(25, 5, "Odota, tulostan");
  }
  PrintJob job = wholePrintJob(st, choice);
  auto notices = handOverJob(st, job);
  if (choice == 'G') s.setColour(15, 0);
  return notices;
}

PrintJob wholePrintJob(ScreenState& st, char choice) {
  PrintJob job = startJob(st);
  if (!isJob(choice)) return job;
  composeJob(st, job, choice);
  fillPage(job);
  return job;
}

std::string printJobLines(ScreenState& st, char choice, const PrinterSetup& setup, bool widenFigures) {
  if (!isJob(choice)) return {};
  PrintJob job;
  job.setup = setup;
  job.widenFigures = widenFigures;
  composeJob(st, job, choice);
  return job.bytes;
}

void printBoxReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, 'B')); }
void printMonthReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, 'K')); }
void printDayReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, 'P')); }
void printAllReports(ScreenState& st) { tellNotices(st.console, runPrintJob(st, 'A')); }
void printGraph(ScreenState& st) { tellNotices(st.console, runPrintJob(st, 'G')); }

}  // namespace kuplo
