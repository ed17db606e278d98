// A range's reading: first its first end line, then the usual call search
// from its first line, counting calls into totals of its own.
#include "calllog/log_ranges.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "calllog/call_search.h"
#include "calllog/line_copy.h"
#include "calllog/log_fields.h"
#include "calllog/log_scanner.h"

namespace kuplo {
namespace {

// A range of the file as a stream, read on the calling thread: first the
// bytes of its first block already read (`head`), then the rest of it.
class RangeReader final : public ByteReader {
 public:
  RangeReader(PositionalReader& file, std::int64_t from, std::int64_t to, const std::atomic<bool>& stop,
              std::string_view head = {})
      : file_(file), at_(from + static_cast<std::int64_t>(head.size())), to_(to), stop_(stop), head_(head) {}
  std::size_t read(char* into, std::size_t max) override {
    if (stop_.load(std::memory_order_relaxed)) return 0;
    if (!head_.empty()) {
      const std::size_t n = std::min(max, head_.size());
      std::memcpy(into, head_.data(), n);
      head_.remove_prefix(n);
      return n;
    }
    if (at_ >= to_) return 0;
    const std::size_t n = file_.readAt(at_, into, std::min<std::size_t>(max, static_cast<std::size_t>(to_ - at_)));
    at_ += static_cast<std::int64_t>(n);
    return n;
  }
  bool ok() const override { return file_.ok(); }

 private:
  PositionalReader& file_;
  std::int64_t at_, to_;
  const std::atomic<bool>& stop_;
  std::string_view head_;
};

// Most ranges begin inside a call, whose end is a few lines on: the search
// for it reads the range's first block, which the call search then reads
// from memory, so that each byte is read from the file once.
constexpr std::size_t kEndSearchBlock = 1 << 14;
// One block a thread: a range is read on the thread that scans it.
constexpr std::size_t kRangeBlock = 1 << 16;

void findFirstEnd(const RangeContext& ctx, RangeWorkspace& work, std::int64_t from, std::int64_t to,
                  std::string_view head, RangeResult& out, const std::function<void()>& afterBlock) {
  RangeReader reader(ctx.file, from, to, ctx.stop, head);
  LogScanner log(reader, afterBlock, kEndSearchBlock, false, &work.endSearch);
  if (log.atEnd()) return;
  log.nextLine();
  out.firstLine.assign(log.current());
  log.advanceToLineWith("Elap", "Exit");
  if (!isEndLine(log.current())) return;
  out.hasEnd = true;
  out.endOffset = log.currentOffset();
  out.endSeconds = lineSeconds(log.current());
  out.endLine.assign(log.current());
}

// The steps of the call search (call_search.h) as a range takes them.
class RangeCalls {
 public:
  RangeCalls(const RangeContext& ctx, const RangeWorkspace& work, std::int64_t from, RangeResult& out)
      : ctx_(ctx), work_(work), from_(from), out_(out) {}

  void opens(const LogScanner& log) {
    readCallStart(log.current(), ctx_.st.today, call_);
    connectAt_ = from_ + log.currentOffset();
    head_ = first_ && out_.hasEnd && log.currentOffset() < out_.endOffset;
    first_ = false;
  }
  bool dials(const LogScanner& log) {
    box_ = ctx_.index.findWithSlack(dialledNumberWithSlack(log.current()));
    if (out_.recorder) number_.assign(dialledNumberWithSlack(log.current()));
    if (box_ != 0) return true;
    UnknownCall unknown{from_ + log.currentOffset(), call_, std::string(log.previous()), std::string(log.current()),
                        connectAt_};
    if (head_) {
      out_.unknownHead = std::move(unknown);  // settled against the ranges before
    } else if (ctx_.answersChangeTables) {
      out_.unknown = std::move(unknown);  // the answer may change what the rest of the range means
      return false;
    } else {
      out_.leftOut.push_back(std::move(unknown));
    }
    return true;
  }
  void ends(const LogScanner& log) {
    const std::int64_t end = lineSeconds(log.current());
    if (head_) {
      if (box_ != 0) out_.head = HeldCall{price(end), call_, std::string(number_.view()), end, connectAt_};
      return;
    }
    out_.anyEnd = true;
    lastEndLine_.assign(log.current());
    if (box_ == 0) return;
    const CountedCall counted = price(end);
    out_.totals.add(counted);
    if (out_.recorder)
      out_.recorder->counted(
          {box_, call_.dateText(), number_.view(), call_.seconds, end, counted.duration, counted.cost, connectAt_});
  }
  void runsOut(const LogScanner&) {
    out_.atEnd = {OpenCall::Kind::open, call_, {}, box_, std::string(number_.view()), connectAt_};
  }
  void opensLast(const LogScanner& log) {
    out_.atEnd = {
        OpenCall::Kind::needsNumber, callStart(log.current(), ctx_.st.today), std::string(log.current()), 0, {},
        from_ + log.currentOffset()};
  }
  // The search is over: what is kept of its last call's end line goes out.
  void finish() {
    if (out_.anyEnd) out_.lastEndLine.assign(lastEndLine_.view());
  }

 private:
  CountedCall price(std::int64_t end) {
    return priceOf(ctx_.st, memory_, work_.tariffs, box_, work_.spans[static_cast<std::size_t>(box_)], call_, end);
  }

  const RangeContext& ctx_;
  const RangeWorkspace& work_;
  const std::int64_t from_;
  RangeResult& out_;
  DayTypeMemory memory_;
  bool first_ = true, head_ = false;
  CallStart call_;
  std::int64_t connectAt_ = 0;
  int box_ = 0;
  LineCopy number_, lastEndLine_;
};

}  // namespace

RangeWorkspace::RangeWorkspace(const State& st) : tariffs(st.tariffs) { takeBoxes(st); }

void RangeWorkspace::takeBoxes(const State& st) {
  spans.resize(st.boxes.size());
  for (std::size_t i = 0; i < st.boxes.size(); ++i) spans[i] = {st.boxes[i].firstTariff, st.boxes[i].lastTariff};
}

void readRange(const RangeContext& ctx, RangeWorkspace& work, std::int64_t from, std::int64_t to, RangeResult& out,
               const std::function<void()>& afterBlock) {
  out.from = from;
  // The range's first block, read once for both searches.
  const std::size_t headSize = std::min(kEndSearchBlock, static_cast<std::size_t>(to - from));
  if (work.head.size() < headSize) work.head.resize(kEndSearchBlock);
  const std::size_t got =
      ctx.stop.load(std::memory_order_relaxed) ? 0 : ctx.file.readAt(from, work.head.data(), headSize);
  const std::string_view head(work.head.data(), got);
  findFirstEnd(ctx, work, from, to, head, out, afterBlock);
  RangeReader reader(ctx.file, from, to, ctx.stop, head);
  // A small range needs no more than its size of buffer.
  const auto block = std::clamp(static_cast<std::size_t>(to - from), kEndSearchBlock, kRangeBlock);
  LogScanner log(reader, afterBlock, block, false, &work.calls);
  if (log.atEnd()) return;
  log.nextLine();
  RangeCalls calls(ctx, work, from, out);
  searchCalls(log, calls);
  calls.finish();
}

bool readFirstLine(PositionalReader& file, std::string& line, std::int64_t& next) {
  const std::atomic<bool> never{false};
  RangeReader reader(file, 0, file.size(), never);
  LogScanner log(reader, {}, kEndSearchBlock, false);
  if (log.atEnd()) return false;
  log.nextLine();
  line.assign(log.current());
  next = log.nextOffset();
  return true;
}

std::string lastLineOf(PositionalReader& file) {
  std::int64_t end = file.size();
  std::array<char, 1> last{};
  if (end > 0 && file.readAt(end - 1, last.data(), 1) == 1 && last[0] == '\n') --end;  // the last line's own end
  const std::int64_t contentEnd = end;
  std::array<char, 4096> window;
  std::int64_t start = 0;
  while (end > 0) {
    const std::int64_t at = std::max<std::int64_t>(0, end - static_cast<std::int64_t>(window.size()));
    const std::size_t got = file.readAt(at, window.data(), static_cast<std::size_t>(end - at));
    if (got == 0) break;
    const auto from = window.begin(), to = window.begin() + static_cast<std::ptrdiff_t>(got);
    const auto nl = std::find(std::make_reverse_iterator(to), std::make_reverse_iterator(from), '\n');
    if (nl != std::make_reverse_iterator(from)) {
      start = at + (nl.base() - from);
      break;
    }
    end = at;
  }
  // Kept as the scanner keeps it: a CR before the line end is not content.
  const std::int64_t whole = contentEnd - start;
  std::string line(std::min<std::size_t>(static_cast<std::size_t>(whole), LogScanner::kLineCap + 1), '\0');
  line.resize(file.readAt(start, line.data(), line.size()));
  if (line.size() == static_cast<std::size_t>(whole) && contentEnd < file.size() && !line.empty() &&
      line.back() == '\r')
    line.pop_back();
  if (line.size() > LogScanner::kLineCap) line.resize(LogScanner::kLineCap);
  return line;
}

std::vector<std::int64_t> rangeStarts(PositionalReader& file, std::int64_t from, std::int64_t to, int n) {
  std::vector<std::int64_t> starts{from};
  std::array<char, 4096> window;
  for (int k = 1; k < n; ++k) {
    // The first line start at or after the k-th point: just past a line feed.
    std::int64_t at = from + (to - from) * k / n - 1;
    if (at < starts.back()) continue;
    std::int64_t start = to;
    while (at < to) {
      const std::size_t got =
          file.readAt(at, window.data(), std::min<std::size_t>(window.size(), static_cast<std::size_t>(to - at)));
      if (got == 0) break;
      const auto nl = std::find(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(got), '\n');
      if (nl != window.begin() + static_cast<std::ptrdiff_t>(got)) {
        start = at + (nl - window.begin()) + 1;
        break;
      }
      at += static_cast<std::int64_t>(got);
    }
    if (start >= to) break;
    if (start > starts.back()) starts.push_back(start);
  }
  return starts;
}

}  // namespace kuplo
