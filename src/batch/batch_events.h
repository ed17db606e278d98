// The events of a run without the screen: every word about a file on
// standard error as one line, a call to a number that no box holds left out
// of every total, and the counted calls kept as the answer needs them, the
// call table's rows written as they come.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_calls.h"
#include "batch/table_stream.h"
#include "frame/run_events.h"
#include "platform/platform.h"

namespace kuplo {

struct LeftOutCall {
  std::string number;  // as dialled, trailing blanks removed
  std::int64_t numberOffset = 0;
};

class BatchEvents final : public RunEvents {
 public:
  // With `keeping.rows`, the call table is written to standard output as its rows come.
  BatchEvents(Process& output, CallKeeping keeping);

  void reading(std::string_view) override {}
  void readingLog() override {}
  void progress(std::int64_t) override {}
  bool progressDue() override { return false; }
  void busy() override {}
  void told(Weight weight, std::string_view message) override;
  void ending() override {}
  int unknownNumber(State& st, const UnknownNumber& call) override;
  bool answersChangeTables() const override { return false; }
  std::unique_ptr<CallRecorder> recorder(const State& st) const override;
  bool keepsCallRows() const override { return keeping_.rows; }
  void recorded(std::unique_ptr<CallRecorder> record) override;

  // What the records apply and add up besides: set before the log is read.
  // `reportSums`: a state whose records take the reports' sums of the
  // selected calls, when `sinks.reports`.
  void answer(const CallSinks& sinks, State* reportSums) {
    sinks_ = sinks;
    reportSums_ = reportSums;
    if (sinks_.keys) totals_.emplace(*sinks_.keys);
  }
  const std::optional<KeyedTotals>& totals() const { return totals_; }
  // The selected calls in log order, when they are kept as CallRows (with
  // --top, only those that can still be among the first), and the sums of all.
  std::vector<CallRow>& calls() { return calls_; }
  const TotalSums& callSums() const { return callSums_; }

  // The calls left out, in log order.
  const std::vector<LeftOutCall>& leftOut() const { return leftOut_; }
  const MonthRows& months() const { return months_; }
  const std::vector<DatelessCall>& dateless() const { return dateless_; }
  // The call table, when it is kept: finished once the log is read whole,
  // abandoned when it is not.
  TableStream* callTable() { return table_ ? &*table_ : nullptr; }

 private:
  Process& output_;
  CallKeeping keeping_;
  std::vector<LeftOutCall> leftOut_;
  MonthRows months_;
  std::vector<DatelessCall> dateless_;
  std::optional<TableStream> table_;
  CallSinks sinks_;
  State* reportSums_ = nullptr;
  std::optional<KeyedTotals> totals_;
  std::vector<CallRow> calls_;
  TotalSums callSums_;
  // Shared by the records of the threads that read: the rows' pieces, and
  // the boxes' texts, made by the first record once the box file is read.
  mutable RowPieces pieces_;
  mutable std::once_flag rowsMade_;
  mutable std::optional<CallRows> rows_;
};

// On standard error, in log order: "TELIX.USE rivi 1234: tuntematon numero
// 734 5555" for each call left out (the line is the one that holds the
// number) and, with `dates`, "TELIX.USE rivi 1232: päivämäärä 94-1a-12 ei
// kelpaa" for each call that has no calendar date (its connect line).
void tellCallTrouble(State& st, const BatchEvents& events, bool dates);

}  // namespace kuplo
