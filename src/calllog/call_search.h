// The rule that finds the calls of the usage log, written once for the
// reading in one go and the reading in ranges. From the current line on, a
// line that holds "Connected" opens a call; the line after it holds the
// dialled number; the first line from the number line on that holds "Elap"
// or "Exit" ends the call. Each reader says through its `Calls` what a step
// means to it:
//   opens(log)       the current line opens a call (not the last line)
//   dials(log)       the current line is its number line; false stops the search
//   ends(log)        the current line ends the call
//   runsOut(log)     the lines ran out first: the current line is the last one
//   opensLast(log)   the last line opens a call, whose number line is not there
#pragma once

#include <string_view>

#include "calllog/log_scanner.h"

namespace kuplo {

inline bool holdsWord(std::string_view line, std::string_view word) {
  return line.find(word) != std::string_view::npos;
}
inline bool isEndLine(std::string_view line) { return holdsWord(line, "Elap") || holdsWord(line, "Exit"); }

// The search looks at the current line first, so that a line that ends one
// call may open the next.
template <class Calls>
void searchCalls(LogScanner& log, Calls& calls) {
  for (;;) {
    // Short of the last line, the line it stops at holds the word.
    log.advanceToLineWith("Connected");
    if (log.atEnd()) {
      if (holdsWord(log.current(), "Connected")) calls.opensLast(log);
      return;
    }
    calls.opens(log);
    log.nextLine();
    if (!calls.dials(log)) return;
    log.advanceToLineWith("Elap", "Exit");
    if (log.atEnd() && !isEndLine(log.current())) return calls.runsOut(log);
    calls.ends(log);
  }
}

}  // namespace kuplo
