// The log read in passes: each pass splits what is left of the log into
// ranges read at once and settles them in log order, up to the first call
// whose number no box knows. There the dialog opens as it would in one
// reading, and the next pass starts from that call's number line with the
// box chosen, so that every later number is looked up in the table as the
// answers left it.
#include "calllog/parallel_log.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "calllog/log_fields.h"
#include "calllog/log_ranges.h"
#include "calllog/log_scanner.h"
#include "frame/numbers.h"
#include "platform/worker_threads.h"

namespace kuplo {
namespace {

constexpr int kMaxThreads = 64;

int rangesFor(State& st, std::int64_t bytes) {
  const std::int64_t worth = bytes / std::max<std::int64_t>(st.platform.bytesPerThread(), 1);
  return static_cast<int>(
      std::clamp<std::int64_t>(std::min<std::int64_t>(st.platform.processorCount(), worth), 1, kMaxThreads));
}

// Sets the stop flag when it goes: an ending while the ranges are read stops them.
struct StopOnLeaving {
  std::atomic<bool>& stop;
  ~StopOnLeaving() { stop.store(true); }
};

class RangedReading {
 public:
  RangedReading(State& st, PositionalReader& file) : st_(st), file_(file), tariffs_(st.tariffs) {}

  void run() {
    // The first line is never looked at for a call.
    std::int64_t from = 0;
    if (!readFirstLine(file_, st_.firstLogLine, from)) return;
    OpenCall carry;
    while (std::optional<UnknownCall> unknown = pass(from, carry)) {
      showProgress();
      const int box = st_.events.unknownNumber(st_, {unknown->connectLine, unknown->numberLine, unknown->numberOffset});
      carry = {OpenCall::Kind::open, unknown->call, {}, box};
      from = unknown->numberOffset;
    }
    showProgress();
  }

 private:
  // Reads from `from` to the end, or to the first unknown number, which it returns.
  std::optional<UnknownCall> pass(std::int64_t from, OpenCall& carry) {
    index_.rebuild(st_.boxes, st_.boxCount);
    const std::int64_t to = file_.size();
    std::vector<std::int64_t> starts = rangeStarts(file_, from, to, rangesFor(st_, to - from));
    if (from >= to) starts.clear();
    std::vector<RangeResult> results(starts.size());
    readRanges(starts, to, results);
    for (RangeResult& r : results)
      if (std::optional<UnknownCall> unknown = settle(r, carry)) return unknown;
    if (carry.kind == OpenCall::Kind::open && !results.empty()) {  // the log's last line ends the call
      const std::string last = lastLineOf(file_);
      count(carry.box, carry.call, lineSeconds(last), last);
    }
    return std::nullopt;
  }

  void readRanges(const std::vector<std::int64_t>& starts, std::int64_t to, std::vector<RangeResult>& results) {
    std::atomic<bool> stop{false};
    auto end = [&](std::size_t k) { return k + 1 < starts.size() ? starts[k + 1] : to; };
    if (starts.size() == 1) {  // on this thread, which then notices an ending as it reads
      const RangeContext ctx{st_, file_, index_, tariffs_, stop, [this] { st_.events.busy(); }};
      readRange(ctx, starts[0], to, results[0]);
      return;
    }
    const RangeContext ctx{st_, file_, index_, tariffs_, stop, {}};
    WorkerThreads workers(static_cast<int>(starts.size()), [&](int k) {
      const auto i = static_cast<std::size_t>(k);
      readRange(ctx, starts[i], end(i), results[i]);
    });
    const StopOnLeaving stopping{stop};
    while (!workers.waitAll(10)) st_.events.busy();
  }

  // Adds a range's calls to the state, given how the ranges before it left the call search.
  std::optional<UnknownCall> settle(const RangeResult& r, OpenCall& carry) {
    if (carry.kind == OpenCall::Kind::needsNumber) {
      carry.box = index_.find(dialledNumber(r.firstLine));
      if (carry.box == 0) return UnknownCall{r.from, carry.call, carry.connectLine, r.firstLine};
      carry.kind = OpenCall::Kind::open;
    }
    if (carry.kind == OpenCall::Kind::open) {
      if (!r.hasEnd) return std::nullopt;  // the call goes on through the whole range
      count(carry.box, carry.call, r.endSeconds, r.endLine);
    } else if (r.unknownHead) {
      return r.unknownHead;
    } else if (r.head) {
      countCall(st_, *r.head);
      st_.lastEndLine = r.endLine;
    }
    r.totals.addTo(st_);
    if (!r.totals.empty()) st_.lastEndLine = r.lastEndLine;
    if (r.unknown) return r.unknown;
    carry = r.atEnd;
    return std::nullopt;
  }

  void count(int box, const CallStart& call, std::int64_t endSeconds, const std::string& endLine) {
    countCall(st_, priceOf(st_, st_.dayTypeMemory, tariffs_, box, call, endSeconds));
    st_.lastEndLine = endLine;
  }

  // As reading in one go leaves it: the calls before the last one counted.
  void showProgress() {
    if (st_.lastBox == 0) return;
    st_.events.progress(st_.logCost - st_.lastCost);
  }

  State& st_;
  PositionalReader& file_;
  const QuickTariffs tariffs_;
  NumberIndex index_;
};

}  // namespace

bool readUsageLogInRanges(State& st, bool& readWhole) {
  if (st.optionO) return false;  // "newuse" is written in log order, at the disk's pace
  if (!st.events.answersChangeTables()) return false;
  if (st.platform.processorCount() < 2) return false;  // known without opening the log
  std::unique_ptr<PositionalReader> file = st.platform.openPositional(st.logFileOnDisk);
  if (!file || rangesFor(st, file->size()) < 2) return false;
  RangedReading(st, *file).run();
  readWhole = file->ok();
  return true;
}

}  // namespace kuplo
