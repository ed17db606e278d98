// The call table's rows written straight from the calls, for a million calls
// a second a thread or so: the texts of each box worked out once, before the
// log is read, and the figures written without a table of cells. The rows
// are those of callsTable (export_tables.h) as csvText and jsonText write
// them; a test holds the two equal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/log_dates.h"
#include "frame/run_events.h"
#include "frame/state.h"

namespace kuplo {

class CallRows {
 public:
  // The boxes' texts as `tables` has them: it must not change after this.
  CallRows(const Tables& tables, bool json);
  // The call's row (its month is calendarMonthOf its date): a CSV record, or
  // a JSON object after its separator.
  void append(std::string& out, const ObservedCall& call, const std::optional<CalendarMonth>& month, int dayType) const;

 private:
  // A box's name and tariff group as their fields are written.
  struct BoxTexts {
    std::string name, group;
  };

  bool json_;
  std::vector<BoxTexts> boxes_;  // by box index
};

}  // namespace kuplo
