// The records of the fixed-capacity tables. Money is in thousandths of a mark,
// time in whole seconds; running totals are 64-bit so that no log, however
// long, wraps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/fixed_text.h"
#include "frame/number_list.h"

namespace kuplo {

constexpr int kMaxBoxes = 220;
constexpr int kMaxTariffs = 100;
constexpr int kScratchLines = 501;  // indices 0..500

struct BoxRecord {
  FixedText<26> boxName;
  NumberList numbers;
  int firstTariff = 0;
  int lastTariff = 0;
  std::int64_t callCount = 0;
  std::int64_t totalSeconds = 0;
  std::int64_t totalCost = 0;
  std::int64_t todaySeconds = 0;
  std::int64_t todayCost = 0;
};

struct TariffRecord {
  FixedText<40> groupName;
  int dayMask = 0;               // bit k-1 for DayType k
  std::int64_t startSecond = 0;  // both ends inclusive
  std::int64_t endSecond = 0;
  std::int64_t openingFee = 0;
  std::int64_t pricePerMinute = 0;
};

struct MonthRecord {
  std::int64_t callCount = 0;
  std::int64_t totalSeconds = 0;
  std::int64_t totalCost = 0;
};

using BoxTable = std::array<BoxRecord, kMaxBoxes + 1>;
using TariffTable = std::array<TariffRecord, kMaxTariffs + 1>;
using MonthTable = std::array<MonthRecord, 13>;
// The public holidays, as many as kuplo.ap lists: each the first eight
// characters of its line (blank-padded), looked up by a date's eight.
class HolidayTable {
 public:
  HolidayTable() = default;
  void assign(const std::vector<std::string>& dates);
  void clear() { dates_.clear(); }
  bool contains(std::string_view date) const;
  // Every date once, in order.
  const std::vector<FixedText<8>>& dates() const { return dates_; }

 private:
  std::vector<FixedText<8>> dates_;  // sorted, each once
};
using ScratchLines = std::array<std::string, kScratchLines>;

// A day's forecast in kuplo.his: the day of the billing period (day d of its
// first month is d, of the second 31 + d) and the forecast in marks.
struct HistoryDay {
  int slot = 0;
  double marks = 0;
};

}  // namespace kuplo
