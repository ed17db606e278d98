// The events of a run with the screen: what is read on row 22 with the cost
// so far, the words about files on row 23 with their beeps and pauses, F10
// noticed while busy, and the unknown-number dialog for a number no box holds.
#pragma once

#include "frame/run_events.h"
#include "screen/console.h"
#include "screen/screen_state.h"

namespace kuplo {

class ScreenEvents final : public RunEvents {
 public:
  // `st`: the state whose tables the dialog adds to; it may be made after
  // the events, which use it only once the log is read.
  ScreenEvents(Console& con, State& st) : con_(con), st_(st) {}

  void reading(std::string_view what) override;
  void readingLog() override;
  void progress(std::int64_t cost) override;
  bool progressDue() override;
  void busy() override { whileBusy(con_); }
  void told(Weight weight, std::string_view message) override;
  void ending() override { showScreen(con_); }
  int unknownNumber(const UnknownNumber& call) override;
  bool answersChangeTables() const override { return true; }

 private:
  Console& con_;
  State& st_;
};

}  // namespace kuplo
