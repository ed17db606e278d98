// Parsing the rows of the tariff file.
#include "files/tariff_row.h"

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

std::int64_t thousandths(std::string_view text) { return roundHalfEven(readNumber(text) * 1000.0); }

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
