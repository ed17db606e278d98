// What a run without the screen keeps of the counted calls, besides the
// totals: each stretch's record taken in log order, the call table's rows
// written as they come.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "batch/batch_calls.h"
#include "batch/table_stream.h"
#include "frame/run_events.h"
#include "platform/platform.h"

namespace kuplo {

class KeptCalls final : public CallSink {
 public:
  // With `keeping.rows`, the call table is written to standard output as its rows come.
  KeptCalls(Process& output, CallKeeping keeping);

  std::unique_ptr<CallRecorder> recorder(const State& st) override;
  bool keepsCallRows() const override { return keeping_.rows; }
  // A stretch's record, in log order.
  void take(CallsRecord& record);

  // What the records apply and add up besides: set once the box file is
  // read, before the log is. `reportSums`: a state whose records take the
  // reports' sums of the selected calls, when `sinks.reports`.
  void answer(const Tables& tables, const CallSinks& sinks, State* reportSums);
  const std::optional<KeyedTotals>& totals() const { return totals_; }
  // The selected calls in log order, when they are kept as CallRows (with
  // --top, only those that can still be among the first), and the sums of all.
  std::vector<CallRow>& calls() { return calls_; }
  const TotalSums& callSums() const { return callSums_; }

  const MonthRows& months() const { return months_; }
  const std::vector<DatelessCall>& dateless() const { return dateless_; }
  // The call table, when it is kept: finished once the log is read whole,
  // abandoned when it is not.
  TableStream* callTable() { return table_ ? &*table_ : nullptr; }

 private:
  CallKeeping keeping_;
  MonthRows months_;
  std::vector<DatelessCall> dateless_;
  std::optional<TableStream> table_;
  CallSinks sinks_;
  State* reportSums_ = nullptr;
  std::optional<KeyedTotals> totals_;
  std::vector<CallRow> calls_;
  TotalSums callSums_;
  // Shared by the records of the threads that read: the rows' pieces, and
  // the boxes' texts, made once the box file is read.
  RowPieces pieces_;
  std::optional<CallRows> rows_;
};

}  // namespace kuplo
