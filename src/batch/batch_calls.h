// What a batch run keeps of the log's calls, a stretch of the log at a time:
// the rows of the call table, the totals of each calendar month, and the
// calls dated with no calendar date, to be told with their lines in the log.
// A stretch is recorded on the thread that reads it and handed on in log order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "batch/call_rows.h"
#include "batch/keyed_totals.h"
#include "batch/log_dates.h"
#include "batch/selection.h"
#include "calllog/call_totals.h"
#include "frame/day_type_memory.h"
#include "frame/run_events.h"
#include "frame/state.h"

namespace kuplo {

struct CallRow {
  int box = 0;
  std::string date;    // YY-MM-DD
  std::string number;  // as dialled
  std::int64_t start = 0, end = 0, seconds = 0, cost = 0;
  int dayType = 0;
};

// The counted calls of one calendar month, or of the calls whose date gives no month.
struct MonthRow {
  std::optional<CalendarMonth> month;  // none: the calls without a valid month
  std::int64_t calls = 0, seconds = 0, cost = 0;
};

struct DatelessCall {
  std::string date;  // as the connect line begins
  std::int64_t connectOffset = 0;
};

// Each calendar month in the order its first call stands in the log, then
// the calls without a valid month.
class MonthRows {
 public:
  MonthRows() { rowOf_.fill(-1); }
  void add(const std::optional<CalendarMonth>& month, std::int64_t calls, std::int64_t seconds, std::int64_t cost);
  // The month's row, made when it has none (until the next month's is made).
  MonthRow& rowFor(const std::optional<CalendarMonth>& month);
  static void add(MonthRow& row, std::int64_t calls, std::int64_t seconds, std::int64_t cost);
  // The months in order, then the calls without a valid month when there are any.
  std::vector<MonthRow> rows() const;
  // The calendar months alone, in order.
  const std::vector<MonthRow>& months() const { return months_; }
  const MonthRow& noMonth() const { return noMonth_; }

 private:
  std::vector<MonthRow> months_;
  MonthRow noMonth_;
  std::array<int, std::size_t{100} * 12> rowOf_;  // the row of each month of the hundred years, -1 for none yet
};

// The pieces of text that the call table's rows are written in, of about
// kPiece bytes each, handed round again once written: a piece freed on
// another thread than the one that made it would stay in that thread's
// memory, unused, and the threads' memory add up.
class RowPieces {
 public:
  static constexpr std::size_t kPiece = std::size_t{1} << 16;
  // An empty piece with room for kPiece bytes.
  std::string take();
  void giveBack(std::vector<std::string>& pieces);

 private:
  std::mutex mutex_;
  std::vector<std::string> spare_;
};

// What is kept of the calls besides their totals.
struct CallKeeping {
  bool months = false;  // their calendar months, and the calls dated with no calendar date
  bool rows = false;    // the call table's rows too, as CSV or JSON
  bool json = false;
};

// What the records apply and add up besides, set before the log is read.
struct CallSinks {
  const CallFilter* filter = nullptr;           // only the calls it passes
  const std::vector<TotalKey>* keys = nullptr;  // totals by these keys
  const Tables* compared = nullptr;             // the totals priced with this tariff too
  bool calls = false;                           // every call as a CallRow
  std::string sort;                             // their order and how many are wanted (0: all), as
  int top = 0;                                  // --sort and --top give them
  bool reports = false;                         // the sums of the reports' records (box, month, today)
};

class KeptCalls;

// One stretch's calls.
class CallsRecord final : public CallRecorder {
 public:
  // `rows`: how the call table's rows are written, when they are kept.
  // Settled, the record goes to `kept` (batch/kept_calls.h).
  CallsRecord(KeptCalls& kept, const Tables& tables, const CallRows* rows, RowPieces& pieces, const CallSinks& sinks,
              std::string_view today);

  void counted(const ObservedCall& call) override;
  void settle() override;

  const MonthRows& months() const { return months_; }
  const std::vector<DatelessCall>& dateless() const { return dateless_; }
  // The call table's rows in pieces: CSV records, or JSON objects each
  // after its separator.
  std::vector<std::string>& rows() { return rows_; }
  const std::optional<KeyedTotals>& totals() const { return totals_; }
  // The calls that can still be among the first (all of them without --top), and the sums of all.
  std::vector<CallRow>& calls() { return calls_; }
  const TotalSums& callSums() const { return callSums_; }
  const LogTotals* reportSums() const { return reportSums_.get(); }

 private:
  KeptCalls& kept_;
  const Tables& tables_;
  const CallRows* rowWriter_;
  RowPieces& pieces_;
  DayTypeMemory dayTypes_;
  MonthRows months_;
  std::vector<DatelessCall> dateless_;
  // The last call's date, its month and whether it is a day of the calendar.
  bool haveDate_ = false, calendarDate_ = false;
  std::string lastDate_;
  std::optional<CalendarMonth> month_;
  MonthRow* monthRow_ = nullptr;
  std::vector<std::string> rows_;
  CallSinks sinks_;
  std::string today_;
  DayTypeMemory comparedDayTypes_;
  std::optional<KeyedTotals> totals_;
  std::vector<CallRow> calls_;
  TotalSums callSums_;
  std::unique_ptr<LogTotals> reportSums_;
};

}  // namespace kuplo
