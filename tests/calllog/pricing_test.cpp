// Call pricing: the row in force at the start decides; fee plus whole minutes.
#include "calllog/pricing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>

#include "calendar/clock.h"
#include "support/world.h"

namespace kuplo {
namespace {

void setRow(State& st, int i, const char* group, int mask, const char* from, const char* to, int fee, int perMinute) {
  TariffRecord& r = st.tariffs[i];
  r.groupName.set(group);
  r.dayMask = mask;
  r.startSecond = clockSeconds(from);
  r.endSecond = clockSeconds(to);
  r.openingFee = fee;
  r.pricePerMinute = perMinute;
}

TEST(PriceCall, RowInForceAtTheStart) {
  test::World w;
  w.st.holidays.assign({"94-01-06"});  // a Thursday
  setRow(w.st, 1, "Local", 0x1F, "08:00:00", "17:00:00", 270, 270);
  setRow(w.st, 2, "Local", 0x1F, "17:00:00", "22:00:00", 270, 130);
  setRow(w.st, 3, "Local", 0x80, "00:00:00", "23:59:59", 270, 90);
  setRow(w.st, 4, "Local", 0xFF, "22:00:00", "08:00:00", 999, 999);  // across midnight: never applies
  setRow(w.st, 5, "Local", 0x60, "00:00:00", "23:59:59", 100, 50);
  setRow(w.st, 6, "Far", 0xFF, "00:00:00", "23:59:59", 100, 10);
  setRow(w.st, 7, "Far", 0xFF, "00:00:00", "23:59:59", 200, 20);

  struct {
    const char* line;  // 94-01-14 Friday, 94-01-15 Saturday
    const char* start;
    int duration, first, last;
    std::int64_t cost;
  } cases[] = {
      {"94-01-14  08:00:00  Connected", "08:00:00", 59, 1, 5, 270},
      {"94-01-14", "08:00:00", 60, 1, 5, 540},
      {"94-01-14", "08:00:00", 119, 1, 5, 540},
      {"94-01-14", "08:00:00", 120, 1, 5, 810},
      {"94-01-14", "12:00:00", 0, 1, 5, 270},
      {"94-01-14", "17:00:00", 60, 1, 5, 400},  // both apply: the later row wins
      {"94-01-14", "17:00:01", 60, 1, 5, 400},
      {"94-01-14", "17:00:00", 60, 1, 1, 540},  // the end of a window is inclusive
      {"94-01-14", "07:59:59", 600, 1, 5, 0},   // no row: the midnight window never applies
      {"94-01-14", "23:00:00", 600, 1, 5, 0},
      {"94-01-06", "10:00:00", 600, 1, 5, 1170},  // holiday on a Thursday: bit 7, not bit 3
      {"94-01-15", "10:00:00", 61, 1, 5, 150},
      {"94-01-15", "23:59:30", 600, 1, 5, 600},  // runs into Sunday: the start day's row prices it all
      {"94-01-14", "21:59:30", 36000, 1, 5, 270 + 600 * 130},
      {"94-01-14", "10:00:00", 90, 6, 7, 220},  // overlapping rows: the last in the file
      {"94-01-14", "10:00:00", 90, 6, 6, 110},
      {"94-01-14", "10:00:00", 90, 5, 4, 0},  // last row below the first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(priceCall(w.st, c.line, clockSeconds(c.start), c.duration, c.first, c.last), c.cost)
        << c.line << " " << c.start << " " << c.duration << " rows " << c.first << ".." << c.last;
  }
}

TEST(PriceCall, DamagedRowIndexesStayInsideTheTable) {
  test::World w;
  setRow(w.st, kMaxTariffs, "Last", 0xFF, "00:00:00", "23:59:59", 5, 1);
  EXPECT_EQ(priceCall(w.st, "94-01-14", 0, 120, -3, kMaxTariffs + 50), 7);
}

// Prices read from absurd tariff rows saturate; their calls cost a bound
// that keeps a whole log's totals from wrapping.
TEST(PriceCall, SaturatedPricesGiveABoundedCost) {
  test::World w;
  w.st.holidays.clear();
  setRow(w.st, 1, "Huge", 0xFF, "00:00:00", "23:59:59", 0, 0);
  setRow(w.st, 2, "Small", 0xFF, "00:00:00", "23:59:59", 0, 0);
  w.st.tariffs[1].openingFee = INT64_MAX;
  w.st.tariffs[1].pricePerMinute = INT64_MAX;
  w.st.tariffs[2].openingFee = INT64_MIN;
  w.st.tariffs[2].pricePerMinute = 1000;
  const char* line = "94-01-14  10:00:00  Connected";
  const std::int64_t limit = 1'000'000'000'000'000;
  EXPECT_EQ(priceCall(w.st, line, clockSeconds("10:00:00"), 4050, 1, 1), limit);
  EXPECT_EQ(priceCall(w.st, line, clockSeconds("10:00:00"), -4050, 1, 1), -limit);
  EXPECT_EQ(priceCall(w.st, line, clockSeconds("10:00:00"), 60, 2, 2), -limit);
  EXPECT_EQ(priceCall(w.st, line, clockSeconds("10:00:00"), 0, 1, 1), limit);
}

// The quick pricing of a log's calls answers as priceCall does: random
// tables of overlapping rows, groups of every size and damaged bounds, starts
// at and beyond the edges of the range it takes.
TEST(QuickTariffs, SamePriceAsPriceCall) {
  test::World w;
  w.st.holidays.assign({"94-01-06"});
  std::mt19937_64 random(3);
  const std::int64_t edges[] = {0,          86399,     -1,        (1 << 30) - 1, -(1 << 30) + 1, 1 << 30,
                                -(1 << 30), INT32_MAX, INT32_MIN, INT64_MAX,     INT64_MIN,      5'000'000'000};
  auto anySecond = [&] {
    return random() % 3 ? static_cast<std::int64_t>(random() % 86400) : edges[random() % std::size(edges)];
  };
  const char* dates[] = {"94-01-14", "94-01-15", "94-01-16", "94-01-06", "94-1", ""};
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i <= kMaxTariffs; ++i) {
      TariffRecord& r = w.st.tariffs[i];
      r.dayMask = static_cast<int>(random() % 256);
      r.startSecond = anySecond();
      const bool near = random() % 4 && r.startSecond < INT64_MAX / 2;
      r.endSecond = near ? r.startSecond + static_cast<std::int64_t>(random() % 50000) : anySecond();
      r.openingFee = static_cast<std::int64_t>(random() % 1000);
      r.pricePerMinute = static_cast<std::int64_t>(random() % 1000);
    }
    const QuickTariffs quick(w.st.tariffs);
    for (int call = 0; call < 200; ++call) {
      const int first = static_cast<int>(random() % (kMaxTariffs + 10)) - 3;
      const int last = first + static_cast<int>(random() % 12) - 2;
      const std::int64_t start = anySecond();
      const std::int64_t duration = static_cast<std::int64_t>(random() % 5000);
      const char* date = dates[random() % std::size(dates)];
      ASSERT_EQ(quick.priceCall(w.st, date, start, duration, first, last),
                priceCall(w.st, date, start, duration, first, last))
          << "round " << round << " rows " << first << ".." << last << " start " << start << " " << date;
    }
  }
}

}  // namespace
}  // namespace kuplo
