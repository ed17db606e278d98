// The print jobs: heading block, report heads, the three tables, page fill.
#include "reports/printed_reports.h"

#include <utility>
#include <vector>

#include "calendar/clock.h"
#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/translation.h"
#include "reports/print_line.h"
#include "reports/printer.h"
#include "reports/report_lines.h"
#include "reports/report_rows.h"
#include "reports/report_tables.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

// A problem with the set-up does not stop the job: it is kept as a notice and printing goes on
// with whatever set-up was returned.
PrintJob startJob(State& st) {
  PrintJob job;
  std::string problem;
  job.setup = readPrinterSetup(st.files, problem);
  if (!problem.empty()) job.notices.push_back(problem);
  return job;
}

void headingBlock(PrintJob& job) {
  const PrinterSetup& s = job.setup;
  printEmptyLines(job, 3);
  // The codes nest: the heading's opens first and closes last, with the title's inside it.
  printLine(job, s.headingStart + s.titleStart, "KUPLO  -  Nuvaskoro", s.titleEnd + s.headingEnd);
}

// The report's name in its 21 characters, then the weekday and the date.
void nameLine(State& st, PrintJob& job, const std::string& name) {
  printEmptyLines(job, 1);
  printLine(job, job.setup.headingStart, textField(name, 21) + weekdayHeading(st), job.setup.headingEnd);
  printEmptyLines(job, 2);
}

// Default widths unless the job widens its figures. Otherwise the rows and the totals are all
// measured before a line is printed, because the header, the rule and the figures must share the
// same widths.
FigureWidths widthsOf(const PrintJob& job, const ReportTable& table) {
  FigureWidths widths;
  if (!job.widenFigures) return widths;
  for (const ReportRow& row : table.rows) widths.fit(row.count, row.seconds, row.cost);
  if (table.totals) widths.fit(table.totals->count, table.totals->seconds, table.totals->cost);
  return widths;
}

void printTableLine(PrintJob& job, const ReportTable& table, const ReportRow& row, const FigureWidths& widths) {
  printLine(job, table.counted() ? reportLine(row.label, row.count, row.seconds, row.cost, widths)
                                 : dayLine(row.label, row.seconds, row.cost, widths));
}

void printTable(State& st, PrintJob& job, const ReportTable& table) {
  const FigureWidths widths = widthsOf(job, table);
  nameLine(st, job, table.name);
  printLine(job, widenedHeader(table.header, widths));
  // The rule grows with the columns: widths that add 3 characters in all give 67 dashes.
  printLine(job, std::string(64 + widths.extra(), '-'));
  for (const ReportRow& row : table.rows) printTableLine(job, table, row, widths);
  printEmptyLines(job, 1);
  if (table.totals) printTableLine(job, table, *table.totals, widths);
}

// Reads the screen, not the graph's values, so the graph must already be drawn there; the print
// menu calls drawGraph in its output mode before it starts this job.
void graphPart(ScreenState& st, PrintJob& job) {
  nameLine(st, job, _("GRAFIIKKA-TULOSTUS   "));
  for (int row = 6; row <= 23; ++row) printLine(job, st.screen.rowText(row, 6, 74));
}

// The set-up's notice comes ahead of the printer's. The notices are moved out of the job, so it no
// longer holds them afterwards.
std::vector<std::string> handOverJob(ScreenState& st, PrintJob& job) {
  std::vector<std::string> notices = std::move(job.notices);
  if (std::string told = handOver(st, job.bytes, pageLines(job)); !told.empty()) notices.push_back(told);
  return notices;
}

// Everything of the job before the page fill.
void composeJob(ScreenState& st, PrintJob& job, PrintedReport report) {
  // Once for the whole job, however many tables follow. A graph job comes to 26 lines: 4 here, 4
  // around its name and 18 screen rows.
  headingBlock(job);
  if (report == PrintedReport::Graph) return graphPart(st, job);
  for (const ReportTable& table : reportTables(st, report)) printTable(st, job, table);
}

}  // namespace

std::vector<std::string> runPrintJob(ScreenState& st, PrintedReport report) {
  Screen& s = st.screen;
  const bool graph = report == PrintedReport::Graph;
  // Row 25 lies below the rows graphPart copies, so the busy text does not get into the printed
  // graph. handOver shows the screen before it prints.
  if (graph) {
    s.setColour(15, 10);
    s.printAt(25, 2, std::string(78, ' '));
    s.printAt(25, 5, _("Odota, tulostan"));
  }
  PrintJob job = wholePrintJob(st, report);
  auto notices = handOverJob(st, job);
  if (graph) s.setColour(15, 0);
  return notices;
}

PrintJob wholePrintJob(ScreenState& st, PrintedReport report) {
  PrintJob job = startJob(st);
  composeJob(st, job, report);
  // Must follow composeJob, since the fill is worked out from the lines counted so far: 26 lines
  // on a 60-line page get 34 empty ones.
  fillPage(job);
  return job;
}

// The set-up is the caller's, so kuplo.prn is not read here and no notice about it can arise.
std::string printJobLines(ScreenState& st, PrintedReport report, const PrinterSetup& setup, bool widenFigures) {
  PrintJob job;
  job.setup = setup;
  job.widenFigures = widenFigures;
  composeJob(st, job, report);
  return job.bytes.bytes();
}

void printBoxReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, PrintedReport::Box)); }
void printMonthReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, PrintedReport::Month)); }
void printDayReport(ScreenState& st) { tellNotices(st.console, runPrintJob(st, PrintedReport::Day)); }
void printAllReports(ScreenState& st) { tellNotices(st.console, runPrintJob(st, PrintedReport::All)); }
void printGraph(ScreenState& st) { tellNotices(st.console, runPrintJob(st, PrintedReport::Graph)); }

}  // namespace kuplo
