// Call pricing: rows searched from the last to the first, the last one in the
// tariff file wins where rows overlap.
#include "calllog/pricing.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

#if defined(__SSE2__) && !KUPLO_PLAIN
#define KUPLO_SSE2_PRICING 1
#include <emmintrin.h>
#endif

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

std::int64_t costOf(std::int64_t openingFee, std::int64_t pricePerMinute, std::int64_t duration) {
  std::int64_t product, sum;  // the usual case in 64 bits
  if (!__builtin_mul_overflow(wholeMinutes(duration), pricePerMinute, &product) &&
      !__builtin_add_overflow(openingFee, product, &sum) && sum >= -kCostLimit && sum <= kCostLimit)
    return sum;
  const __int128 cost = __int128{openingFee} + __int128{wholeMinutes(duration)} * pricePerMinute;
  return static_cast<std::int64_t>(std::clamp(cost, -kCostLimit, kCostLimit));
}

std::int64_t costOf(const TariffRecord& row, std::int64_t duration) {
  return costOf(row.openingFee, row.pricePerMinute, duration);
}

constexpr std::int64_t kQuickLimit = std::int64_t{1} << 30;

std::int32_t clampedTo32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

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

std::int64_t QuickTariffs::priceCall(const Tables& tables, DayTypeMemory& memory, std::string_view connectLine,
                                     std::int64_t start, std::int64_t duration, int firstRow, int lastRow) const {
#if KUPLO_SSE2_PRICING
  const int first = std::max(firstRow, 0);
  const int span = std::min(lastRow, kMaxTariffs) - first;
  if (span < kRows && first <= kMaxTariffs && start > -kQuickLimit && start < kQuickLimit) {
    const __m128i bit = _mm_set1_epi32(1 << (dayType(tables.holidays, memory, connectLine) - 1));
    const __m128i at = _mm_set1_epi32(static_cast<std::int32_t>(start));
    // Bit k: row first + k has the day and the start within its window.
    auto applying = [&](int k) {
      auto load = [&](const auto& column) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&column[first + k]));
      };
      const __m128i noDay = _mm_cmpeq_epi32(_mm_and_si128(load(dayMask_), bit), _mm_setzero_si128());
      const __m128i outside =
          _mm_or_si128(_mm_cmpgt_epi32(load(startSecond_), at), _mm_cmpgt_epi32(at, load(endSecond_)));
      return ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(noDay, outside)))) & 0xFu;
    };
    const unsigned rows = (applying(0) | applying(4) << 4) & (span < 0 ? 0u : (2u << span) - 1);
    if (rows == 0) return 0;
    const int row = first + 31 - std::countl_zero(rows);  // the last row wins
    return costOf(openingFee_[row], pricePerMinute_[row], duration);
  }
#endif
  return kuplo::priceCall(tables, memory, connectLine, start, duration, firstRow, lastRow);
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
