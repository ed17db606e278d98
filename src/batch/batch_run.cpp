// The batch run sequence.
#include "batch/batch_run.h"

#include <algorithm>
#include <memory>

#include "batch/answer_tables.h"
#include "batch/batch_events.h"
#include "batch/batch_options.h"
#include "batch/export_tables.h"
#include "batch/html_page.h"
#include "batch/other_tariff.h"
#include "batch/svg_charts.h"
#include "batch/text_report.h"
#include "calendar/finnish_holidays.h"
#include "calllog/usage_log.h"
#include "files/box_file.h"
#include "files/history_file.h"
#include "files/holiday_file.h"
#include "files/printer_setup.h"
#include "files/tariff_file.h"
#include "frame/command_line.h"
#include "frame/current_date.h"
#include "frame/directory_lock.h"
#include "frame/program_exit.h"
#include "platform/pdf_pages.h"
#include "platform/translation.h"
#include "reports/graph.h"
#include "reports/print_line.h"
#include "reports/printed_reports.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

bool findLog(State& st, const std::optional<std::string>& found) {
  if (!found) {
    st.process.writeStderr("kuplo: " + logNotFound(st) + "\n");
    return false;
  }
  st.logFileOnDisk = *found;
  return true;
}

// A run without the screen: its events, the calls it keeps, and the console
// whose screen the graph is drawn on for its print job, never shown; what the
// records apply (the selection, the compared tariff) and the selected calls'
// sums for the reports.
struct BatchWorld {
  BatchWorld(Platform& p, CallKeeping keeping)
      : events(p), kept(p, keeping), console(p, p), st(p, events, console, kept) {
    st.writesFiles = false;
  }
  BatchEvents events;
  KeptCalls kept;
  Console console;
  ScreenState st;
  std::optional<CallFilter> filter;
  std::unique_ptr<Tables> compared;
  std::unique_ptr<State> reportSums;
  std::vector<TotalKey> keys;
};

bool shapesReports(const BatchOptions& o) {
  if (o.kind == BatchOptions::Kind::Export) return o.what == "boxes" || o.what == "months";
  return o.what != "calls" && o.what != "totals";
}

// The other tariff's rows in place of kuplo.tar's, for the whole run.
bool takeTariff(State& st, const std::string& file) {
  std::string error;
  const std::unique_ptr<Tables> other = otherTariff(st, file, error);
  if (!other) {
    st.process.writeStderr("kuplo: " + error + "\n");
    return false;
  }
  st.tariffs = other->tariffs;
  for (int b = 1; b <= st.boxCount; ++b) {
    st.boxes[static_cast<std::size_t>(b)].firstTariff = other->boxes[static_cast<std::size_t>(b)].firstTariff;
    st.boxes[static_cast<std::size_t>(b)].lastTariff = other->boxes[static_cast<std::size_t>(b)].lastTariff;
  }
  return true;
}

// The records' sinks, after the box file: 0, or the exit status.
int prepareAnswer(BatchWorld& w, const BatchOptions& o) {
  State& st = w.st;
  if (!o.tariff.empty() && !takeTariff(st, o.tariff)) return kBatchFailed;
  CallSinks sinks;
  if (o.selection.any()) {
    w.filter.emplace(o.selection);
    if (const std::string missing = w.filter->findBoxes(st); !missing.empty()) {
      st.process.writeStderr("kuplo: " + fill(L_("--box %s: kuplo.box ei tunne boxia"), {missing}) + "\n");
      return kBatchRefused;
    }
    sinks.filter = &*w.filter;
    if (shapesReports(o)) {
      w.reportSums = std::make_unique<State>(st.files, st.clock, st.process, st.events);
      sinks.reports = true;
    }
  }
  if (!o.compare.empty()) {
    std::string error;
    w.compared = otherTariff(st, o.compare, error);
    if (!w.compared) {
      st.process.writeStderr("kuplo: " + error + "\n");
      return kBatchFailed;
    }
    sinks.compared = w.compared.get();
  }
  w.keys = o.keys;
  // With a selection the month report lists the selection's months.
  if (o.selection.any() && o.kind == BatchOptions::Kind::Report && (o.what == "month" || o.what == "all"))
    w.keys = {TotalKey::Month};
  if (o.what == "totals" || !w.keys.empty()) sinks.keys = &w.keys;
  sinks.calls = o.what == "calls" && (o.kind == BatchOptions::Kind::Report || !o.sort.empty() || o.top > 0);
  sinks.sort = o.sort;
  sinks.top = o.top;
  w.kept.answer(st, sinks, w.reportSums.get());
  return 0;
}

// The selected calls' sums in the state's records, as the reports read them.
void takeReportSums(State& st, const State& sums) {
  for (int b = 0; b <= kMaxBoxes; ++b) {
    BoxRecord& to = st.boxes[static_cast<std::size_t>(b)];
    const BoxRecord& from = sums.boxes[static_cast<std::size_t>(b)];
    to.callCount = from.callCount;
    to.totalSeconds = from.totalSeconds;
    to.totalCost = from.totalCost;
    to.todaySeconds = from.todaySeconds;
    to.todayCost = from.todayCost;
  }
  st.months = sums.months;
  st.logSeconds = sums.logSeconds;
  st.logCost = sums.logCost;
  st.todayTotalSeconds = sums.todayTotalSeconds;
  st.todayTotalCost = sums.todayTotalCost;
}

// The steps of the interactive run up to the log's totals and the history
// it would write: 0, or the exit status (a data file's ending is told).
int readData(BatchWorld& w, const BatchOptions& o) {
  State& st = w.st;
  try {
    takeToday(st);
    readTariffFile(st);
    readHolidayFile(st);
    readBoxFile(st);
    if (const int status = prepareAnswer(w, o)) return status;
    readUsageLog(st);
  } catch (const ProgramExit&) {
    return kBatchFailed;
  }
  // Totals of part of the log would pass for the whole answer (the message is told).
  if (!st.logReadWhole) return kBatchFailed;
  if (std::optional<NewHistory> history = updatedHistory(st, st.periodForecast))
    st.unwrittenHistory = std::move(history->days);
  if (w.reportSums) takeReportSums(st, *w.reportSums);
  return 0;
}

std::string exportText(const State& st, const BatchOptions& o, KeptCalls& kept) {
  Table table;
  if (o.what == "calls") {
    sortCalls(kept.calls(), o.sort, o.top);
    table = callsTable(st, kept.calls());
  } else {
    table = o.what == "boxes" ? boxesTable(st) : monthsTable(st, kept.months().rows());
  }
  return o.json ? jsonText(table) : csvText(table);
}

// The selected calls by month: every month of the selection that the log
// covers, with calls or not.
KeyedTotals selectedMonths(const State& st, const BatchOptions& o, const KeptCalls& kept) {
  KeyedTotals monthly = *kept.totals();
  const std::optional<int> first = logDay(st.firstLogLine.substr(0, 8)), last = logDay(st.lastEndLine.substr(0, 8));
  if (!first || !last) return monthly;
  const int from = std::max(*first, o.selection.from), to = o.selection.to ? std::min(*last, o.selection.to) : *last;
  for (int m = from / 10000 * 12 + from / 100 % 100 - 1; m <= to / 10000 * 12 + to / 100 % 100 - 1; ++m)
    monthly.addRow({m});
  return monthly;
}

// The selected months as the month table's rows, named by year and month.
std::vector<ReportRow> selectedMonthRows(const State& st, const BatchOptions& o, const KeptCalls& kept) {
  const KeyedTotals monthly = selectedMonths(st, o, kept);  // the answer reads it
  const TotalsAnswer answer = totalsAnswer(st, monthly, "", 0, false);
  std::vector<ReportRow> rows;
  TotalsRow row;
  for (std::size_t n = 0; n < answer.size(); ++n) {
    answer.row(row, n);
    if (!row.keys[0].empty()) rows.push_back({0, row.keys[0].text, row.sums.calls, row.sums.seconds, row.sums.cost});
  }
  return rows;
}

std::string monthChartOf(const std::vector<ReportRow>& months, const std::string& selection) {
  std::vector<MonthBar> bars;
  bars.reserve(months.size());
  for (const ReportRow& month : months) bars.push_back({month.label, month.cost});
  return selectedMonthSvg(bars, selection);
}

std::string selectedMonthChart(const State& st, const BatchOptions& o, const KeptCalls& kept) {
  return monthChartOf(selectedMonthRows(st, o, kept), selectionText(o.selection));
}

// The page of a report; a selection's month table and chart are of its months.
std::string htmlOutput(ScreenState& st, const BatchOptions& o, const KeptCalls& kept) {
  const PrintedReport report = reportJob(o.what).value_or(PrintedReport::All);  // the options name one
  if (!o.selection.any()) return htmlPage(st, report, std::nullopt);
  HtmlSelection chosen{selectionText(o.selection), {}, {}};
  if (report == PrintedReport::Month || report == PrintedReport::All) {
    chosen.months = selectedMonthRows(st, o, kept);
    chosen.monthChart = monthChartOf(chosen.months, chosen.text);
  }
  return htmlPage(st, report, chosen);
}

// A text report of the selected calls (CP437).
std::string selectedReport(ScreenState& st, const BatchOptions& o, KeptCalls& kept) {
  const std::string selection = selectionText(o.selection);
  if (o.what == "totals")
    return totalsText(o.keys, totalsAnswer(st, *kept.totals(), o.sort, o.top, !o.compare.empty()), selection);
  if (o.what == "calls") {
    sortCalls(kept.calls(), o.sort, o.top);
    return callsText(st, kept.calls(), kept.callSums(), selection);
  }
  if (selection.empty()) return reportText(st, o.what);
  const std::string head = selection + "\n";
  if (o.what != "month" && o.what != "all") return head + reportText(st, o.what);
  const KeyedTotals monthly = selectedMonths(st, o, kept);
  // The forecasts are of today's billing period and the whole log: left out.
  std::string months = totalsText({TotalKey::Month}, totalsAnswer(st, monthly, "", 0, false), selection) + "\n" +
                       L_("Ennusteet jätetty pois: ne koskevat koko lokia ja kuluvaa laskutuskautta.") + "\n";
  if (o.what == "month") return months;
  return head + reportText(st, "box") + "\n" + months + "\n" + head + reportText(st, "day");
}

// kuplo.ap's own bytes for a file or a pipe (> kuplo.ap); on a terminal, text
// it can show.
std::string holidaysOutput(Process& process, int year) {
  std::string text = holidayFileText(year);
  if (!process.stdoutIsTerminal()) return text;
  return textForLocale(withLfLineEnds(text), process.localeIsUtf8());
}

// The page that a printer with a driver gets, on A4: kuplo.prn's page length,
// margin, line length and heading codes, as the print menu's job has them.
// A report that is no print job (the calls, the totals, a selection's): its
// text on A4 pages of kuplo.prn's page length.
std::string pdfText(ScreenState& st, const BatchOptions& o, KeptCalls& kept) {
  std::string problem;
  PrintJob job;
  job.setup = readPrinterSetup(st.files, problem);
  if (!problem.empty()) st.process.writeStderr("kuplo: " + problem + "\n");
  // Every byte of these reports is data or layout, never a printer code.
  PrinterJob text;
  for (const char& c : selectedReport(st, o, kept)) {
    if (c == '\n')
      text.addCode("\r\n");
    else
      text.addText(std::string_view(&c, 1));
  }
  return renderPdfPages(text, pageLines(job), kA4);
}

std::string pdfReport(ScreenState& st, const BatchOptions& o, KeptCalls& kept) {
  const std::optional<PrintedReport> named = reportJob(o.what);
  if (!named || o.selection.any()) return pdfText(st, o, kept);
  const PrintedReport report = *named;
  if (report == PrintedReport::Graph) drawGraph(st, GraphMode::Output);
  const PrintJob job = wholePrintJob(st, report);
  for (const std::string& notice : job.notices) st.process.writeStderr("kuplo: " + notice + "\n");
  return renderPdfPages(job.bytes, pageLines(job), kA4);
}

// A page of PDF on a terminal is binary noise and may send it control
// sequences; a page of HTML is a screenful of tags.
std::string terminalRefusal(const BatchOptions& o) {
  if (o.pdf) return L_("--pdf kirjoittaa PDF-tiedoston, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.pdf)");
  if (o.html) return L_("--html kirjoittaa HTML-sivun, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.html)");
  return {};
}

std::string output(ScreenState& st, const BatchOptions& o, KeptCalls& kept) {
  if (o.kind == BatchOptions::Kind::Export) return exportText(st, o, kept);
  if (o.svg && o.selection.any()) return selectedMonthChart(st, o, kept);
  if (o.svg) return o.what == "graph" ? graphSvg(st) : monthSvg(st);
  if (o.html) return htmlOutput(st, o, kept);
  return textForLocale(selectedReport(st, o, kept), st.process.localeIsUtf8());
}

}  // namespace

int runBatch(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven,
             const ReadingKnobs& knobs) {
  BatchOptions options = parseBatchOptions(args);
  if (options.error.empty()) options.error = commandLineError(commandLineOf(args));
  if (!options.error.empty()) {
    platform.writeStderr("kuplo: " + options.error + "\n");
    return kBatchRefused;
  }
  if (const std::string refusal = terminalRefusal(options); !refusal.empty() && platform.stdoutIsTerminal()) {
    platform.writeStderr("kuplo: " + refusal + "\n");
    return kBatchRefused;
  }
  if (options.kind == BatchOptions::Kind::Holidays) {
    platform.writeStdoutBytes(holidaysOutput(platform, options.year));
    return 0;
  }
  for (const std::string& file : {options.tariff, options.compare})
    if (!file.empty() && !platform.exists(file)) {
      platform.writeStderr("kuplo: " + fill(L_("%s: tiedostoa ei löydy"), {file}) + "\n");
      return kBatchRefused;
    }
  // The exports' dates: each one a calendar date or empty, and the call's line told.
  const bool dates = options.kind == BatchOptions::Kind::Export && options.what != "boxes";
  // The call table streams in log order; sorted or cut, its rows are kept.
  const bool callTable =
      options.kind == BatchOptions::Kind::Export && options.what == "calls" && options.sort.empty() && options.top == 0;
  auto world = std::make_unique<BatchWorld>(platform, CallKeeping{dates, callTable, options.json});
  ScreenState& st = world->st;
  st.knobs = knobs;
  const BatchEvents& events = world->events;
  KeptCalls& kept = world->kept;
  const auto found = takeCommandLine(st, args, asGiven);
  // Readers share the directory with each other, never with a run that writes.
  const DirectoryLock held(platform, platform, DirectoryLock::Kind::Shared,
                           {nameForWriting(platform, "KUPLO.BOX"), nameForWriting(platform, "KUPLO.HIS")},
                           lockingWanted(args));
  if (!held.goOn()) return kBatchFailed;
  const int read = findLog(st, found) ? readData(*world, options) : kBatchFailed;
  if (read != 0) {
    if (TableStream* table = kept.callTable()) table->abandon(L_("TAULUKKO ON VAJAA: lokia ei luettu loppuun"));
    return read;
  }
  tellCallTrouble(st, events, kept, dates);
  const int status = events.leftOut().empty() ? 0 : kBatchUnknownNumbers;
  if (TableStream* table = kept.callTable()) {
    table->finish();
    return status;
  }
  if (options.kind == BatchOptions::Kind::Export && options.what == "totals") {
    // Written a piece at a time: a table of many rows needs no copy of itself.
    writeTotalsTable(
        options.keys, totalsAnswer(st, *kept.totals(), options.sort, options.top, !options.compare.empty()),
        options.json, [&](std::string_view piece) { platform.writeStdoutBytes(piece); }, knobs.processors);
    return status;
  }
  const std::string out = options.pdf ? pdfReport(st, options, kept) : output(st, options, kept);
  if (out.empty() && options.pdf) {
    platform.writeStderr("kuplo: " + L_("PDF-sivua ei voitu tehdä (cairo tai fontconfig ei toiminut)") + "\n");
    if (const std::string why = pdfPagesUnavailable(); !why.empty()) platform.writeStderr("kuplo: " + why + "\n");
    return kBatchFailed;
  }
  platform.writeStdoutBytes(out);
  return status;
}

}  // namespace kuplo
