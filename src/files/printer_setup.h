// kuplo.prn, the optional printer set-up file: page length, margin, line
// length and the control bytes sent around the heading lines.
#pragma once

#include <string>

namespace kuplo {

class Files;

struct PrinterSetup {
  double pageLength = 72;
  double leftMargin = 10;
  double lineLength = 80;
  std::string headingStart, headingEnd, titleStart, titleEnd;
};

// Read afresh for every job; the defaults when there is no file.
PrinterSetup readPrinterSetup(Files& files);
// The same; a file holding a value no printer job can use (a byte outside
// 0-255, a negative margin or line length, a number beyond 16 bits, a read
// error) gives the defaults, and `problem` says why in one line naming the
// file. `problem` is empty when the file was used as written.
PrinterSetup readPrinterSetup(Files& files, std::string& problem);

}  // namespace kuplo
