// A print job's bytes read as a dot-matrix printer reads them: CP437
// characters on lines and pages, and the ESC/P codes that make them bold,
// wide, italic or underlined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kuplo {

// A print job as it is made: text, printed as it reads, and apart from it the
// printer's codes (kuplo.prn's sequences, the line ends). A byte of text is
// never a code, whatever its value: a box name holding ESC D stays text.
class PrinterJob {
 public:
  // Bytes as a printer gets them, every one of them obeyed where it is a code.
  static PrinterJob ofPrinterBytes(std::string_view bytes);

  void addText(std::string_view text) { bytes_ += text; }
  void addCode(std::string_view code);
  // The text's and the codes' bytes in their order.
  const std::string& bytes() const { return bytes_; }
  // Where each code stands in bytes(): its start and its end.
  const std::vector<std::pair<std::size_t, std::size_t>>& codes() const { return codes_; }
  // What a printer that obeys control bytes gets: the codes as they are, and
  // in the text a '?' for each control byte, which the printer would obey.
  // Text without control bytes goes as it is.
  std::string printerBytes() const;

 private:
  std::string bytes_;
  std::vector<std::pair<std::size_t, std::size_t>> codes_;
};

// A control byte in the text, which a printer would obey: shown as this.
inline constexpr char kControlStandIn = '?';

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
// ends a page early. The codes and their control bytes are never drawn, and a
// code's parameters end where the codes do; a control byte of the text is drawn as its
// CP437 glyph. A job has at least one page; blank pages at its end are dropped.
std::vector<PrintedPage> readPrinterCodes(const PrinterJob& job, int pageLength);
// Bytes as a printer gets them (PrinterJob::ofPrinterBytes).
std::vector<PrintedPage> readPrinterCodes(std::string_view job, int pageLength);

}  // namespace kuplo
