// What a run without the screen learns of the log's calls while they are
// read: the calls counted, and the numbers that no box holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace kuplo {

struct ObservedCall {
  int box = 0;
  std::string_view date;            // YY-MM-DD, as the connect line begins
  std::string_view number;          // as dialled
  std::int64_t start = 0, end = 0;  // seconds after midnight
  std::int64_t seconds = 0;
  std::int64_t cost = 0;           // thousandths of a mark
  std::int64_t connectOffset = 0;  // where the connect line begins in the log
};

class CallObserver {
 public:
  virtual ~CallObserver() = default;
  // Instead of the unknown-number dialog: the box the call goes to, 0 to
  // leave it out of every total.
  virtual int unknownNumber(std::string_view connectLine, std::string_view numberLine) = 0;
  virtual void callCounted(const ObservedCall& call) = 0;
};

}  // namespace kuplo
