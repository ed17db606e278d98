// The tables of the printed reports as data: the print jobs (and through
// them the text reports and the PDF page) and the HTML page all lay out
// these, so that they list the same rows with the same figures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/printed_reports.h"
#include "reports/report_rows.h"

namespace kuplo {

struct State;

// A report table: its rows, then after an empty line its totals.
struct ReportTable {
  enum class Kind { Day, Box, Month };
  Kind kind = Kind::Box;
  std::string name;    // as the job's name line has it, padded ("BOXI - RAPORTTI      ")
  std::string header;  // the column heading line, its columns two blanks or more apart
  std::vector<ReportRow> rows;
  std::optional<ReportRow> totals;
  // With a column of calls: today's table has none.
  bool counted() const { return kind != Kind::Day; }
};

// The tables of a report, in the job's order; the graph has none. In the job
// of all three reports the day and box tables have no totals.
std::vector<ReportTable> reportTables(State& st, PrintedReport report);

}  // namespace kuplo
