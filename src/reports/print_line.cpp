// Lines of a print job.
#include "reports/print_line.h"

#include <algorithm>
#include <climits>

#include "frame/numbers.h"

namespace kuplo {

void printLine(PrintJob& job, std::string_view text) { printLine(job, {}, text, {}); }

// Margin, codes and text all draw on one allowance, `left`, in the order they are sent. With
// leftMargin 5, lineLength 10 and a 3-byte code before, the text keeps 2 characters and the code
// after is dropped.
void printLine(PrintJob& job, std::string_view codeBefore, std::string_view text, std::string_view codeAfter) {
  const auto margin = std::max<std::int64_t>(0, roundHalfEven(job.setup.leftMargin));
  auto left = static_cast<std::size_t>(std::max<std::int64_t>(0, roundHalfEven(job.setup.lineLength)));
  const auto take = [&left](std::string_view part) {
    part = part.substr(0, std::min(part.size(), left));
    left -= part.size();
    return part;
  };
  const std::size_t blanks = std::min(static_cast<std::size_t>(margin), left);
  job.bytes.addText(std::string(blanks, ' '));
  left -= blanks;
  job.bytes.addCode(take(codeBefore));
  job.bytes.addText(take(text));
  job.bytes.addCode(take(codeAfter));
  // Outside the allowance, so a line still ends, and is counted, when lineLength is 0.
  job.bytes.addCode("\r\n");
  ++job.linesPrinted;
}

void printEmptyLines(PrintJob& job, int count) {
  for (int i = 0; i < count; ++i) {
    job.bytes.addCode("\r\n");
    ++job.linesPrinted;
  }
}

void fillPage(PrintJob& job) {
  const int page = pageLines(job);
  if (page > job.linesPrinted) printEmptyLines(job, page - job.linesPrinted);
}

int pageLines(const PrintJob& job) {
  // Clamped while still 64 bits wide, so a huge page length becomes INT_MAX instead of overflowing
  // the cast; a negative one becomes 0, and fillPage then adds nothing.
  return static_cast<int>(std::clamp<std::int64_t>(roundHalfEven(job.setup.pageLength), 0, INT_MAX));
}

}  // namespace kuplo
