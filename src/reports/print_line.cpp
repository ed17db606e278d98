// Lines of a print job.
#include "reports/print_line.h"

#include <algorithm>
#include <climits>

#include "frame/numbers.h"

namespace kuplo {

// Collects a print job's lines as bytes and counts them in linesPrinted, the only figure from
// which fillPage works out what is missing from the page. The margin uses up line length: with a
// margin of 5 and a length of 80, 75 characters of text remain.
void printLine(PrintJob& job, std::string_view text) {
  const auto margin = std::max<std::int64_t>(0, roundHalfEven(job.setup.leftMargin));
  const auto length = std::max<std::int64_t>(0, roundHalfEven(job.setup.lineLength));
  std::string line(static_cast<std::size_t>(margin), ' ');
  line += text;
  if (static_cast<std::int64_t>(line.size()) > length) line.resize(static_cast<std::size_t>(length));
  job.bytes += line;
  job.bytes += "\r\n";
  ++job.linesPrinted;
}

void printEmptyLines(PrintJob& job, int count) {
  for (int i = 0; i < count; ++i) {
    job.bytes += "\r\n";
    ++job.linesPrinted;
  }
}

void fillPage(PrintJob& job) {
  const int page = pageLines(job);
  if (page > job.linesPrinted) printEmptyLines(job, page - job.linesPrinted);
}

int pageLines(const PrintJob& job) {
  // Clamped before the cast so that the value fits an int; a negative length becomes 0 and
  // fillPage then adds nothing.
  return static_cast<int>(std::clamp<std::int64_t>(roundHalfEven(job.setup.pageLength), 0, INT_MAX));
}

}  // namespace kuplo
