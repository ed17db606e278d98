// The print jobs: heading block, report heads, the three tables, page fill.
#include "reports/printed_reports.h"

#include "calendar/clock.h"
#include "calendar/day_type.h"
#include "frame/numbers.h"
#include "platform/cp437_literal.h"
#include "reports/print_line.h"
#include "reports/printer.h"
#include "reports/report_lines.h"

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

void reportHead(State& st, PrintJob& job, const std::string& name, const std::string& header) {
  nameLine(st, job, name);
  printLine(job, header);
  printLine(job, std::string(64, '-'));
}

std::string boxLabel(const BoxRecord& box) { return std::string(box.boxName.raw().substr(0, 20)); }

void boxPart(State& st, PrintJob& job) {
  reportHead(st, job, "BOXI - RAPORTTI      ", "Boxi                 Soittoja    Aika yhteensä            Mk"_cp437);
  std::int64_t calls = 0;
  for (int b = 1; b <= st.boxCount; ++b) {
    const BoxRecord& box = st.boxes[b];
    if (box.totalSeconds <= 0) continue;
    calls = saturatingAdd(calls, box.callCount);
    printLine(job, reportLine(boxLabel(box), box.callCount, box.totalSeconds, box.totalCost));
  }
  printEmptyLines(job, 1);
  if (st.allReportsFlag) return;
  printLine(job, reportLine(kTotalsLabel, calls, st.logSeconds, st.logCost));
}

void monthPart(State& st, PrintJob& job) {
  reportHead(st, job, "KUUKAUSIRAPORTTI     ", "Kuukausi             Soittoja    Aika yhteensä            Mk"_cp437);
  std::int64_t calls = 0;
  for (int m = 1; m <= 12; ++m) {
    const MonthRecord& month = st.months[m];
    if (month.callCount <= 0) continue;
    calls = saturatingAdd(calls, month.callCount);
    printLine(job, reportLine(monthLabel(m), month.callCount, month.totalSeconds, month.totalCost));
  }
  printEmptyLines(job, 1);
  printLine(job, reportLine(kTotalsLabel, calls, st.logSeconds, st.logCost));
}

void dayPart(State& st, PrintJob& job) {
  reportHead(st, job, "PÄIVÄ - RAPORTTI     "_cp437,
             "Boxi                             Aika yhteensä            Mk"_cp437);
  for (int b = 1; b <= st.boxCount; ++b) {
    const BoxRecord& box = st.boxes[b];
    if (box.todaySeconds <= 0) continue;
    printLine(job, dayLine(boxLabel(box), box.todaySeconds, box.todayCost));
  }
  printEmptyLines(job, 1);
  if (st.allReportsFlag) return;
  printLine(job, dayLine(kTotalsLabel, st.logSeconds, st.logCost));
}

void graphPart(State& st, PrintJob& job) {
  nameLine(st, job, "GRAFIIKKA-TULOSTUS   ");
  for (int row = 6; row <= 23; ++row) printLine(job, st.screen.rowText(row, 6, 74));
}

std::vector<std::string> handOverJob(State& st, PrintJob& job) {
  std::vector<std::string> notices = std::move(job.notices);
  if (std::string told = handOver(st, job.bytes, pageLines(job)); !told.empty()) notices.push_back(told);
  return notices;
}

bool isJob(char choice) { return choice == 'B' || choice == 'K' || choice == 'P' || choice == 'A' || choice == 'G'; }

// Everything of the job before the page fill.
void composeJob(State& st, PrintJob& job, char choice) {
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

std::vector<std::string> runPrintJob(State& st, char choice) {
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

PrintJob wholePrintJob(State& st, char choice) {
  PrintJob job = startJob(st);
  if (!isJob(choice)) return job;
  composeJob(st, job, choice);
  fillPage(job);
  return job;
}

std::string printJobLines(State& st, char choice, const PrinterSetup& setup) {
  if (!isJob(choice)) return {};
  PrintJob job;
  job.setup = setup;
  composeJob(st, job, choice);
  return job.bytes;
}

void printBoxReport(State& st) { tellNotices(st.console, runPrintJob(st, 'B')); }
void printMonthReport(State& st) { tellNotices(st.console, runPrintJob(st, 'K')); }
void printDayReport(State& st) { tellNotices(st.console, runPrintJob(st, 'P')); }
void printAllReports(State& st) { tellNotices(st.console, runPrintJob(st, 'A')); }
void printGraph(State& st) { tellNotices(st.console, runPrintJob(st, 'G')); }

}  // namespace kuplo
