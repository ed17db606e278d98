// Number reading, rounding and the number texts of the screen and the files.
#include "frame/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace kuplo {
namespace {

// Reads numbers from text, rounds and divides them, and writes them into fields of a given width.
// Scaled values are whole numbers counted in a power of ten, so 1500 with three decimals is 1.5.
// Quotients are worked out in 128 bits and clamped to 64. Quotients and roundHalfEven send halves
// to the even number, while the pattern fields send them away from zero.
std::int64_t pow10(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Digits of magnitude / 10^decimals with exactly `decimals` decimals.
std::string fixedText(bool negative, std::uint64_t magnitude, int decimals) {
  const auto scale = static_cast<std::uint64_t>(pow10(decimals));
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string frac = std::to_string(magnitude % scale);
    // The zeros in front keep the place value: 1205 with two decimals is 12.05, not 12.5.
    text += "." + std::string(decimals - frac.size(), '0') + frac;
  }
  return negative ? "-" + text : text;
}

std::string fitPattern(const std::string& text, int width) {
  // A text too wide is not cut but marked, and overruns the field: 123456.78 in width 8 becomes
  // "%123456.78".
  if (static_cast<int>(text.size()) > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

std::uint64_t magnitudeOf(std::int64_t v) {
  // INT64_MIN has no positive counterpart in 64 bits, so one is added before the negation and
  // again after it, unsigned.
  return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

std::int64_t saturated(__int128 v) {
  if (v > INT64_MAX) return INT64_MAX;
  if (v < INT64_MIN) return INT64_MIN;
  return static_cast<std::int64_t>(v);
}

// Nearest whole number, halves to even; 0 for a zero denominator.
__int128 roundedQuotient(__int128 numerator, __int128 denominator) {
  if (denominator == 0) return 0;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  __int128 q = numerator / denominator;
  __int128 r = numerator % denominator;
  // Division cuts toward zero: -7 / 2 gives q = -3, r = -1. This turns it into q = -4, r = 1, an
  // exact half that stays at the even -4.
  if (r < 0) {
    r += denominator;
    --q;  // now q = floor, 0 <= r < denominator
  }
  const __int128 twice = 2 * r;
  if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
  return q;
}

}  // namespace

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  // Past this point `number` is not empty, which the look at its first character needs.
  if (!digits) return 0.0;
  // from_chars, unlike strtod, reads a point whatever the locale (fi_FI has a comma).
  double value = 0.0;
  // from_chars takes a minus sign but no plus.
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  if (std::from_chars(first, number.data() + number.size(), value).ec != std::errc::result_out_of_range) return value;
  // Beyond a double, as strtod answers: infinity, or zero for a value too small.
  const bool negative = number[0] == '-';
  // Without a point, find gives the largest position, so a non-zero digit anywhere then means too
  // large.
  const bool large = number.find_first_of("123456789") < number.find('.');
  return (negative ? -1.0 : 1.0) * (large ? HUGE_VAL : 0.0);
}

std::int64_t roundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  // The bound lies just below 2^63; casting a double beyond that range is undefined.
  if (value >= 9.2e18) return INT64_MAX;
  if (value <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t divideRoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  return saturated(roundedQuotient(numerator, denominator));
}

std::int64_t scaledQuotient(std::int64_t value, std::int64_t factor, std::int64_t divisor) {
  // Widened before multiplying, so the product of two 64-bit values cannot overflow.
  return saturated(roundedQuotient(__int128{value} * factor, divisor));
}

std::string patternField(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0;
  const double scaled = std::floor(std::fabs(value) * static_cast<double>(pow10(decimals)) + 0.5);
  // A value that rounds to zero loses its sign: -0.004 with two decimals shows 0.00.
  const bool negative = value < 0 && scaled > 0;
  // A damaged file's value past what 64 bits hold shows as their largest.
  const std::uint64_t magnitude = scaled < std::ldexp(1.0, 64) ? static_cast<std::uint64_t>(scaled) : UINT64_MAX;
  return fitPattern(fixedText(negative, magnitude, decimals), width);
}

std::string patternFieldScaled(std::int64_t scaled, int scaleDecimals, int width, int decimals) {
  const bool negative = scaled < 0;
  std::uint64_t magnitude = magnitudeOf(scaled);
  if (decimals < scaleDecimals) {
    const auto divisor = static_cast<std::uint64_t>(pow10(scaleDecimals - decimals));
    magnitude = (magnitude + divisor / 2) / divisor;  // halves go up
  } else {
    magnitude *= static_cast<std::uint64_t>(pow10(decimals - scaleDecimals));
  }
  return fitPattern(fixedText(negative && magnitude > 0, magnitude, decimals), width);
}

// 12345 thousandths become "   12.35 mk".
std::string amountField(std::int64_t thousandths) { return patternFieldScaled(thousandths, 3, 8, 2) + " mk"; }

std::string shortestDecimal(std::int64_t scaled, int scaleDecimals) {
  if (scaled == 0) return "0";
  const auto scale = static_cast<std::uint64_t>(pow10(scaleDecimals));
  const std::uint64_t magnitude = magnitudeOf(scaled);
  const std::uint64_t whole = magnitude / scale;
  std::string text = scaled < 0 ? "-" : "";
  // A zero whole part is left out, so 500 with three decimals gives ".5".
  if (whole > 0) text += std::to_string(whole);
  if (std::uint64_t frac = magnitude % scale; frac > 0) {
    std::string digits = std::to_string(frac);
    // Padded before the end zeros go: 1050 with three decimals passes through "050" to "1.05".
    digits = std::string(scaleDecimals - digits.size(), '0') + digits;
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

std::string freeNumberText(std::int64_t scaled, int scaleDecimals) {
  // The minus sign takes the place of the leading blank.
  if (scaled < 0) return shortestDecimal(scaled, scaleDecimals) + " ";
  return " " + shortestDecimal(scaled, scaleDecimals) + " ";
}

}  // namespace kuplo
