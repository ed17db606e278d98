// The calls of a batch run, and the lines of the unknown ones.
#include "batch/batch_calls.h"

#include "calendar/day_type.h"
#include "calllog/log_fields.h"
#include "calllog/log_scanner.h"
#include "files/file_access.h"
#include "platform/ascii_text.h"

namespace kuplo {
namespace {

// Line numbers of the calls, found again in order: a call's connect line
// followed by its number line, both cut as the reading cut them.
std::vector<std::size_t> lineNumbersOf(State& st, const std::vector<UnknownCall>& unknown) {
  std::vector<std::size_t> numbers(unknown.size(), 0);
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

}  // namespace

int BatchCalls::unknownNumber(std::string_view connectLine, std::string_view numberLine) {
  unknown_.push_back({std::string(connectLine), std::string(numberLine)});
  return 0;
}

void BatchCalls::callCounted(const ObservedCall& call) {
  if (!keepCalls_) return;
  calls_.push_back({call.box, std::string(call.date), withoutTrailingBlanks(call.number), call.start, call.end,
                    call.seconds, call.cost, dayType(st_, call.date)});
}

void tellUnknownCalls(State& st, const std::vector<UnknownCall>& unknown) {
  if (unknown.empty()) return;
  const std::vector<std::size_t> lines = lineNumbersOf(st, unknown);
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    const std::string place = lines[i] ? lineLabel(st.logFileName, lines[i]) : st.logFileName + ": ";
    st.platform.writeStderr(place + "tuntematon numero " + withoutTrailingBlanks(dialledNumber(unknown[i].numberLine)) +
                            "\n");
  }
}

}  // namespace kuplo
