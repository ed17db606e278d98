// Standard error for the words about files, and the calls kept in log order.
#include "batch/batch_events.h"

#include <algorithm>
#include <iterator>

#include "batch/answer_tables.h"
#include "batch/export_tables.h"
#include "calllog/log_fields.h"
#include "frame/state.h"
#include "platform/ascii_text.h"
#include "platform/translation.h"

namespace kuplo {

BatchEvents::BatchEvents(Process& output, CallKeeping keeping) : output_(output), keeping_(keeping) {
  if (keeping_.rows) table_.emplace(output_, callColumns(), keeping_.json);
}

// A message centred on the screen's row has blanks about it that a line of text has not.
void BatchEvents::told(Weight, std::string_view message) {
  const std::string line = withoutOuterBlanks(message);
  if (!line.empty()) output_.writeStderr("kuplo: " + line + "\n");
}

int BatchEvents::unknownNumber(State&, const UnknownNumber& call) {
  leftOut_.push_back({withoutTrailingBlanks(dialledNumber(call.numberLine)), call.numberOffset});
  return 0;
}

std::unique_ptr<CallRecorder> BatchEvents::recorder(const State& st) const {
  if (!keeping_.months && !keeping_.rows && !sinks_.keys && !sinks_.calls && !sinks_.reports) return nullptr;
  if (!keeping_.rows) return std::make_unique<CallsRecord>(st, nullptr, pieces_, sinks_, st.today);
  std::call_once(rowsMade_, [&] { rows_.emplace(st, keeping_.json); });
  return std::make_unique<CallsRecord>(st, &*rows_, pieces_, sinks_, st.today);
}

void BatchEvents::recorded(std::unique_ptr<CallRecorder> record) {
  auto& calls = static_cast<CallsRecord&>(*record);  // made by recorder() above
  for (const MonthRow& m : calls.months().months()) months_.add(m.month, m.calls, m.seconds, m.cost);
  const MonthRow& none = calls.months().noMonth();
  if (none.calls > 0) months_.add(std::nullopt, none.calls, none.seconds, none.cost);
  dateless_.insert(dateless_.end(), calls.dateless().begin(), calls.dateless().end());
  if (totals_ && calls.totals()) totals_->merge(*calls.totals());
  if (reportSums_ && calls.reportSums()) calls.reportSums()->addTo(*reportSums_);
  callSums_.add(calls.callSums());
  calls_.insert(calls_.end(), std::make_move_iterator(calls.calls().begin()),
                std::make_move_iterator(calls.calls().end()));
  // Only the first rows are wanted: those of the calls so far and the next ones are the first of all.
  if (sinks_.top > 0 && calls_.size() >= 2 * static_cast<std::size_t>(sinks_.top) + 1024)
    sortCalls(calls_, sinks_.sort, sinks_.top);
  if (!table_) return;
  for (const std::string& rows : calls.rows()) table_->add(rows);
  pieces_.giveBack(calls.rows());
}

namespace {

// The line numbers of the lines that begin at `offsets` (in increasing
// order); 0 where the log ended first.
std::vector<std::size_t> lineNumbersAt(State& st, const std::vector<std::int64_t>& offsets) {
  std::vector<std::size_t> numbers(offsets.size(), 0);
  if (offsets.empty()) return numbers;
  auto file = st.platform.openBytes(st.logFileOnDisk);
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

void tellCallTrouble(State& st, const BatchEvents& events, bool dates) {
  std::vector<Told> told;
  std::vector<std::int64_t> offsets;
  for (const LeftOutCall& call : events.leftOut()) offsets.push_back(call.numberOffset);
  std::vector<std::size_t> lines = lineNumbersAt(st, offsets);
  const LineSentence unknown{L_("%s rivi %s: tuntematon numero %s"), L_("%s: tuntematon numero %s")};
  for (std::size_t i = 0; i < lines.size(); ++i)
    told.push_back({lines[i], unknown.about(st, lines[i], events.leftOut()[i].number)});
  if (dates) {
    offsets.clear();
    for (const DatelessCall& call : events.dateless()) offsets.push_back(call.connectOffset);
    lines = lineNumbersAt(st, offsets);
    const LineSentence badDate{L_("%s rivi %s: päivämäärä %s ei kelpaa"), L_("%s: päivämäärä %s ei kelpaa")};
    for (std::size_t i = 0; i < lines.size(); ++i)
      told.push_back({lines[i], badDate.about(st, lines[i], events.dateless()[i].date)});
  }
  std::stable_sort(told.begin(), told.end(), [](const Told& a, const Told& b) { return a.line < b.line; });
  for (const Told& t : told) st.platform.writeStderr("kuplo: " + t.message + "\n");
}

}  // namespace kuplo
