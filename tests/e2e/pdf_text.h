// Reading a PDF back as a person's tools read it (pdftotext, pdfinfo), and
// a print job's text to hold against it.
#pragma once

#include <string>
#include <vector>

namespace kuplo::e2e {

struct PdfReading {
  std::string text;  // pdftotext -layout
  std::string info;  // pdfinfo
};
PdfReading readPdf(const std::string& bytes);

// The lines that hold more than blanks, each without its blanks: pdftotext
// spaces words its own way, the characters and their order are what count.
std::vector<std::string> inkedLines(const std::string& utf8);
// The same lines of a CP437 print job, its ESC codes (ESC W n and ESC with
// one letter, as the fixture's kuplo.prn sends) left out.
std::vector<std::string> jobInkedLines(const std::string& job);

}  // namespace kuplo::e2e
