// Which calls a batch answer is about: a range of start dates, boxes and
// dialled numbers. A plain value that any report or table can apply; a call
// must pass each kind given, and within one kind any of its values.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/state.h"

namespace kuplo {

struct Selection {
  int from = 0;  // YYYYMMDD, both ends included; 0: no bound
  int to = 0;
  std::vector<std::string> boxes;    // names as given, CP437 as the command line is
  std::vector<std::string> numbers;  // as the log writes them, CP437

  bool any() const { return from || to || !boxes.empty() || !numbers.empty(); }
  bool dated() const { return from || to; }
};

// YYYYMMDD of a date's first or last day: YYYY-MM-DD, YYYY-MM or YYYY (and,
// for a period, YYYY-Qn); nullopt for any other text or a day its month lacks.
std::optional<int> firstDayOf(std::string_view text, bool quarters = false);
std::optional<int> lastDayOf(std::string_view text, bool quarters = false);
// YYYY-MM-DD of YYYYMMDD.
std::string dayText(int yyyymmdd);
// YYYYMMDD of a log's YY-MM-DD; nullopt for a text that is no calendar date.
std::optional<int> logDay(std::string_view date);

// What a heading says of the selection (CP437); empty for none.
std::string selectionText(const Selection& selection);

// A selection with its box names found in the box table.
class CallFilter {
 public:
  explicit CallFilter(const Selection& selection) : selection_(selection) {}
  // The first box name that the table lacks (CP437), or empty when all are found.
  std::string findBoxes(const Tables& tables);
  bool passes(int box, std::string_view date, std::string_view number) const;

 private:
  Selection selection_;
  std::vector<std::string> numbers_;
  std::bitset<kMaxBoxes + 1> boxes_;
};

}  // namespace kuplo
