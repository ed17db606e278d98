// Parsing the rows of the tariff file.
#include "files/tariff_row.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/clock.h"
#include "files/file_access.h"
#include "frame/numbers.h"

namespace kuplo {
namespace {

// The text before the first blank; `rest` moves past it and the blanks after.
std::optional<std::string> takeField(std::string& rest) {
  const auto blank = rest.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string field = rest.substr(0, blank);
  rest = withoutLeadingBlanks(std::string_view(rest).substr(blank + 1));
  return field;
}

// The price read as the system reads numbers, times 1000, worked out on its
// decimal digits: binary fractions would put 0.5015 below its exact half.
// Beyond what 64 bits hold it stays at the limit.
std::int64_t thousandths(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  constexpr std::uint64_t kLimit = INT64_MAX;
  std::uint64_t scaled = 0;
  int decimals = -1;     // -1 before the point
  int firstDropped = 0;  // the fourth decimal
  bool restNonZero = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') break;
    const int digit = c - '0';
    if (decimals < 3) {
      scaled = scaled > (kLimit - digit) / 10 ? kLimit : scaled * 10 + static_cast<std::uint64_t>(digit);
      if (decimals >= 0) ++decimals;
    } else if (decimals == 3) {
      firstDropped = digit;
      decimals = 4;
    } else {
      restNonZero = restNonZero || digit != 0;
    }
  }
  for (int d = std::max(decimals, 0); d < 3; ++d) scaled = scaled > kLimit / 10 ? kLimit : scaled * 10;
  const bool up = firstDropped > 5 || (firstDropped == 5 && (restNonZero || scaled % 2 == 1));
  if (up && scaled < kLimit) ++scaled;
  const auto magnitude = static_cast<std::int64_t>(scaled);
  return negative ? (scaled == kLimit ? INT64_MIN : -magnitude) : magnitude;
}

}  // namespace

int dayMaskOf(std::string_view dayDigits) {
  double mask = 0;
  for (char c : dayDigits) {
    const int v = c >= '0' && c <= '9' ? c - '0' : 0;
    mask = static_cast<double>(roundHalfEven(mask + std::ldexp(1.0, v - 1)));
  }
  // A nonsense row of millions of digits must not overflow; only the low bits are ever tested.
  return static_cast<int>(std::fmod(mask, 65536.0));
}

std::optional<TariffRecord> parseTariffRow(std::string_view row) {
  std::string rest(row);
  auto digits = takeField(rest);
  auto start = digits ? takeField(rest) : std::nullopt;
  auto end = start ? takeField(rest) : std::nullopt;
  if (!end) return std::nullopt;
  const auto plus = rest.find('+');
  if (plus == std::string::npos) return std::nullopt;
  TariffRecord record;
  record.dayMask = dayMaskOf(*digits);
  record.startSecond = clockSeconds(*start);
  record.endSecond = clockSeconds(*end);
  record.openingFee = thousandths(std::string_view(rest).substr(0, plus));
  record.pricePerMinute = thousandths(std::string_view(rest).substr(plus + 1));
  return record;
}

}  // namespace kuplo
