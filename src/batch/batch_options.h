// The options of a run without the screen: reports and tables to standard
// output, the charts as SVG, and a year's public holidays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/keyed_totals.h"
#include "batch/selection.h"
#include "reports/printed_reports.h"

namespace kuplo {

struct BatchOptions {
  enum class Kind { None, Report, Export, Holidays };
  Kind kind = Kind::None;
  std::string what;  // the report or the table: "box", "calls", ...
  bool json = false;
  bool svg = false;
  bool pdf = false;   // the report as the PDF page a printer with a driver gets
  bool html = false;  // the report as a page for a browser
  int year = 0;
  Selection selection;
  std::vector<TotalKey> keys;  // --by
  std::string sort;            // --sort: start, cost, seconds; key, cost, calls, seconds
  int top = 0;                 // --top; 0: every row
  std::string tariff;          // --tariff FILE
  std::string compare;         // --compare FILE
  std::string error;           // CP437, one line; set when the options cannot be run
};

// True when the arguments ask for a run without the screen.
bool isBatchRun(const std::vector<std::string>& args);
// Options of the form "--report box" or "--report=box"; other arguments are
// left to the command line ("/FILE name").
BatchOptions parseBatchOptions(const std::vector<std::string>& args);
// The print job of a report's name ("box", "all" ...); none for a name that
// is no report.
std::optional<PrintedReport> reportJob(std::string_view report);
// The usage lines of these options, for the help text (CP437, LF after each).
std::string batchUsageText();

}  // namespace kuplo
