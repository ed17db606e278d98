// What a batch run keeps of the log's calls: each counted call for the call
// table, the totals of each calendar month, and the calls to tell of on
// standard error with their lines in the log: those to a number that no box
// holds, and those dated with no calendar date.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/log_dates.h"
#include "calllog/call_observer.h"

namespace kuplo {

struct State;

struct CallRow {
  int box = 0;
  std::string date;    // YY-MM-DD
  std::string number;  // as dialled
  std::int64_t start = 0, end = 0, seconds = 0, cost = 0;
  int dayType = 0;
};

struct UnknownCall {
  std::string connectLine, numberLine;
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

class BatchCalls final : public CallObserver {
 public:
  BatchCalls(State& st, bool keepCalls) : st_(st), keepCalls_(keepCalls) { rowOf_.fill(-1); }

  int unknownNumber(std::string_view connectLine, std::string_view numberLine) override;
  void callCounted(const ObservedCall& call) override;

  const std::vector<CallRow>& calls() const { return calls_; }
  const std::vector<UnknownCall>& unknown() const { return unknown_; }
  // Each calendar month in the order its first call stands in the log, then
  // the calls without a valid month, when there are any.
  std::vector<MonthRow> months() const;
  const std::vector<DatelessCall>& dateless() const { return dateless_; }

 private:
  MonthRow& rowOf(const std::optional<CalendarMonth>& month);

  State& st_;
  bool keepCalls_;
  std::vector<CallRow> calls_;
  std::vector<UnknownCall> unknown_;
  std::vector<MonthRow> months_;
  MonthRow noMonth_;
  std::array<int, std::size_t{100} * 12> rowOf_;  // the row of each month of the hundred years, -1 for none yet
  std::vector<DatelessCall> dateless_;
};

// On standard error, in log order: "TELIX.USE rivi 1234: tuntematon numero
// 734 5555" for each unknown call (the line is the one that holds the
// number) and, with `dates`, "TELIX.USE rivi 1232: päivämäärä 94-1a-12 ei
// kelpaa" for each call that has no calendar date (its connect line).
void tellCallTrouble(State& st, const BatchCalls& calls, bool dates);

}  // namespace kuplo
