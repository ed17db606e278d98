// Call pricing: rows searched from the last to the first, the last one in the
// tariff file wins where rows overlap.
#include "calllog/pricing.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "calendar/day_type.h"

namespace kuplo {
namespace {

// Whole minutes rounded down, also for the negative durations a damaged clock field can give.
std::int64_t wholeMinutes(std::int64_t seconds) {
  std::int64_t q = seconds / 60;
  if (seconds % 60 < 0) --q;
  return q;
}

std::int64_t costOf(const TariffRecord& row, std::int64_t duration) {
  return QuickTariffs::costOf(row.openingFee, row.pricePerMinute, duration);
}

std::int32_t clampedTo32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::int64_t QuickTariffs::boundedCost(std::int64_t openingFee, std::int64_t pricePerMinute, std::int64_t duration) {
  const __int128 limit = kCostLimit;
  const __int128 cost = __int128{openingFee} + __int128{wholeMinutes(duration)} * pricePerMinute;
  return static_cast<std::int64_t>(std::clamp(cost, -limit, limit));
}

QuickTariffs::QuickTariffs(const TariffTable& tariffs) {
  // Clamped to 32 bits: the quick path takes only starts well inside that range,
  // for which a clamped bound compares as the real one does.
  for (int i = 0; i <= kMaxTariffs; ++i) {
    startSecond_[i] = clampedTo32(tariffs[i].startSecond);
    endSecond_[i] = clampedTo32(tariffs[i].endSecond);
    dayMask_[i] = tariffs[i].dayMask;
    openingFee_[i] = tariffs[i].openingFee;
    pricePerMinute_[i] = tariffs[i].pricePerMinute;
  }
}

std::int64_t priceCall(Tables& tables, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                       int firstRow, int lastRow) {
  return priceCall(tables, tables.dayTypeMemory, connectLine, start, duration, firstRow, lastRow);
}

std::int64_t priceCall(const Tables& tables, DayTypeMemory& memory, std::string_view connectLine, std::int64_t start,
                       std::int64_t duration, int firstRow, int lastRow) {
  const int bit = 1 << (dayType(tables.holidays, memory, connectLine) - 1);
  // A box's rows always lie in the table; clamping only keeps a damaged index from reading outside it.
  const int last = std::min(lastRow, kMaxTariffs);
  const int first = std::max(firstRow, 0);
  for (int i = last; i >= first; --i) {
    const TariffRecord& row = tables.tariffs[i];
    if ((row.dayMask & bit) && row.endSecond >= start && row.startSecond <= start) return costOf(row, duration);
  }
  return 0;
}

}  // namespace kuplo
