// Number reading, the rounding rules, pattern fields and the shortest decimal form.
#include "frame/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace kuplo {
namespace {

// Checks the number helpers against tables of inputs and expected results. Text becomes a double
// in readNumber, thousandths become amounts or short decimals, and wide integers go through
// arithmetic that stops at the 64-bit limits. Two rounding rules meet here: roundHalfEven and the
// divisions send a half to the even neighbour, while the printed fields send it up. Only the
// locale test touches process-wide state, and it puts the old locale back.
TEST(Numbers, ReadingStopsAtTheFirstOtherCharacter) {
  struct {
    const char* text;
    // An exponent is not read, so "1e5" gives 1, and a blank after the sign leaves no number at
    // all.
    double value;
  } cases[] = {{"  12", 12}, {"0.35+0.12", 0.35}, {"-4.5x", -4.5}, {"+7", 7}, {"1.2.3", 1.2}, {"0,35", 0},
               {"", 0},      {"abc", 0},          {"-", 0},        {".", 0},  {".5", 0.5},    {"12:30", 12},
               {" - 3", 0},  {"08", 8},           {"1e5", 1}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// A Finnish locale writes its decimals with a comma; the files' point must
// still be read, and a number beyond a double read as strtod reads it.
TEST(Numbers, ReadingIsTheSameInALocaleWithADecimalComma) {
  // A later setlocale call may overwrite the returned text, so the name is copied first.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "fi_FI.UTF-8")) GTEST_SKIP() << "no fi_FI.UTF-8 locale (scripts/deps.sh makes one)";
  const double point = readNumber("10.4"), comma = readNumber("0,35");
  // 400 nines exceed the largest double, about 1.8e308; 1e-401 lies below the smallest, about
  // 4.9e-324.
  const double huge = readNumber(std::string(400, '9')), tiny = readNumber("0." + std::string(400, '0') + "1");
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_DOUBLE_EQ(point, 10.4);
  EXPECT_DOUBLE_EQ(comma, 0);
  EXPECT_EQ(huge, HUGE_VAL);
  EXPECT_EQ(tiny, 0.0);
}

TEST(Numbers, RoundingHalvesToEven) {
  struct {
    double value;
    std::int64_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {753081.6, 753082}};
  for (auto c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
  EXPECT_EQ(divideRoundHalfEven(123456 * 61, 10), 753082);
  EXPECT_EQ(divideRoundHalfEven(150000 * 61, 41), 223171);
  // 31 / 2 is 15.5 and goes to the even 16; 93 / 2 is 46.5 and goes to the even 46, not 47.
  EXPECT_EQ(divideRoundHalfEven(31, 2), 16);
  EXPECT_EQ(divideRoundHalfEven(93, 2), 46);
  EXPECT_EQ(divideRoundHalfEven(-31, 2), -16);
  EXPECT_EQ(divideRoundHalfEven(-93, 2), -46);
}

TEST(Numbers, PatternFieldsRoundHalvesUpAndOverflowWithPercent) {
  struct {
    std::int64_t thousandths;
    const char* field;
  } amounts[] = {
      {12340, "   12.34 mk"},    {12345, "   12.35 mk"},      {0, "    0.00 mk"},           {500, "    0.50 mk"},
      {99999994, "99999.99 mk"}, {99999995, "%100000.00 mk"}, {123456780, "%123456.78 mk"}, {-1500, "   -1.50 mk"},
      {4, "    0.00 mk"},        {5, "    0.01 mk"}};
  // 12345 thousandths are 12.345 and print as 12.35. 99999995 rounds up to 100000.00, nine
  // characters for a field of eight, so a percent sign goes in front and no digit is lost.
  for (auto c : amounts) EXPECT_EQ(amountField(c.thousandths), c.field) << c.thousandths;
  EXPECT_EQ(patternFieldScaled(7, 0, 4, 0), "   7");
  EXPECT_EQ(patternFieldScaled(12345, 0, 4, 0), "%12345");
  // The same 2.5 gives 2 in roundHalfEven.
  EXPECT_EQ(patternField(2.5, 3, 0), "  3");
  EXPECT_EQ(patternField(41.25, 3, 0), " 41");
  EXPECT_EQ(patternField(1234, 3, 0), "%1234");
}

// What a file's absurd values can reach stops at the 64-bit limits.
TEST(Numbers, SumsProductsAndQuotientsSaturate) {
  constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
  // kMin times -1 is 2^63, just one above kMax. kMax / 30 + 1 is the smallest factor whose product
  // with 30 passes the limit.
  struct {
    std::int64_t a, b, sum, product;
  } cases[] = {{2, 3, 5, 6},
               {kMax, 1, kMax, kMax},
               {kMax - 1, 1, kMax, kMax - 1},
               {kMin, -1, kMin, kMax},
               {kMin, 1, kMin + 1, kMin},
               {kMax, kMin, -1, kMin},
               {kMax / 30 + 1, 30, kMax / 30 + 31, kMax},
               {-(kMax / 30) - 1, 30, -(kMax / 30) + 29, kMin}};
  for (auto c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(saturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    EXPECT_EQ(saturatingMultiply(c.b, c.a), c.product) << c.b << " * " << c.a;
  }
  // Products too wide for 64 bits are still divided exactly.
  EXPECT_EQ(scaledQuotient(1'000'000'000'000'000'000, 61, 14), 4'357'142'857'142'857'143);
  EXPECT_EQ(scaledQuotient(kMax, 61, 14), kMax);
  EXPECT_EQ(scaledQuotient(kMin, 31, 14), kMin);
  // Saturating the product before dividing would give kMax / 61 here.
  EXPECT_EQ(scaledQuotient(kMax, 61, 61), kMax);
  EXPECT_EQ(scaledQuotient(kMin, 61, -61), kMax);
  EXPECT_EQ(scaledQuotient(5, 1, 2), 2);
  // A zero divisor yields 0 instead of a trap.
  EXPECT_EQ(scaledQuotient(7, 1, 0), 0);
  EXPECT_EQ(divideRoundHalfEven(kMin, -1), kMax);
  EXPECT_EQ(divideRoundHalfEven(kMax, 2), kMax / 2 + 1);  // the half goes to the even neighbour
  EXPECT_EQ(divideRoundHalfEven(kMin, 3), -3'074'457'345'618'258'603);
  // A damaged file's number beyond 64 bits is shown as their largest.
  EXPECT_EQ(patternField(1e300, 3, 0), "%18446744073709551615");
}

TEST(Numbers, ShortestDecimalForm) {
  struct {
    std::int64_t thousandths;
    const char* shortest;
    const char* free;
  } cases[] = {
      {123456, "123.456", " 123.456 "}, {500, ".5", " .5 "},      {0, "0", " 0 "},         {12000, "12", " 12 "},
      {12300, "12.3", " 12.3 "},        {-1500, "-1.5", "-1.5 "}, {-250, "-.25", "-.25 "}, {1, ".001", " .001 "}};
  for (auto c : cases) {
    // The zero before the point and the zeros at the end go: 500 gives ".5", 12300 gives "12.3".
    // The free form adds a blank behind, and one in front unless a minus stands there.
    EXPECT_EQ(shortestDecimal(c.thousandths, 3), c.shortest) << c.thousandths;
    EXPECT_EQ(freeNumberText(c.thousandths, 3), c.free) << c.thousandths;
  }
}

}  // namespace
}  // namespace kuplo
