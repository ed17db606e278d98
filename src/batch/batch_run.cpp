// The batch run sequence.
#include "batch/batch_run.h"

#include <memory>

#include "batch/batch_events.h"
#include "batch/batch_options.h"
#include "batch/export_tables.h"
#include "batch/html_page.h"
#include "batch/svg_charts.h"
#include "batch/text_report.h"
#include "calendar/finnish_holidays.h"
#include "calllog/usage_log.h"
#include "files/history_file.h"
#include "frame/command_line.h"
#include "frame/current_date.h"
#include "frame/directory_lock.h"
#include "frame/program_exit.h"
#include "platform/pdf_pages.h"
#include "platform/translation.h"
#include "reports/graph.h"
#include "reports/printed_reports.h"
#include "screen/screen_state.h"

namespace kuplo {
namespace {

bool findLog(State& st, const std::optional<std::string>& found) {
  if (!found) {
    st.platform.writeStderr("kuplo: " + logNotFound(st) + "\n");
    return false;
  }
  st.logFileOnDisk = *found;
  return true;
}

// A run without the screen: its events, and the console whose screen the
// graph is drawn on for its print job, never shown.
struct BatchWorld {
  BatchWorld(Platform& p, CallKeeping keeping) : events(p, keeping), console(p, p), st(p, events, console) {
    st.writesFiles = false;
  }
  BatchEvents events;
  Console console;
  ScreenState st;
};

// The steps of the interactive run up to the log's totals and the history
// it would write; false when a data file ended the run (its message is told).
bool readData(State& st) {
  try {
    takeToday(st);
    readDataAndLog(st);
  } catch (const ProgramExit&) {
    return false;
  }
  // Totals of part of the log would pass for the whole answer (the message is told).
  if (!st.logReadWhole) return false;
  st.unwrittenHistory = updatedHistory(st, st.periodForecast);
  return true;
}

std::string exportText(const State& st, const BatchOptions& o, const BatchEvents& events) {
  const Table table = o.what == "boxes" ? boxesTable(st) : monthsTable(st, events.months().rows());
  return o.json ? jsonText(table) : csvText(table);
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
std::string pdfReport(ScreenState& st, const BatchOptions& o) {
  const PrintedReport report = reportJob(o.what).value_or(PrintedReport::All);  // the options name one
  if (report == PrintedReport::Graph) drawGraph(st, GraphMode::Output);
  const PrintJob job = wholePrintJob(st, report);
  for (const std::string& notice : job.notices) st.platform.writeStderr("kuplo: " + notice + "\n");
  return renderPdfPages(job.bytes, pageLines(job), kA4);
}

// A page of PDF on a terminal is binary noise and may send it control
// sequences; a page of HTML is a screenful of tags.
std::string terminalRefusal(const BatchOptions& o) {
  if (o.pdf) return L_("--pdf kirjoittaa PDF-tiedoston, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.pdf)");
  if (o.html) return L_("--html kirjoittaa HTML-sivun, ei päätteelle: ohjaa tuloste tiedostoon (> raportti.html)");
  return {};
}

std::string output(ScreenState& st, const BatchOptions& o, const BatchEvents& events) {
  if (o.kind == BatchOptions::Kind::Export) return exportText(st, o, events);
  if (o.svg) return o.what == "graph" ? graphSvg(st) : monthSvg(st);
  if (o.html) return htmlPage(st, reportJob(o.what).value_or(PrintedReport::All), std::nullopt);
  return textForLocale(reportText(st, o.what), st.platform.localeIsUtf8());
}

}  // namespace

int runBatch(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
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
  // The exports' dates: each one a calendar date or empty, and the call's line told.
  const bool dates = options.kind == BatchOptions::Kind::Export && options.what != "boxes";
  const bool callTable = options.kind == BatchOptions::Kind::Export && options.what == "calls";
  auto world = std::make_unique<BatchWorld>(platform, CallKeeping{dates, callTable, options.json});
  ScreenState& st = world->st;
  BatchEvents& events = world->events;
  const auto found = takeCommandLine(st, args, asGiven);
  // Readers share the directory with each other, never with a run that writes.
  const DirectoryLock held(platform, platform, DirectoryLock::Kind::Shared,
                           {nameForWriting(platform, "KUPLO.BOX"), nameForWriting(platform, "KUPLO.HIS")},
                           lockingWanted(args));
  if (!held.goOn()) return kBatchFailed;
  if (!findLog(st, found) || !readData(st)) {
    if (TableStream* table = events.callTable()) table->abandon(L_("TAULUKKO ON VAJAA: lokia ei luettu loppuun"));
    return kBatchFailed;
  }
  tellCallTrouble(st, events, dates);
  const int status = events.leftOut().empty() ? 0 : kBatchUnknownNumbers;
  if (TableStream* table = events.callTable()) {
    table->finish();
    return status;
  }
  const std::string out = options.pdf ? pdfReport(st, options) : output(st, options, events);
  if (out.empty() && options.pdf) {
    platform.writeStderr("kuplo: " + L_("PDF-sivua ei voitu tehdä (cairo tai fontconfig ei toiminut)") + "\n");
    if (const std::string why = pdfPagesUnavailable(); !why.empty()) platform.writeStderr("kuplo: " + why + "\n");
    return kBatchFailed;
  }
  platform.writeStdoutBytes(out);
  return status;
}

}  // namespace kuplo
