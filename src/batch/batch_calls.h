// What a batch run keeps of the log's calls: each counted call for the call
// table, and each call to a number that no box holds, named on standard
// error with its line in the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

class BatchCalls final : public CallObserver {
 public:
  BatchCalls(State& st, bool keepCalls) : st_(st), keepCalls_(keepCalls) {}

  int unknownNumber(std::string_view connectLine, std::string_view numberLine) override;
  void callCounted(const ObservedCall& call) override;

  const std::vector<CallRow>& calls() const { return calls_; }
  const std::vector<UnknownCall>& unknown() const { return unknown_; }

 private:
  State& st_;
  bool keepCalls_;
  std::vector<CallRow> calls_;
  std::vector<UnknownCall> unknown_;
};

// "TELIX.USE rivi 1234: tuntematon numero 734 5555" for each unknown call, on
// standard error; the line is the one that holds the number.
void tellUnknownCalls(State& st, const std::vector<UnknownCall>& unknown);

}  // namespace kuplo
