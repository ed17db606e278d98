// A print job being collected: its set-up, its text and codes, and its count
// of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/printer_setup.h"
#include "platform/printer_codes.h"

namespace kuplo {

struct PrintJob {
  PrinterSetup setup;
  PrinterJob bytes;
  int linesPrinted = 0;
  // A report for a script: a column widens to its widest figure instead of
  // cutting it. The printer keeps its widths.
  bool widenFigures = false;
  // What the user is told once the job is done (a kuplo.prn that was not used).
  std::vector<std::string> notices;
};

// The margin, then the text, the whole cut to the line length; CR LF.
void printLine(PrintJob& job, std::string_view text);
// The same with kuplo.prn's codes before and after the text; the cut counts
// their bytes too, as a printer's line length counts what it is sent.
void printLine(PrintJob& job, std::string_view codeBefore, std::string_view text, std::string_view codeAfter);
// CR LF alone: no margin.
void printEmptyLines(PrintJob& job, int count);
// Empty lines up to the page length; never a form feed, and nothing when the
// job already filled the page.
void fillPage(PrintJob& job);
// The set-up's page length as a count of lines.
int pageLines(const PrintJob& job);

}  // namespace kuplo
