// One range of the usage log read on its own, as if it began outside a call,
// with what settling it against the ranges before it needs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calllog/call_totals.h"
#include "calllog/log_scanner.h"
#include "calllog/number_index.h"
#include "calllog/pricing.h"
#include "platform/platform.h"

namespace kuplo {

// A call whose number no box knows, as the dialog needs it.
struct UnknownCall {
  std::int64_t numberOffset = 0;  // where reading goes on after the dialog
  CallStart call;
  std::string connectLine, numberLine;
  std::int64_t connectOffset = 0;
};

// Where a range leaves the call search.
struct OpenCall {
  enum class Kind { none, needsNumber, open } kind = Kind::none;
  CallStart call;
  std::string connectLine;  // needsNumber: the number line starts the next range
  int box = 0;              // open
  std::string number;       // open: as dialled
  std::int64_t connectOffset = 0;
};

// A call priced on a range's thread and counted when the range is settled.
struct HeldCall {
  CountedCall counted;
  CallStart call;
  std::string number;
  std::int64_t end = 0, connectOffset = 0;
};

struct RangeResult {
  std::int64_t from = 0;
  std::string firstLine;
  // The first end line from the range's first line on: there a call open at
  // the range's start ends, and the two ways of reading the range meet again.
  bool hasEnd = false;
  std::int64_t endOffset = 0, endSeconds = 0;
  std::string endLine;
  // The first call when it began before that end line (and so ends there):
  // real only when the range begins outside a call.
  std::optional<HeldCall> head;
  std::optional<UnknownCall> unknownHead;
  // The calls after it, the end line of the last of them, and the calls
  // left out for their numbers (when the answers change no table) or the
  // first such call, where the range's reading stopped (when they may).
  LogTotals totals;
  bool anyEnd = false;
  std::string lastEndLine;
  std::vector<UnknownCall> leftOut;
  std::optional<UnknownCall> unknown;
  OpenCall atEnd;
  // What the run keeps of the calls after the head.
  std::unique_ptr<CallRecorder> recorder;
};

// What every range's reading shares; read only while the ranges are read.
struct RangeContext {
  const State& st;
  PositionalReader& file;
  const NumberIndex& index;
  const std::atomic<bool>& stop;  // set: every read ends at once
  bool answersChangeTables;       // the run's events say so
};

// What one thread keeps from range to range: its scanners' buffers, the
// range's first block, and its own copy of the tariff rows and of each box's
// span of them, on cache lines of its own, apart from the totals the
// settling thread writes meanwhile.
struct alignas(64) RangeWorkspace {
  explicit RangeWorkspace(const State& st);
  // The boxes as the table now has them (a dialog may have added one).
  void takeBoxes(const State& st);
  QuickTariffs tariffs;
  std::vector<TariffSpan> spans;  // by box number
  ScanBuffers endSearch, calls;
  std::vector<char> head;
};

// `afterBlock` runs after every block read (the busy poll, on the run's own thread).
void readRange(const RangeContext& ctx, RangeWorkspace& work, std::int64_t from, std::int64_t to, RangeResult& out,
               const std::function<void()>& afterBlock);

// The file's first line, and where the next one starts; false for an empty file.
bool readFirstLine(PositionalReader& file, std::string& line, std::int64_t& next);

// The file's last line, as reading in one go takes it to end a call still open.
std::string lastLineOf(PositionalReader& file);

// Range starts: `from`, then line starts near every n-th of the bytes up to `to`.
std::vector<std::int64_t> rangeStarts(PositionalReader& file, std::int64_t from, std::int64_t to, int n);

}  // namespace kuplo
