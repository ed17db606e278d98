// Reports as plain text.
#include "batch/text_report.h"

#include <limits>

#include "batch/batch_options.h"
#include "platform/cp437.h"
#include "platform/terminal_glyphs.h"
#include "reports/graph.h"
#include "reports/printed_reports.h"
#include "screen/screen_state.h"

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

std::string reportText(ScreenState& st, std::string_view report) {
  const auto job = reportJob(report);
  if (!job) return {};
  if (job == PrintedReport::Graph) drawGraph(st, GraphMode::Output);
  return withLfLineEnds(printJobLines(st, *job, plainSetup(), true));
}

std::string withLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

}  // namespace kuplo
