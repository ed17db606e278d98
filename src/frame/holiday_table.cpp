// The holiday table's lookup: sorted once, so that a file of many years'
// holidays costs a search, not a walk, for each new date of the log.
#include <algorithm>

#include "frame/tables.h"

namespace kuplo {
namespace {

bool before(const FixedText<8>& a, const FixedText<8>& b) { return a.raw() < b.raw(); }

}  // namespace

void HolidayTable::assign(const std::vector<std::string>& dates) {
  dates_.clear();
  dates_.reserve(dates.size());
  for (const std::string& date : dates) dates_.emplace_back(date);
  std::sort(dates_.begin(), dates_.end(), before);
  dates_.erase(std::unique(dates_.begin(), dates_.end()), dates_.end());
}

bool HolidayTable::contains(std::string_view date) const {
  if (date.size() < 8) return false;  // a damaged date is no holiday, however its line begins
  const FixedText<8> key(date);
  return std::binary_search(dates_.begin(), dates_.end(), key, before);
}

}  // namespace kuplo
