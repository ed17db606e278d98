// Reading kuplo.prn: five comma-separated values a line, leftovers carried on.
#include "files/printer_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "files/file_access.h"
#include "files/foreign_text.h"
#include "frame/numbers.h"
#include "frame/state.h"
#include "platform/ascii_text.h"
#include "platform/platform.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

using Values = std::array<double, 5>;

// Takes five values off the front of `text`; what follows a fifth comma stays.
Values splitValues(std::string& text) {
  // A text with fewer commas runs out early: "72,5,80" gives 72, 5 and 80, and the last two values
  // are read from empty text. "1,2,3,4,5,6,7" leaves "6,7" for the caller's next round.
  Values values{};
  for (double& v : values) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
      v = readNumber(text);
      text.clear();
    } else {
      v = readNumber(std::string_view(text).substr(0, comma));
      text.erase(0, comma + 1);
    }
  }
  return values;
}

// Tested before any rounding to a whole number: NaN and infinities have none, and below 1e12 the
// result fits easily in 64 bits.
bool finiteAndSmall(double value) { return std::isfinite(value) && std::fabs(value) < 1e12; }

// True when the value rounds into [low, high].
bool roundsWithin(double value, std::int64_t low, std::int64_t high) {
  // The range is judged after rounding, so 255.4 still passes as the byte 255, while 255.5 goes to
  // the even 256 and fails.
  if (!finiteAndSmall(value)) return false;
  const std::int64_t whole = roundHalfEven(value);
  return whole >= low && whole <= high;
}

std::string valueText(double value) {
  return finiteAndSmall(value) ? std::to_string(roundHalfEven(value)) : _("yli 16 bitin");
}

// Empty when the three numbers of line 1 can be used.
std::string checkNumbers(const PrinterSetup& s, int line) {
  // The 16-bit test comes first, so a margin of -40000 is reported as too large. Whatever fails
  // the second loop can then only be negative, as its message says.
  for (double v : {s.pageLength, s.leftMargin, s.lineLength})
    if (!roundsWithin(v, -32768, 32767))
      return fill(_("kuplo.prn, rivi %s: luku %s on liian suuri; oletukset käytössä"),
                  {std::to_string(line), valueText(v)});
  for (double v : {s.leftMargin, s.lineLength})
    if (!roundsWithin(v, 0, 32767))
      return fill(_("kuplo.prn, rivi %s: negatiivinen reunus tai rivin pituus; oletukset käytössä"),
                  {std::to_string(line)});
  return {};
}

// The bytes of a sequence line, trailing spaces dropped; `problem` set when a value is no byte.
std::string sequenceOf(const Values& values, int line, std::string& problem) {
  std::string bytes;
  for (double v : values) {
    if (!roundsWithin(v, 0, 255)) {
      problem = fill(_("kuplo.prn, rivi %s: tavu %s ei ole välillä 0-255; oletukset käytössä"),
                     {std::to_string(line), valueText(v)});
      return {};
    }
    // The value has passed the test on its rounded form, so the same rounding gives 0-255 here.
    bytes += static_cast<char>(roundHalfEven(v));
  }
  // Code 32 fills up a short sequence: "27,69,32,32,32" leaves two bytes.
  return withoutTrailingBlanks(bytes);
}

}  // namespace

PrinterSetup readPrinterSetup(Files& files) {
  std::string problem;
  return readPrinterSetup(files, problem);
}

PrinterSetup readPrinterSetup(Files& files, std::string& problem) {
  // Cleared first, so a missing file gives the defaults with no problem told.
  problem.clear();
  const auto name = files.findFile("KUPLO.PRN");
  if (!name) return {};  // the defaults
  std::vector<std::string> lines;
  if (const FileReading reading = readAllLines(files, *name, lines); reading != FileReading::Read) {
    problem = reading == FileReading::TooLarge ? _("kuplo.prn: yli 1 MiB, ei lueta; oletukset käytössä")
                                               : _("kuplo.prn: tiedostoa ei voi lukea; oletukset käytössä");
    return {};  // the defaults
  }
  const std::size_t markLine = takeUtf8Marks(lines);
  // A byte-order mark is a reason too, even though it has been taken out of the lines by now: such
  // a file is not used at all.
  if (const std::string why = foreignText(lines, markLine); !why.empty()) {
    problem = fill(_("kuplo.prn: %s, oletukset käytössä"), {why});
    return {};  // the defaults
  }

  PrinterSetup setup;
  const std::array<std::string*, 4> sequences = {&setup.headingStart, &setup.headingEnd, &setup.titleStart,
                                                 &setup.titleEnd};
  std::string text;
  int sourceLine = 1;  // the file line the text came from, for messages
  for (int line = 1; line <= 5; ++line) {
    if (static_cast<std::size_t>(line) <= lines.size()) {
      text = lines[static_cast<std::size_t>(line - 1)];
      sourceLine = line;
    }
    const Values values = splitValues(text);
    if (line == 1) {
      setup.pageLength = values[0];
      setup.leftMargin = values[1];
      setup.lineLength = values[2];
      // Runs before checkNumbers, so "66,90,80" becomes 72, 5, 80 without a message. Written as a
      // negation so that a NaN, which compares false, lands here as well.
      if (!(setup.leftMargin < setup.lineLength)) {
        setup.pageLength = 72;
        setup.leftMargin = 5;
        setup.lineLength = 80;
      }
      problem = checkNumbers(setup, sourceLine);
    } else {
      *sequences[line - 2] = sequenceOf(values, sourceLine, problem);
    }
    // The first problem ends the reading. A fresh set-up is returned, so nothing already stored
    // from the file mixes with the defaults.
    if (!problem.empty()) return {};  // the defaults
  }
  return setup;
}

}  // namespace kuplo
