// The price of one call from its tariff rows: the row in force when the call
// started decides, an opening fee plus a price per whole minute.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/state.h"

namespace kuplo {

// Thousandths of a mark; 0 when no row of firstRow..lastRow applies. Only the
// date (characters 1-8) of the connect line is used, for the day type.
std::int64_t priceCall(Tables& tables, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                       int firstRow, int lastRow);
// The same with a day-type memory of its own (a thread reading a part of the log).
std::int64_t priceCall(const Tables& tables, DayTypeMemory& memory, std::string_view connectLine, std::int64_t start,
                       std::int64_t duration, int firstRow, int lastRow);

// The tariff table's times and day masks laid out so that the row in force in
// a group of up to eight rows is found without a branch: which row applies
// changes from call to call, and a wrong guess there is dear when a log of
// calls is priced. The answers are priceCall's; take a new one when the
// tariff table changes.
class QuickTariffs {
 public:
  explicit QuickTariffs(const TariffTable& tariffs);
  std::int64_t priceCall(Tables& tables, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                         int firstRow, int lastRow) const {
    return priceCall(tables, tables.dayTypeMemory, connectLine, start, duration, firstRow, lastRow);
  }
  std::int64_t priceCall(const Tables& tables, DayTypeMemory& memory, std::string_view connectLine, std::int64_t start,
                         std::int64_t duration, int firstRow, int lastRow) const;

 private:
  static constexpr int kRows = 8;
  // Row i's fields at index i, and kRows rows that never apply after the table.
  std::array<std::int32_t, kMaxTariffs + 1 + kRows> startSecond_{}, endSecond_{}, dayMask_{};
  // The prices too, so that a reader's copy touches none of the state's lines.
  std::array<std::int64_t, kMaxTariffs + 1> openingFee_{}, pricePerMinute_{};
};

}  // namespace kuplo
