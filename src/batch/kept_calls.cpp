// The calls kept in log order.
#include "batch/kept_calls.h"

#include <iterator>

#include "batch/answer_tables.h"
#include "batch/export_tables.h"
#include "frame/state.h"

namespace kuplo {

KeptCalls::KeptCalls(Process& output, CallKeeping keeping) : keeping_(keeping) {
  if (keeping_.rows) table_.emplace(output, callColumns(), keeping_.json);
}

// Must run before recorder(): the records get a pointer into rows_, which emplace would replace
// under them, and their own copy or view of the sinks set here.
void KeptCalls::answer(const Tables& tables, const CallSinks& sinks, State* reportSums) {
  sinks_ = sinks;
  reportSums_ = reportSums;
  if (sinks_.keys) totals_.emplace(*sinks_.keys);
  if (keeping_.rows) rows_.emplace(tables, keeping_.json);
}

std::unique_ptr<CallRecorder> KeptCalls::recorder(const State& st) {
  // Null when neither the keeping nor the sinks want anything of the single calls.
  if (!keeping_.months && !keeping_.rows && !sinks_.keys && !sinks_.calls && !sinks_.reports) return nullptr;
  return std::make_unique<CallsRecord>(*this, st, rows_ ? &*rows_ : nullptr, pieces_, sinks_, st.today);
}

void KeptCalls::take(CallsRecord& calls) {
  for (const MonthRow& m : calls.months().months()) months_.add(m.month, m.calls, m.seconds, m.cost);
  const MonthRow& none = calls.months().noMonth();
  // Calls without a month go in under nullopt, and only when there are some.
  if (none.calls > 0) months_.add(std::nullopt, none.calls, none.seconds, none.cost);
  dateless_.insert(dateless_.end(), calls.dateless().begin(), calls.dateless().end());
  if (totals_ && calls.totals()) totals_->merge(*calls.totals());
  if (reportSums_ && calls.reportSums()) calls.reportSums()->addTo(*reportSums_);
  callSums_.add(calls.callSums());
  // The record's calls are moved from and spent. With a top of 10, the cut below waits for 2 * 10
  // + 1024 = 1044 rows, so calls_ may hold more than the top between cuts and after the last take.
  calls_.insert(calls_.end(), std::make_move_iterator(calls.calls().begin()),
                std::make_move_iterator(calls.calls().end()));
  // Only the first rows are wanted: those of the calls so far and the next ones are the first of all.
  if (sinks_.top > 0 && calls_.size() >= 2 * static_cast<std::size_t>(sinks_.top) + 1024)
    sortCalls(calls_, sinks_.sort, sinks_.top);
  if (!table_) return;
  for (const std::string& rows : calls.rows()) table_->add(rows);
  // Only after the loop has read them: the pool is shared, and another record may fill these
  // pieces next.
  pieces_.giveBack(calls.rows());
}

}  // namespace kuplo
