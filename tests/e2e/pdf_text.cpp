// pdftotext and pdfinfo (poppler-utils) on a PDF written to a temporary file.
#include "e2e/pdf_text.h"

#include "platform/cp437.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {

PdfReading readPdf(const std::string& bytes) {
  test::TempDir dir;
  dir.write("page.pdf", bytes);
  // With 2>&1 a complaint from pdftotext lands in the text, where a failed comparison can show it.
  return {test::runCommand("pdftotext -layout " + dir.file("page.pdf") + " - 2>&1").out,
          test::runCommand("pdfinfo " + dir.file("page.pdf")).out};
}

std::vector<std::string> inkedLines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::string line;
  // Runs one step past the end and takes that as a newline, so a last line without one is kept
  // too.
  for (std::size_t i = 0; i <= utf8.size(); ++i) {
    const char c = i < utf8.size() ? utf8[i] : '\n';
    if (c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (c != ' ' && c != '\t' && c != '\f' && c != '\r') {
      line += c;
    }
  }
  return lines;
}

std::vector<std::string> jobInkedLines(const std::string& job) {
  std::string text;
  for (std::size_t i = 0; i < job.size(); ++i) {
    if (job[i] == '\x1b') {
      // The loop's own ++i skips the last byte of the code: for ESC W 1 A, i goes from 0 to 2,
      // then to 3, the A.
      i += job.compare(i + 1, 1, "W") == 0 ? 2 : 1;
      continue;
    }
    text += job[i];
  }
  return inkedLines(cp437ToUtf8(text));
}

}  // namespace kuplo::e2e
