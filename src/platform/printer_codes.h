// A print job's bytes read as a dot-matrix printer reads them: CP437
// characters on lines and pages, and the ESC/P codes that make them bold,
// wide, italic or underlined.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuplo {

struct PrintedStyle {
  bool bold = false;
  bool wide = false;  // each character takes two columns
  bool italic = false;
  bool underline = false;
  bool operator==(const PrintedStyle&) const = default;
};

// Characters of one style from `column` (0 = the paper's left edge) on.
struct PrintedRun {
  PrintedStyle style;
  int column = 0;
  std::u32string text;
};

// A line's runs in the order printed; a carriage return lets a later run
// print over an earlier one, as on paper.
struct PrintedLine {
  std::vector<PrintedRun> runs;
  // Columns up to the end of the rightmost character.
  int width() const;
};

using PrintedPage = std::vector<PrintedLine>;

// `pageLength` lines make a page (a value below 1 counts as 72); a form feed
// ends a page early. Control bytes and codes the printer would obey are never
// drawn. A job has at least one page; blank pages at its end are dropped.
std::vector<PrintedPage> readPrinterCodes(std::string_view job, int pageLength);

}  // namespace kuplo
