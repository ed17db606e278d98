// The system's number reading, its two rounding rules, the "#####.##"-style
// pattern fields and the shortest decimal form of numbers written as free text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kuplo {

// Blanks skipped, an optional sign, digits and at most one decimal point;
// stops at the first other character; no digits reads as 0.
double readNumber(std::string_view text);

// Nearest whole number, exact halves to the even one.
std::int64_t roundHalfEven(double value);
// Exact: numerator / denominator to the nearest whole number, halves to even
// (0 for a zero denominator, saturated where the quotient leaves the range).
std::int64_t divideRoundHalfEven(std::int64_t numerator, std::int64_t denominator);
// Exact: value * factor / divisor rounded as above, the product held in 128
// bits, so a forecast of any total is right or saturated, never wrapped.
std::int64_t scaledQuotient(std::int64_t value, std::int64_t factor, std::int64_t divisor);

// Totals and products that a file's values can drive past the 64-bit range
// stop at its ends instead of wrapping. Every amount added into a running
// total goes through saturatingAdd.
inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? INT64_MIN : INT64_MAX;
}
inline std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

// A value shown through a pattern of `width` characters with `decimals`
// decimals ("#####.##" is 8, 2; "####" is 4, 0): rounded with halves going up,
// right-aligned; too wide, it is written in full after a "%".
std::string patternField(double value, int width, int decimals);
// The same for an exact value of `scaled` / 10^scaleDecimals (money in
// thousandths: scaleDecimals 3), without binary rounding errors.
std::string patternFieldScaled(std::int64_t scaled, int scaleDecimals, int width, int decimals);

// The amount field of the screen reports: "#####.##" of thousandths, then " mk".
std::string amountField(std::int64_t thousandths);

// Shortest decimal text of scaled / 10^scaleDecimals: no exponent, no trailing
// zeros, no point for a whole number, no "0" before the point below 1
// ("123.456", ".5", "0", "-.5").
std::string shortestDecimal(std::int64_t scaled, int scaleDecimals);
// As numbers are written into files as free text: a leading blank (a minus
// sign when negative), the shortest form, one trailing blank (" .5 ", "-1.25 ").
std::string freeNumberText(std::int64_t scaled, int scaleDecimals);

}  // namespace kuplo
