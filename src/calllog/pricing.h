// The price of one call from its tariff rows: the row in force when the call
// started decides, an opening fee plus a price per whole minute.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__) && !KUPLO_PLAIN
#define KUPLO_SSE2_PRICING 1
#include <emmintrin.h>
#endif

#include "calendar/day_type.h"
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
// Inline where a log's calls are priced, so that a call costs no calls and
// no passing of its many arguments.
class QuickTariffs {
 public:
  explicit QuickTariffs(const TariffTable& tariffs);
  std::int64_t priceCall(Tables& tables, std::string_view connectLine, std::int64_t start, std::int64_t duration,
                         int firstRow, int lastRow) const {
    return priceCall(tables, tables.dayTypeMemory, connectLine, start, duration, firstRow, lastRow);
  }
  std::int64_t priceCall(const Tables& tables, DayTypeMemory& memory, std::string_view connectLine, std::int64_t start,
                         std::int64_t duration, int firstRow, int lastRow) const {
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

  // An opening fee and whole minutes, held to a bound that no total of a
  // log's calls can wrap.
  static std::int64_t costOf(std::int64_t openingFee, std::int64_t pricePerMinute, std::int64_t duration) {
    std::int64_t product, sum;  // the usual case in 64 bits
    if (duration >= 0 && !__builtin_mul_overflow(duration / 60, pricePerMinute, &product) &&
        !__builtin_add_overflow(openingFee, product, &sum) && sum >= -kCostLimit && sum <= kCostLimit)
      return sum;
    return boundedCost(openingFee, pricePerMinute, duration);
  }
  static std::int64_t boundedCost(std::int64_t openingFee, std::int64_t pricePerMinute, std::int64_t duration);

 private:
  // A tariff file's absurd prices saturate when read; their cost is held to
  // 10^12 marks.
  static constexpr std::int64_t kCostLimit = 1'000'000'000'000'000;  // thousandths
  static constexpr std::int64_t kQuickLimit = std::int64_t{1} << 30;
  static constexpr int kRows = 8;
  // Row i's fields at index i, and kRows rows that never apply after the table.
  std::array<std::int32_t, kMaxTariffs + 1 + kRows> startSecond_{}, endSecond_{}, dayMask_{};
  // The prices too, so that a reader's copy touches none of the state's lines.
  std::array<std::int64_t, kMaxTariffs + 1> openingFee_{}, pricePerMinute_{};
};

}  // namespace kuplo
