// The log read in passes: each pass splits what is left of the log into
// ranges, reads them on several threads a bounded few ranges ahead, and
// settles them in log order, up to the first call whose number no box knows
// when the answer may change the tables. There the dialog opens as it would
// in one reading, and the next pass starts from that call's number line with
// the box chosen, so that every later number is looked up in the table as
// the answers left it. When the answers change nothing (a run without the
// screen), such a call is told and left out, and the reading goes on.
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
#include "platform/ordered_jobs.h"

namespace kuplo {
namespace {

constexpr int kMaxThreads = 64;

int threadsFor(State& st, std::int64_t bytes) {
  const std::int64_t worth = bytes / std::max<std::int64_t>(st.knobs.bytesPerThread, 1);
  return static_cast<int>(std::clamp<std::int64_t>(std::min<std::int64_t>(st.knobs.processors, worth), 1, kMaxThreads));
}

// At least one range a thread, and none larger than the platform's range:
// what a range holds for its settling (an export's rows) stays small, and
// a range that holds only totals is large, so that hand-offs are few. As
// many for each thread: in the last round no thread waits for a range the
// others have not left for it.
int rangesFor(State& st, std::int64_t bytes, int threads, bool holdsRows) {
  const std::int64_t size = std::max<std::int64_t>(st.knobs.bytesPerRange(holdsRows), 1);
  const std::int64_t rounds = ((bytes + size - 1) / size + threads - 1) / threads;
  return static_cast<int>(std::clamp<std::int64_t>(rounds * threads, threads, std::int64_t{1} << 20));
}

// Ranges read ahead of the first one not yet settled: enough that a thread
// seldom waits for a slow range, few enough that memory stays bounded. Rows
// are held a range's worth at a time: of them, no more than about 16 MiB of
// the log is read ahead, however many processors there are.
constexpr std::int64_t kRowBytesAhead = std::int64_t{16} << 20;
int windowFor(State& st, int threads, bool holdsRows) {
  if (!holdsRows) return 2 * threads;
  const std::int64_t size = std::max<std::int64_t>(st.knobs.bytesPerRange(true), 1);
  return static_cast<int>(std::clamp<std::int64_t>(kRowBytesAhead / size, 2, threads + 2));
}

// Sets the stop flag when it goes: an ending while the ranges are read stops them.
struct StopOnLeaving {
  std::atomic<bool>& stop;
  ~StopOnLeaving() { stop.store(true); }
};

class RangedReading {
 public:
  RangedReading(State& st, PositionalReader& file)
      : st_(st),
        file_(file),
        tariffs_(st.tariffs),
        asks_(st.events.answersChangeTables()),
        holdsRows_(st.calls.keepsCallRows()) {}

  void run() {
    // The first line is never looked at for a call.
    std::int64_t from = 0;
    if (!readFirstLine(file_, st_.firstLogLine, from)) return;
    OpenCall carry;
    while (std::optional<UnknownCall> unknown = pass(from, carry)) {
      showProgress();
      const int box = st_.events.unknownNumber({unknown->connectLine, unknown->numberLine, unknown->numberOffset});
      carry = {OpenCall::Kind::open,  unknown->call, {}, box, std::string(dialledNumber(unknown->numberLine)),
               unknown->connectOffset};
      from = unknown->numberOffset;
    }
    showProgress();
  }

 private:
  // Reads from `from` to the end, or to the first unknown number whose
  // answer may change the tables, which it returns.
  std::optional<UnknownCall> pass(std::int64_t from, OpenCall& carry) {
    index_.rebuild(st_.boxes, st_.boxCount);
    const std::int64_t to = file_.size();
    const int threads = threadsFor(st_, to - from);
    std::vector<std::int64_t> starts;
    if (from < to) starts = rangeStarts(file_, from, to, rangesFor(st_, to - from, threads, holdsRows_));
    std::vector<std::unique_ptr<RangeResult>> results(starts.size());
    std::atomic<bool> stop{false};
    const RangeContext ctx{st_, file_, index_, stop, asks_};
    const std::function<void()> busy = [this] { st_.events.busy(); };
    // One workspace a thread and one for the caller, the last.
    while (workspaces_.size() < static_cast<std::size_t>(threads) + 1)
      workspaces_.push_back(std::make_unique<RangeWorkspace>(st_));
    for (const std::unique_ptr<RangeWorkspace>& w : workspaces_) w->takeBoxes(st_);
    OrderedJobs jobs(
        threads, static_cast<int>(starts.size()), windowFor(st_, threads, holdsRows_), [&](int k, int worker) {
          const auto i = static_cast<std::size_t>(k);
          const bool onCaller = worker == OrderedJobs::kCaller;
          RangeWorkspace& work =
              *workspaces_[onCaller ? static_cast<std::size_t>(threads) : static_cast<std::size_t>(worker)];
          auto result = std::make_unique<RangeResult>();
          result->recorder = st_.calls.recorder(st_);
          readRange(ctx, work, starts[i], i + 1 < starts.size() ? starts[i + 1] : to, *result,
                    onCaller ? busy : nullptr);
          results[i] = std::move(result);
        });
    const StopOnLeaving stopping{stop};
    for (std::size_t i = 0; i < starts.size(); ++i) {
      while (!jobs.collect(10)) st_.events.busy();
      const std::unique_ptr<RangeResult> result = std::move(results[i]);
      if (std::optional<UnknownCall> unknown = settle(*result, carry)) return unknown;
    }
    if (carry.kind == OpenCall::Kind::open && !starts.empty()) {  // the log's last line ends the call
      const std::string last = lastLineOf(file_);
      count(carry, lineSeconds(last), last);
    }
    return std::nullopt;
  }

  // Adds a range's calls to the state, given how the ranges before it left the call search.
  std::optional<UnknownCall> settle(RangeResult& r, OpenCall& carry) {
    if (carry.kind == OpenCall::Kind::needsNumber) {
      carry.number.assign(dialledNumber(r.firstLine));
      carry.box = index_.find(carry.number);
      if (carry.box == 0) {
        UnknownCall unknown{r.from, carry.call, carry.connectLine, r.firstLine, carry.connectOffset};
        if (asks_) return unknown;
        leaveOut(unknown);
      }
      carry.kind = OpenCall::Kind::open;
    }
    if (carry.kind == OpenCall::Kind::open) {
      if (!r.hasEnd) return std::nullopt;  // the call goes on through the whole range
      count(carry, r.endSeconds, r.endLine);
    } else if (r.unknownHead) {
      if (asks_) return r.unknownHead;
      leaveOut(*r.unknownHead);
      st_.lastEndLine = r.endLine;
    } else if (r.head) {
      count(*r.head);
      st_.lastEndLine = r.endLine;
    }
    r.totals.addTo(st_);
    if (r.anyEnd) st_.lastEndLine = r.lastEndLine;
    for (const UnknownCall& call : r.leftOut) leaveOut(call);
    if (r.recorder) settleRecord(std::move(r.recorder));
    if (r.unknown) return r.unknown;
    carry = r.atEnd;
    return std::nullopt;
  }

  // The answer is known: 0.
  void leaveOut(const UnknownCall& call) {
    st_.events.unknownNumber({call.connectLine, call.numberLine, call.numberOffset});
  }

  // A call open at a range's end, ended by a later range's first end line.
  void count(const OpenCall& call, std::int64_t endSeconds, const std::string& endLine) {
    st_.lastEndLine = endLine;
    if (call.box == 0) return;
    const CountedCall counted = priceOf(st_, st_.dayTypeMemory, tariffs_, call.box, call.call, endSeconds);
    count({counted, call.call, call.number, endSeconds, call.connectOffset});
  }

  void count(const HeldCall& call) {
    countCall(st_, call.counted);
    std::unique_ptr<CallRecorder> recorder = st_.calls.recorder(st_);
    if (!recorder) return;
    recorder->counted({call.counted.box, call.call.dateText(), call.number, call.call.seconds, call.end,
                       call.counted.duration, call.counted.cost, call.connectOffset});
    settleRecord(std::move(recorder));
  }

  // As reading in one go leaves it: the calls before the last one counted.
  void showProgress() {
    if (st_.lastBox == 0) return;
    st_.events.progress(st_.logCost - st_.lastCost);
  }

  State& st_;
  PositionalReader& file_;
  const QuickTariffs tariffs_;
  const bool asks_, holdsRows_;
  NumberIndex index_;
  std::vector<std::unique_ptr<RangeWorkspace>> workspaces_;
};

}  // namespace

bool readUsageLogInRanges(State& st, bool& readWhole) {
  if (st.optionO) return false;               // "newuse" is written in log order, at the disk's pace
  if (st.knobs.processors < 2) return false;  // known without opening the log
  std::unique_ptr<PositionalReader> file = st.files.openPositional(st.logFileOnDisk);
  if (!file || threadsFor(st, file->size()) < 2) return false;
  RangedReading(st, *file).run();
  readWhole = file->ok();
  return true;
}

}  // namespace kuplo
