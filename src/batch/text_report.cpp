// Reports as plain text.
#include "batch/text_report.h"

#include <limits>

#include "batch/batch_options.h"
#include "platform/cp437.h"
#include "platform/terminal_glyphs.h"
#include "reports/graph.h"
#include "reports/printed_reports.h"

namespace kuplo {
namespace {

// No control bytes, no margin, no cut and no page.
PrinterSetup plainSetup() {
  PrinterSetup setup;
  setup.pageLength = 0;
  setup.leftMargin = 0;
  setup.lineLength = std::numeric_limits<int>::max();
  return setup;
}

}  // namespace

// A control byte out of a data file (a box name's ESC, say) is shown as its
// glyph, never sent to the terminal as a command; only the line ends stay.
std::string textForLocale(std::string_view cp437, bool utf8) {
  if (utf8) return cp437ToVisibleUtf8(cp437);
  std::string out;
  for (char c : cp437)
    out += c == '\n' || c == '\t' ? c : static_cast<char>(glyphOf(static_cast<std::uint8_t>(c), false));
  return out;
}

std::string reportText(State& st, std::string_view report) {
  const char job = reportJob(report);
  if (job == 'G') drawGraph(st, 1);
  const std::string lines = printJobLines(st, job, plainSetup(), true);
  std::string text;
  text.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!(lines[i] == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n')) text += lines[i];
  return text;
}

}  // namespace kuplo
