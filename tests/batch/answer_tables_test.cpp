// The derived figures of the totals: exact decimal division, rounded half
// away from zero, in the 64-bit path and the wide one alike.
#include <gtest/gtest.h>

#include "batch/answer_tables.h"

namespace kuplo {
namespace {

TEST(DecimalText, RoundsHalfAwayFromZeroExactlyAtAnySize) {
  const __int128 huge = static_cast<__int128>(1) << 100;
  struct Case {
    __int128 numerator, denominator;
    int places;
    const char* text;
  } cases[] = {
      {583221, 1503, 1, "388.0"},  // 388.03...
      {2885660LL * 60, 583221LL * 1000, 3, "0.297"},
      {1, 8, 2, "0.13"},    // 0.125: the half goes up
      {-1, 8, 2, "-0.13"},  // and down below zero
      {5, 0, 2, "0.00"},    // nothing to divide by
      {0, 7, 1, "0.0"},
      {2, 3, 0, "1"},
      {huge + huge / 2, huge, 1, "1.5"},  // beyond 64 bits
      {huge * 3 + 1, 3, 0, "1267650600228229401496703205376"},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalText(c.numerator, c.denominator, c.places), c.text) << c.text;
}

}  // namespace
}  // namespace kuplo
