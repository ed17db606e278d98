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

constexpr std::uint64_t kLimit = INT64_MAX;

// v * 10 + digit, held at the limit.
std::uint64_t appended(std::uint64_t v, int digit) {
  const auto d = static_cast<std::uint64_t>(digit);
  return v > (kLimit - d) / 10 ? kLimit : v * 10 + d;
}

// A price's digits to three decimals; the fourth and the rest decide the rounding.
struct DecimalDigits {
  std::uint64_t kept = 0;
  int decimals = -1;  // -1 before the point
  int fourth = 0;
  bool restNonZero = false;

  void take(int digit) {
    if (decimals < 3) {
      kept = appended(kept, digit);
      if (decimals >= 0) ++decimals;
    } else if (decimals == 3) {
      fourth = digit;
      decimals = 4;
    } else {
      restNonZero = restNonZero || digit != 0;
    }
  }
  // Nearest whole thousandth, an exact half to the even one.
  std::uint64_t rounded() const {
    std::uint64_t v = kept;
    for (int d = std::max(decimals, 0); d < 3; ++d) v = appended(v, 0);
    const bool up = fourth > 5 || (fourth == 5 && (restNonZero || v % 2 == 1));
    return up && v < kLimit ? v + 1 : v;
  }
};

// The price read as the system reads numbers, times 1000, worked out on its
// decimal digits: binary fractions would put 0.5015 below its exact half.
// Beyond what 64 bits hold it stays at the limit.
std::int64_t thousandths(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  DecimalDigits digits;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && digits.decimals < 0)
      digits.decimals = 0;
    else if (text[i] >= '0' && text[i] <= '9')
      digits.take(text[i] - '0');
    else
      break;
  }
  const std::uint64_t v = digits.rounded();
  if (!negative) return static_cast<std::int64_t>(v);
  return v == kLimit ? INT64_MIN : -static_cast<std::int64_t>(v);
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
