// A print job drawn as PDF pages, for a printer that has a driver: the
// job's lines in a monospace font, its printer codes shown as what they do.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer_codes.h"

namespace kuplo {

// In PostScript points (1/72 inch).
struct PaperSize {
  double width = 0;
  double height = 0;
  bool operator==(const PaperSize&) const = default;
};

inline constexpr PaperSize kA4{595.276, 841.89};

// The job read as a printer reads it (printer_codes.h), `pageLength` lines a
// page, on paper of `paper`: the font fits the page's lines and at least 80
// columns (more when a line is wider) in half-inch margins. The text is real
// text a reader can search and copy. Empty when the PDF cannot be made.
// Drawn by the module kuplo_pdf, loaded on the first page drawn.
std::string renderPdfPages(const PrinterJob& job, int pageLength, PaperSize paper);
// Why no page can be drawn (the module could not be loaded: the system's
// words, naming the file); empty when pages can be drawn.
std::string pdfPagesUnavailable();

}  // namespace kuplo
