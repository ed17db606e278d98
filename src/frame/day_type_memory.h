// The day type of the date last asked: the calls of a log come day by day, so
// the date before almost always answers.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace kuplo {

class DayTypeMemory {
 public:
  // The remembered day type when `text` begins with the date last asked (its
  // first eight characters, or the whole of a shorter text); 0 otherwise.
  int recall(std::string_view text) const {
    // A log line against a whole date: one fixed-length compare, as every call of a log asks.
    if (text.size() >= 8 && date_.size() == 8) return std::memcmp(text.data(), date_.data(), 8) == 0 ? dayType_ : 0;
    return !date_.empty() && text.substr(0, 8) == date_ ? dayType_ : 0;
  }
  void remember(std::string_view text, int dayType) {
    date_.assign(text.substr(0, 8));
    dayType_ = dayType;
  }

 private:
  std::string date_;  // empty until the first request
  int dayType_ = 0;
};

}  // namespace kuplo
