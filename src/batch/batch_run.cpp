// The batch run sequence.
#include "batch/batch_run.h"

#include <memory>

#include "batch/batch_calls.h"
#include "batch/batch_options.h"
#include "batch/batch_platform.h"
#include "batch/export_tables.h"
#include "batch/svg_charts.h"
#include "batch/text_report.h"
#include "calendar/finnish_holidays.h"
#include "calllog/usage_log.h"
#include "frame/command_line.h"
#include "frame/current_date.h"
#include "frame/directory_lock.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437_literal.h"
#include "platform/pdf_pages.h"
#include "reports/graph.h"
#include "reports/printed_reports.h"

namespace kuplo {
namespace {

bool findLog(State& st, const std::optional<std::string>& found) {
  if (!found) {
    st.platform.writeStderr(logNotFound(st) + "\n");
    return false;
  }
  st.logFileOnDisk = *found;
  return true;
}

// The steps of the interactive run up to the log's totals; false when a
// data file ended the run (its message is written).
bool readData(State& st, BatchPlatform& pf) {
  try {
    takeToday(st);
    readDataAndLog(st);
  } catch (const ProgramExit& exit) {
    if (!exit.message.empty() && exit.message != pf.lastMessage()) pf.writeStderr(exit.message + "\n");
    return false;
  }
  // Totals of part of the log would pass for the whole answer (the message is written).
  return st.logReadWhole;
}

std::string exportText(const State& st, const BatchOptions& o, const BatchCalls& calls) {
  const Table table = o.what == "calls"   ? callsTable(st, calls.calls())
                      : o.what == "boxes" ? boxesTable(st)
                                          : monthsTable(st, calls.months());
  return o.json ? jsonText(table) : csvText(table);
}

// kuplo.ap's own bytes for a file or a pipe (> kuplo.ap); on a terminal, text
// it can show.
std::string holidaysOutput(Platform& platform, int year) {
  std::string text = holidayFileText(year);
  if (!platform.stdoutIsTerminal()) return text;
  return textForLocale(withLfLineEnds(text), platform.localeIsUtf8());
}

// The page that a printer with a driver gets, on A4: kuplo.prn's page length,
// margin, line length and heading codes, as the print menu's job has them.
std::string pdfReport(State& st, const BatchOptions& o) {
  const PrintedReport report = reportJob(o.what).value_or(PrintedReport::All);  // the options name one
  if (report == PrintedReport::Graph) drawGraph(st, GraphMode::Output);
  const PrintJob job = wholePrintJob(st, report);
  for (const std::string& notice : job.notices) st.platform.writeStderr("kuplo: " + notice + "\n");
  return renderPdfPages(job.bytes, pageLines(job), kA4);
}

std::string output(State& st, const BatchOptions& o, const BatchCalls& calls) {
  if (o.kind == BatchOptions::Kind::Export) return exportText(st, o, calls);
  if (o.svg) return o.what == "graph" ? graphSvg(st) : monthSvg(st);
  return textForLocale(reportText(st, o.what), st.platform.localeIsUtf8());
}

}  // namespace

int runBatch(Platform& platform, const std::vector<std::string>& args, const std::vector<std::string>& asGiven) {
  const BatchOptions options = parseBatchOptions(args);
  if (!options.error.empty()) {
    platform.writeStderr("kuplo: " + options.error + "\n");
    return kBatchRefused;
  }
  if (options.kind == BatchOptions::Kind::Holidays) {
    platform.writeStdoutBytes(holidaysOutput(platform, options.year));
    return 0;
  }
  BatchPlatform pf(platform);
  auto st = std::make_unique<State>(pf);
  const auto found = takeCommandLine(*st, args, asGiven);
  // Readers share the directory with each other, never with a run that writes.
  const DirectoryLock held(platform, DirectoryLock::Kind::Shared,
                           {nameForWriting(platform, "KUPLO.BOX"), nameForWriting(platform, "KUPLO.HIS")},
                           lockingWanted(args));
  if (!held.goOn()) return kBatchFailed;
  pf.watch(st->screen);
  BatchCalls calls(*st, options.kind == BatchOptions::Kind::Export && options.what == "calls");
  st->callObserver = &calls;
  if (!findLog(*st, found) || !readData(*st, pf)) return kBatchFailed;
  // The exports' dates: each one a calendar date or empty, and the call's line told.
  tellCallTrouble(*st, calls, options.kind == BatchOptions::Kind::Export && options.what != "boxes");
  const std::string out = options.pdf ? pdfReport(*st, options) : output(*st, options, calls);
  if (out.empty() && options.pdf) {
    pf.writeStderr("kuplo: PDF-sivua ei voitu tehdä (cairo tai fontconfig ei toiminut)\n"_cp437);
    return kBatchFailed;
  }
  pf.writeStdoutBytes(out);
  return calls.unknown().empty() ? 0 : kBatchUnknownNumbers;
}

}  // namespace kuplo
