// The carriage, the line feed and the ESC/P codes of a dot-matrix printer.
#include "platform/printer_codes.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437_table.h"

namespace kuplo {
namespace {

// Reads a print job into pages of lines, each line a list of runs that share one style and start
// at a column. A PrinterJob keeps its bytes together with the ranges of them that are printer
// codes; readPrinterCodes walks these in order and hands the stretches between them to Carriage as
// text and the ranges as codes. Carriage carries position and style from one stretch to the next,
// and both kinds end in put, which places a character. Its pages are taken once, at the end.
constexpr char kEsc = 0x1B;
constexpr int kTabStop = 8;  // the printer's tab stops stand every eight columns

// How many bytes follow the ESC code `code` as its parameters. Codes not
// listed take none; a printer that meets them prints nothing either.
std::size_t parameterCount(char code, std::string_view after) {
  constexpr std::string_view kOneByte = "!-W3AJjlQxktRSpUNwarqI+";
  constexpr std::string_view kTwoBytes = "$\\cef";
  // ESC C 66 takes one byte, ESC C NUL 11 takes two. The count may exceed what is left; escape
  // cuts it down.
  if (code == 'C') return !after.empty() && after[0] == '\0' ? 2 : 1;  // lines, or NUL and inches
  if (code == 'B' || code == 'D') {                                    // tab stops up to a NUL
    const std::size_t end = after.find('\0');
    return end == std::string_view::npos ? after.size() : end + 1;
  }
  if (kOneByte.find(code) != std::string_view::npos) return 1;
  if (kTwoBytes.find(code) != std::string_view::npos) return 2;
  return 0;
}

class Carriage {
 public:
  explicit Carriage(int pageLength) : pageLength_(pageLength < 1 ? 72 : pageLength) { pages_.emplace_back(); }

  void feedCode(std::string_view code) {
    for (std::size_t at = 0; at < code.size();) {
      const char byte = code[at++];
      if (byte == kEsc) {
        at += escape(code.substr(at));
      } else {
        control(static_cast<std::uint8_t>(byte));
      }
    }
  }

  void feedText(std::string_view text) {
    for (const char byte : text) {
      const auto b = static_cast<std::uint8_t>(byte);
      // Text never moves the carriage: a control byte here is looked up in CP437 like any other.
      // 0xFF, a no-break space there, becomes a plain blank so that put can treat it as one.
      put(b == 0xFF ? U' ' : cp437ToUnicode(b));
    }
  }

  // A feed at the end of a full page has already opened the next one, so blank pages at the end
  // are dropped. The first page stays even for an empty job.
  std::vector<PrintedPage> pages() && {
    auto blank = [](const PrintedPage& page) {
      return std::all_of(page.begin(), page.end(), [](const PrintedLine& l) { return l.runs.empty(); });
    };
    while (pages_.size() > 1 && blank(pages_.back())) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  // The bytes taken after the ESC.
  std::size_t escape(std::string_view rest) {
    if (rest.empty()) return 0;
    const char code = rest[0];
    // Parameters cut off by the end of the code run are not waited for; a missing one reads as 0,
    // so a lone ESC - turns underlining off.
    const std::size_t count = std::min(parameterCount(code, rest.substr(1)), rest.size() - 1);
    const auto n = count > 0 ? static_cast<std::uint8_t>(rest[1]) : 0;
    switch (code) {
      case 'E': bold_ = true; break;
      case 'F': bold_ = false; break;
      case 'G': doubleStrike_ = true; break;
      case 'H': doubleStrike_ = false; break;
      case '4': italic_ = true; break;
      case '5': italic_ = false; break;
      case '-': underline_ = (n & 1) != 0; break;  // 1 or "1" on, 0 or "0" off
      case 'W': wide_ = (n & 1) != 0; break;
      case '!': masterSelect(n); break;
      case '@': masterSelect(0); break;
      case 0x0E: lineWide_ = true; break;
      default: break;
    }
    return 1 + count;
  }

  // Each bit sets or clears one style: 0x28 is 0x20 + 0x08, wide and bold, with everything else
  // off. The carriage stays where it is.
  void masterSelect(std::uint8_t n) {
    bold_ = (n & 0x08) != 0;
    doubleStrike_ = (n & 0x10) != 0;
    wide_ = (n & 0x20) != 0;
    italic_ = (n & 0x40) != 0;
    underline_ = (n & 0x80) != 0;
    lineWide_ = false;
  }

  void control(std::uint8_t byte) {
    switch (byte) {
      // The line stays the same, so what follows is printed over it as a new run from column 0.
      case '\r': column_ = 0; return;
      case '\n':
      case 0x0B: return lineFeed();
      case 0x0C: return formFeed();
      // Moves on even from a stop: column 5 goes to 8, column 8 to 16.
      case '\t': column_ = (column_ / kTabStop + 1) * kTabStop; return;
      case 0x08: column_ = std::max(0, column_ - 1); return;
      case 0x0E: lineWide_ = true; return;
      case 0x14: lineWide_ = false; return;
      default: break;
    }
    if (byte < 0x20 || byte == 0x7F) return;
    put(byte == 0xFF ? U' ' : cp437ToUnicode(byte));
  }

  void lineFeed() {
    column_ = 0;
    // This widening lasts for one line, whereas wide_ holds until a code changes it.
    lineWide_ = false;
    // Lines count from 0, so with 72 lines a page the 72nd feed opens the next page.
    if (++line_ < pageLength_) return;
    pages_.emplace_back();
    line_ = 0;
  }

  void formFeed() {
    column_ = 0;
    lineWide_ = false;
    pages_.emplace_back();
    line_ = 0;
  }

  PrintedStyle style() const { return {bold_ || doubleStrike_, wide_ || lineWide_, italic_, underline_}; }

  // A blank only extends the run it follows: the margin and the gaps between
  // words move the carriage and draw nothing.
  void put(char32_t ch) {
    const PrintedStyle s = style();
    const int step = s.wide ? 2 : 1;
    PrintedPage& page = pages_.back();
    // Lines come into being only when something is put on them, so a page may hold fewer than
    // pageLength_ lines, and skipped ones have no runs.
    if (page.size() <= static_cast<std::size_t>(line_)) page.resize(static_cast<std::size_t>(line_) + 1);
    std::vector<PrintedRun>& runs = page[static_cast<std::size_t>(line_)].runs;
    // The character must continue the last run exactly: "AB" from column 3 ends at 5, so only
    // column 5 extends it. After a tab, a backspace or a carriage return the columns differ and a
    // new run starts.
    const bool extends = !runs.empty() && runs.back().style == s &&
                         runs.back().column + static_cast<int>(runs.back().text.size()) * step == column_;
    if (extends) {
      runs.back().text += ch;
    } else if (ch != U' ') {
      runs.push_back({s, column_, std::u32string(1, ch)});
    }
    column_ += step;
  }

  int pageLength_;
  std::vector<PrintedPage> pages_;
  int line_ = 0, column_ = 0;
  // Bold and double strike are kept apart, though style shows both as bold, so that ending one
  // leaves the other in force.
  bool bold_ = false, doubleStrike_ = false, wide_ = false, lineWide_ = false, italic_ = false, underline_ = false;
};

bool isControlByte(char byte) {
  const auto b = static_cast<std::uint8_t>(byte);
  return b < 0x20 || b == 0x7F;
}

}  // namespace

// The whole job becomes one code range, so its printable bytes reach put through control.
PrinterJob PrinterJob::ofPrinterBytes(std::string_view bytes) {
  PrinterJob job;
  job.addCode(bytes);
  return job;
}

void PrinterJob::addCode(std::string_view code) {
  if (code.empty()) return;
  // Ranges are half-open, ascending and never touch. Two bytes of code after "AB" give 2 to 4, and
  // three more stretch that to 7; a code handed over in two parts is thus still read whole.
  if (!codes_.empty() && codes_.back().second == bytes_.size()) {
    codes_.back().second += code.size();  // one code run after another: one run
  } else {
    codes_.emplace_back(bytes_.size(), bytes_.size() + code.size());
  }
  bytes_ += code;
}

std::string PrinterJob::printerBytes() const {
  std::string out = bytes_;
  std::size_t at = 0;
  // The extra round covers the text after the last code. Each replacement is one byte for one, so
  // the stored offsets stay valid for `out`.
  for (std::size_t c = 0; c <= codes_.size(); ++c) {
    const std::size_t end = c < codes_.size() ? codes_[c].first : out.size();
    for (; at < end; ++at)
      if (isControlByte(out[at])) out[at] = kControlStandIn;
    if (c < codes_.size()) at = codes_[c].second;
  }
  return out;
}

// Every run is measured, since after a carriage return the last run may end before an earlier one.
// Three wide characters at column 4 reach 10.
int PrintedLine::width() const {
  int widest = 0;
  for (const PrintedRun& run : runs)
    widest = std::max(widest, run.column + static_cast<int>(run.text.size()) * (run.style.wide ? 2 : 1));
  return widest;
}

std::vector<PrintedPage> readPrinterCodes(const PrinterJob& job, int pageLength) {
  Carriage carriage(pageLength);
  const std::string_view bytes = job.bytes();
  std::size_t at = 0;
  for (const auto& [start, end] : job.codes()) {
    carriage.feedText(bytes.substr(at, start - at));
    carriage.feedCode(bytes.substr(start, end - start));
    at = end;
  }
  carriage.feedText(bytes.substr(at));
  return std::move(carriage).pages();
}

std::vector<PrintedPage> readPrinterCodes(std::string_view job, int pageLength) {
  return readPrinterCodes(PrinterJob::ofPrinterBytes(job), pageLength);
}

}  // namespace kuplo
