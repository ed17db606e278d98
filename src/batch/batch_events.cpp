// Standard error for the words about files and the calls left out.
#include "batch/batch_events.h"

#include <algorithm>

#include "calllog/log_fields.h"
#include "frame/state.h"
#include "platform/ascii_text.h"
#include "platform/translation.h"

namespace kuplo {

// A message centred on the screen's row has blanks about it that a line of text has not.
void BatchEvents::told(Weight, std::string_view message) {
  const std::string line = withoutOuterBlanks(message);
  if (!line.empty()) output_.writeStderr("kuplo: " + line + "\n");
}

int BatchEvents::unknownNumber(const UnknownNumber& call) {
  leftOut_.push_back({withoutTrailingBlanks(dialledNumber(call.numberLine)), call.numberOffset});
  return 0;
}

namespace {

// The line numbers of the lines that begin at `offsets` (in increasing
// order); 0 where the log ended first.
std::vector<std::size_t> lineNumbersAt(State& st, const std::vector<std::int64_t>& offsets) {
  std::vector<std::size_t> numbers(offsets.size(), 0);
  if (offsets.empty()) return numbers;
  auto file = st.files.openBytes(st.logFileOnDisk);
  if (!file) return numbers;
  std::vector<char> block(1 << 16);
  std::int64_t read = 0;
  std::size_t lineFeeds = 0, next = 0;
  while (next < offsets.size()) {
    const std::size_t n = file->read(block.data(), block.size());
    for (std::size_t i = 0; i <= n && next < offsets.size(); ++i) {
      while (next < offsets.size() && offsets[next] == read + static_cast<std::int64_t>(i))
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

// A sentence about a line of the log, in two forms: naming the line, and
// naming only the log where the line is not known (0).
struct LineSentence {
  std::string atLine, inLog;
  std::string about(const State& st, std::size_t line, std::string_view value) const {
    if (line == 0) return fill(inLog, {st.logFileName, value});
    return fill(atLine, {st.logFileName, std::to_string(line), value});
  }
};

}  // namespace

void tellCallTrouble(State& st, const BatchEvents& events, const KeptCalls& kept, bool dates) {
  std::vector<Told> told;
  std::vector<std::int64_t> offsets;
  for (const LeftOutCall& call : events.leftOut()) offsets.push_back(call.numberOffset);
  std::vector<std::size_t> lines = lineNumbersAt(st, offsets);
  const LineSentence unknown{L_("%s rivi %s: tuntematon numero %s"), L_("%s: tuntematon numero %s")};
  for (std::size_t i = 0; i < lines.size(); ++i)
    told.push_back({lines[i], unknown.about(st, lines[i], events.leftOut()[i].number)});
  if (dates) {
    offsets.clear();
    for (const DatelessCall& call : kept.dateless()) offsets.push_back(call.connectOffset);
    lines = lineNumbersAt(st, offsets);
    const LineSentence badDate{L_("%s rivi %s: päivämäärä %s ei kelpaa"), L_("%s: päivämäärä %s ei kelpaa")};
    for (std::size_t i = 0; i < lines.size(); ++i)
      told.push_back({lines[i], badDate.about(st, lines[i], kept.dateless()[i].date)});
  }
  std::stable_sort(told.begin(), told.end(), [](const Told& a, const Told& b) { return a.line < b.line; });
  for (const Told& t : told) st.process.writeStderr("kuplo: " + t.message + "\n");
}

}  // namespace kuplo
