// Call pricing: rows searched from the last to the first, the last one in the
// tariff file wins where rows overlap.
#include "calllog/pricing.h"

#include <algorithm>
#include <cstring>

#include "calendar/day_type.h"

namespace kuplo {
namespace {

// Whole minutes rounded down, also for the negative durations a damaged clock field can give.
std::int64_t wholeMinutes(std::int64_t seconds) {
  std::int64_t q = seconds / 60;
  if (seconds % 60 < 0) --q;
  return q;
}

// A tariff file's absurd prices saturate when read; their cost is held to a
// bound that no total of a log's calls can wrap (10^12 marks).
constexpr __int128 kCostLimit = 1'000'000'000'000'000;  // thousandths

std::int64_t costOf(const TariffRecord& row, std::int64_t duration) {
  const __int128 cost = __int128{row.openingFee} + __int128{wholeMinutes(duration)} * row.pricePerMinute;
  return static_cast<std::int64_t>(std::clamp(cost, -kCostLimit, kCostLimit));
}

// Calls come day by day, so the remembered day almost always answers; asked
// here with a fixed-length compare before the general lookup.
int dayTypeOf(State& st, std::string_view connectLine) {
  const DayTypeMemory& memory = st.dayTypeMemory;
  if (connectLine.size() >= 8 && memory.date.size() == 8 && std::memcmp(connectLine.data(), memory.date.data(), 8) == 0)
    return memory.dayType;
  return dayType(st, connectLine);
}

}  // namespace

std::int64_t priceCall(State& st, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                       int firstRow, int lastRow) {
  const int bit = 1 << (dayTypeOf(st, connectLine) - 1);
  // A box's rows always lie in the table; clamping only keeps a damaged index from reading outside it.
  const int last = std::min(lastRow, kMaxTariffs);
  const int first = std::max(firstRow, 0);
  for (int i = last; i >= first; --i) {
    const TariffRecord& row = st.tariffs[i];
    if ((row.dayMask & bit) && row.endSecond >= start && row.startSecond <= start)
      return costOf(row, duration);
  }
  return 0;
}

}  // namespace kuplo
