// The events of a run without the screen: every word about a file on
// standard error as one line, and a call to a number that no box holds left
// out of every total. The calls kept are in batch/kept_calls.h.
#pragma once

#include <string>
#include <vector>

#include "batch/kept_calls.h"
#include "frame/run_events.h"
#include "platform/platform.h"

namespace kuplo {

struct LeftOutCall {
  std::string number;  // as dialled, trailing blanks removed
  std::int64_t numberOffset = 0;
};

class BatchEvents final : public RunEvents {
 public:
  explicit BatchEvents(Process& output) : output_(output) {}

  void reading(std::string_view) override {}
  void readingLog() override {}
  void progress(std::int64_t) override {}
  bool progressDue() override { return false; }
  void busy() override {}
  void told(Weight weight, std::string_view message) override;
  void ending() override {}
  int unknownNumber(const UnknownNumber& call) override;
  bool answersChangeTables() const override { return false; }

  // The calls left out, in log order.
  const std::vector<LeftOutCall>& leftOut() const { return leftOut_; }

 private:
  Process& output_;
  std::vector<LeftOutCall> leftOut_;
};

// On standard error, in log order: "TELIX.USE rivi 1234: tuntematon numero
// 734 5555" for each call left out (the line is the one that holds the
// number) and, with `dates`, "TELIX.USE rivi 1232: päivämäärä 94-1a-12 ei
// kelpaa" for each call that has no calendar date (its connect line).
void tellCallTrouble(State& st, const BatchEvents& events, const KeptCalls& kept, bool dates);

}  // namespace kuplo
