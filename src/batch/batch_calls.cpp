// The calls of a batch run, and the lines of those to tell of.
#include "batch/batch_calls.h"

#include <algorithm>

#include "calendar/day_type.h"
#include "calllog/call_totals.h"
#include "calllog/log_fields.h"
#include "calllog/log_scanner.h"
#include "files/file_access.h"
#include "platform/ascii_text.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

// Line numbers of the calls, found again in order: a call's connect line
// followed by its number line, both cut as the reading cut them.
std::vector<std::size_t> lineNumbersOf(State& st, const std::vector<UnknownCall>& unknown) {
  std::vector<std::size_t> numbers(unknown.size(), 0);
  if (unknown.empty()) return numbers;
  auto file = st.platform.openBytes(st.logFileOnDisk);
  if (!file) return numbers;
  LogScanner log(*file, {});
  std::size_t at = 0, found = 0;
  while (found < unknown.size() && !log.atEnd()) {
    log.nextLine();
    ++at;
    if (at > 1 && log.previous() == unknown[found].connectLine && log.current() == unknown[found].numberLine)
      numbers[found++] = at;
  }
  return numbers;
}

// The line numbers of the lines that begin at `offsets` (in increasing order); 0 where the log ended first.
std::vector<std::size_t> lineNumbersAt(State& st, const std::vector<DatelessCall>& calls) {
  std::vector<std::size_t> numbers(calls.size(), 0);
  if (calls.empty()) return numbers;
  auto file = st.platform.openBytes(st.logFileOnDisk);
  if (!file) return numbers;
  std::vector<char> block(1 << 16);
  std::int64_t read = 0;
  std::size_t lineFeeds = 0, next = 0;
  while (next < calls.size()) {
    const std::size_t n = file->read(block.data(), block.size());
    for (std::size_t i = 0; i <= n && next < calls.size(); ++i) {
      while (next < calls.size() && calls[next].connectOffset == read + static_cast<std::int64_t>(i))
        numbers[next++] = lineFeeds + 1;
      if (i < n && block[i] == '\n') ++lineFeeds;
    }
    if (n == 0) break;
    read += static_cast<std::int64_t>(n);
  }
  return numbers;
}

struct Told {
  std::size_t line;
  std::string message;
};

std::string placeOf(const State& st, std::size_t line) {
  return line ? lineLabel(st.logFileName, line) : st.logFileName + ": ";
}

std::string unknownNumberMessage(const State& st, std::size_t line, std::string_view numberLine) {
  return placeOf(st, line) + "tuntematon numero " + withoutTrailingBlanks(dialledNumber(numberLine));
}

std::string datelessCallMessage(const State& st, std::size_t line, const std::string& date) {
  return placeOf(st, line) + "päivämäärä "_cp437 + date + " ei kelpaa";
}

}  // namespace

int BatchCalls::unknownNumber(std::string_view connectLine, std::string_view numberLine) {
  unknown_.push_back({std::string(connectLine), std::string(numberLine)});
  return 0;
}

MonthRow& BatchCalls::rowOf(const std::optional<CalendarMonth>& month) {
  if (!month) return noMonth_;
  const int year = (month->year - 1992) % 100;
  int& row = rowOf_[static_cast<std::size_t>(year * 12 + month->month - 1)];
  if (row < 0) {
    row = static_cast<int>(months_.size());
    months_.push_back({month});
  }
  return months_[static_cast<std::size_t>(row)];
}

void BatchCalls::callCounted(const ObservedCall& call) {
  MonthRow& month = rowOf(calendarMonthOf(call.date));
  addToSum(month.calls, 1);
  addToSum(month.seconds, call.seconds);
  addToSum(month.cost, call.cost);
  if (!isCalendarDate(call.date)) dateless_.push_back({std::string(call.date), call.connectOffset});
  if (!keepCalls_) return;
  calls_.push_back({call.box, std::string(call.date), withoutTrailingBlanks(call.number), call.start, call.end,
                    call.seconds, call.cost, dayType(st_, call.date)});
}

std::vector<MonthRow> BatchCalls::months() const {
  std::vector<MonthRow> rows = months_;
  if (noMonth_.calls > 0) rows.push_back(noMonth_);
  return rows;
}

void tellCallTrouble(State& st, const BatchCalls& calls, bool dates) {
  std::vector<Told> told;
  const std::vector<std::size_t> unknownLines = lineNumbersOf(st, calls.unknown());
  for (std::size_t i = 0; i < calls.unknown().size(); ++i)
    told.push_back({unknownLines[i], unknownNumberMessage(st, unknownLines[i], calls.unknown()[i].numberLine)});
  if (dates) {
    const std::vector<std::size_t> datelessLines = lineNumbersAt(st, calls.dateless());
    for (std::size_t i = 0; i < calls.dateless().size(); ++i)
      told.push_back({datelessLines[i], datelessCallMessage(st, datelessLines[i], calls.dateless()[i].date)});
  }
  std::stable_sort(told.begin(), told.end(), [](const Told& a, const Told& b) { return a.line < b.line; });
  for (const Told& t : told) st.platform.writeStderr(t.message + "\n");
}

}  // namespace kuplo
