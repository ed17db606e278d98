// Reading the usage log: calls found, recognised, priced and totalled.
#include "calllog/usage_log.h"

#include <gtest/gtest.h>

#include "calllog/log_world.h"

namespace kuplo {
namespace {

using namespace test;

const std::string D = "94-01-10";  // a Monday, not today
const std::string T = "94-01-14";  // today

// The boxes are added in a fixed order because the tests address them by index: Alpha is 1, Beta
// 2, Odd 3, and a box that a test adds itself becomes 4. Inserting one here shifts every index
// used below.
struct Reader : ::testing::Test {
  LogWorld w;
  // A reference into w, so w has to stay declared before it: members are initialised in
  // declaration order.
  ScreenState& st = w.st;
  void SetUp() override {
    // 222 stands in both Alpha's and Beta's list on purpose: the row dialling it expects box 1, so
    // the lowest index wins.
    w.box("Alpha", "/111/222/");
    w.box("Beta", "/222/333/", 2, 3);
    // The entry looks odd because the number is what follows the first # of the line, five
    // characters on. In "#1 Number #  : 444" that skips "#1 Nu" less its last letter's successor,
    // leaving "mber #  : 444", which has to match this list entry whole.
    w.box("Odd", "/mber #  : 444/");
  }
};

TEST_F(Reader, CallsFoundAndTotalled) {
  // Costs are in thousandths of a mark, and only full minutes add to the starting price. Alpha's
  // expected costs fit 1000 plus 100 a minute: 30 s gives 1000, 120 s gives 1200. Beta's fit 2000
  // plus 500 a minute at 10:00 and 3000 plus 600 at 13:00, so its 59 s call at 13:00 costs 3000.
  struct {
    const char* what;
    std::vector<std::string> lines;
    std::int64_t calls, seconds, cost, todaySeconds, todayCost;
    // An index into the boxes, counted from 1; 0 means that no call was found.
    int lastBox;
    std::int64_t lastSeconds;
    int lastEnd;  // index of lastEndLine in lines, -1 for empty
  } cases[] = {
      {"first line is a connect line",
       {connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00")},
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       -1},
      {"back to back",
       {kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:02:00"),
        connected(D, "13:00:00"), dialled(D, "13:00:00", "333"), elapsed(D, "13:00:59")},
       2,
       179,
       1200 + 3000,
       0,
       0,
       2,
       59,
       6},
      {"first box that lists the number",
       {kHead, connected(D, "09:00:00"), dialled(D, "09:00:00", "222"), elapsed(D, "09:01:00")},
       1,
       60,
       1100,
       0,
       0,
       1,
       60,
       3},
      {"an earlier # takes the number from there",
       {kHead, connected(D, "10:00:00"), logLine(D, "10:00:00", "#1 Number #  : 444"), elapsed(D, "10:00:30")},
       1,
       30,
       1000,
       0,
       0,
       3,
       30,
       3},
      {"across midnight counts for the connect date",
       {kHead, connected("94-01-13", "23:59:50"), dialled("94-01-13", "23:59:50", "111"), elapsed(T, "00:00:20")},
       1,
       30,
       1000,
       0,
       0,
       1,
       30,
       3},
      {"today, and the same day of another month and year",
       {kHead, connected(T, "10:00:00"), dialled(T, "10:00:00", "111"), elapsed(T, "10:01:00"),
        connected("93-01-14", "10:00:00"), dialled("93-01-14", "10:00:00", "111"), elapsed("93-01-14", "10:02:00"),
        connected("93-12-14", "10:00:00"), dialled("93-12-14", "10:00:00", "111"), elapsed("93-12-14", "10:03:00")},
       3,
       360,
       1100 + 1200 + 1300,
       60,
       1100,
       1,
       180,
       9},
      {"a connect line as the last line is not priced",
       {kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00"),
        connected(D, "11:00:00")},
       1,
       60,
       1100,
       0,
       0,
       1,
       60,
       3},
      {"a log ending in the middle of a call ends it with its last line",
       {kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), logLine(D, "10:05:00", "Capture file opened")},
       1,
       300,
       1500,
       0,
       0,
       1,
       300,
       3},
      {"lines inside a call, an Exit line",
       {kHead, logLine(D, "09:00:00", "Telix started"), connected(D, "10:00:00"), dialled(D, "10:00:00", "111"),
        logLine(D, "10:01:00", "Download Zmodem : X.ZIP"), logLine(D, "10:03:00", "Exit (hang up)"),
        logLine(D, "10:04:00", "Elapsed time 0:04:00")},
       1,
       180,
       1300,
       0,
       0,
       1,
       180,
       5},
      {"the end line opens the next call",
       {kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), logLine(D, "10:01:00", "Exit Connected"),
        dialled(D, "10:01:00", "111"), elapsed(D, "10:02:00")},
       2,
       120,
       2200,
       0,
       0,
       1,
       60,
       5},
      {"empty log", {}, 0, 0, 0, 0, 0, 0, 0, -1},
      {"NUL bytes are text like any other",
       {kHead, std::string("94-01-10  09:00:00  Script\0X", 28), connected(D, "10:00:00", std::string("A\0B", 3)),
        dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00")},
       1,
       60,
       1100,
       0,
       0,
       1,
       60,
       4},
      {"a line of several megabytes between calls",
       {kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:01:00"),
        std::string(5 << 20, 'x'), connected(D, "11:00:00"), dialled(D, "11:00:00", "111"), elapsed(D, "11:01:00")},
       2,
       120,
       2200,
       0,
       0,
       1,
       60,
       7},
  };
  // The "Exit Connected" row shows that one line can do two jobs: it ends the first call at 10:01
  // and starts the second, so the 120 seconds are split into two calls of 60.
  for (const auto& c : cases) {
    // Totals add up in the state, so each row reads its log in a new world instead of the
    // fixture's. The three boxes are repeated in the fixture's order, since lastBox is compared by
    // index.
    LogWorld fresh;
    fresh.box("Alpha", "/111/222/");
    fresh.box("Beta", "/222/333/", 2, 3);
    fresh.box("Odd", "/mber #  : 444/");
    fresh.log(c.lines);
    readUsageLog(fresh.st);
    const State& s = fresh.st;
    EXPECT_EQ(fresh.calls(), c.calls) << c.what;
    EXPECT_EQ(s.logSeconds, c.seconds) << c.what;
    EXPECT_EQ(s.logCost, c.cost) << c.what;
    EXPECT_EQ(s.todayTotalSeconds, c.todaySeconds) << c.what;
    EXPECT_EQ(s.todayTotalCost, c.todayCost) << c.what;
    EXPECT_EQ(s.lastBox, c.lastBox) << c.what;
    EXPECT_EQ(s.lastSeconds, c.lastSeconds) << c.what;
    EXPECT_EQ(s.lastEndLine, c.lastEnd < 0 ? "" : c.lines[c.lastEnd]) << c.what;
    // The first line is kept even when it yields no call, as in the connect-line row. The test for
    // an empty log also keeps lines[0] from being read out of range.
    EXPECT_EQ(s.firstLogLine, c.lines.empty() ? "" : c.lines[0]) << c.what;
    // Every number dialled in the table is in some box's list, so no row may open the dialog or
    // change the box file.
    EXPECT_FALSE(s.boxFileRewritten) << c.what;
  }
}

TEST_F(Reader, BoxTodayAndMonthTotals) {
  // Beta's two calls lie in January of different years and at different rates: 60 s at 10:00 costs
  // 2000 + 500 = 2500, 120 s at 13:00 costs 3000 + 2 * 600 = 4200. Alpha's 10 s call has no full
  // minute and costs the bare 1000.
  w.log({kHead, connected(T, "10:00:00"), dialled(T, "10:00:00", "333"), elapsed(T, "10:01:00"),
         connected("93-01-20", "13:00:00"), dialled("93-01-20", "13:00:00", "333"), elapsed("93-01-20", "13:02:00"),
         connected("93-02-20", "13:00:00"), dialled("93-02-20", "13:00:00", "111"), elapsed("93-02-20", "13:00:10"),
         // damaged month fields: 00 has its own unshown entry, 13 is outside the table
         connected("94-00-10", "10:00:00"), dialled("94-00-10", "10:00:00", "111"), elapsed("94-00-10", "10:01:00"),
         connected("94-13-10", "10:00:00"), dialled("94-13-10", "10:00:00", "111"), elapsed("94-13-10", "10:01:00")});
  readUsageLog(st);
  const BoxRecord& beta = st.boxes[2];
  EXPECT_EQ(beta.callCount, 2);
  EXPECT_EQ(beta.totalSeconds, 180);
  EXPECT_EQ(beta.totalCost, 2500 + 4200);
  // Of Beta's two calls only the one dated today counts here, while callCount and totalSeconds
  // above take both.
  EXPECT_EQ(beta.todaySeconds, 60);
  EXPECT_EQ(beta.todayCost, 2500);
  EXPECT_EQ(st.boxes[1].callCount, 3);
  EXPECT_EQ(st.boxes[1].todayCost, 0);
  EXPECT_EQ(st.months[1].callCount, 2);  // January of both years
  EXPECT_EQ(st.months[1].totalSeconds, 180);
  EXPECT_EQ(st.months[1].totalCost, 6700);
  EXPECT_EQ(st.months[2].callCount, 1);
  EXPECT_EQ(st.months[0].callCount, 1);
  // The sum runs over the whole table, entry 0 included, so a call booked under a wrong month
  // would show up here even if the entries checked above were right.
  std::int64_t monthCalls = 0;
  for (const auto& m : st.months) monthCalls += m.callCount;
  EXPECT_EQ(monthCalls, 4);  // the month-13 call is in the log and box totals only
  EXPECT_EQ(st.logCost, 2500 + 4200 + 1000 + 1100 + 1100);
}

TEST_F(Reader, DialogInTheMiddleLeavesEveryCallCounted) {
  // The unknown 555 comes between two known numbers, so a call lost or counted twice around the
  // dialog would change Alpha's or Beta's figures. The last two calls both cost 3000, but
  // differently: 2000 + 2 * 500 at 10:30, and the bare 3000 for 30 s at 13:00.
  w.log({kHead, connected(D, "09:00:00"), dialled(D, "09:00:00", "111"), elapsed(D, "09:01:00"),
         connected(D, "10:00:00", "Beta Board, 2400"), dialled(D, "10:00:00", "555"), elapsed(D, "10:01:00"),
         connected(D, "10:30:00", "Beta Board, 2400"), dialled(D, "10:30:00", "555"), elapsed(D, "10:32:00"),
         connected(D, "13:00:00"), dialled(D, "13:00:00", "333"), elapsed(D, "13:00:30")});
  w.pf.pushKey(keys::Enter);  // the pre-selected Beta takes the new number; asked once only
  readUsageLog(st);
  // The new number goes to the end of the list and brings its own closing slash, so the list still
  // begins and ends with one.
  EXPECT_EQ(st.boxes[2].numbers.trimmed(), "/222/333/555/");
  EXPECT_EQ(st.boxes[1].callCount, 1);
  EXPECT_EQ(st.boxes[1].totalCost, 1100);
  EXPECT_EQ(st.boxes[2].callCount, 3);
  EXPECT_EQ(st.boxes[2].totalSeconds, 60 + 120 + 30);
  EXPECT_EQ(st.boxes[2].totalCost, 2500 + 3000 + 3000);
  EXPECT_EQ(st.logCost, 1100 + 2500 + 3000 + 3000);
  EXPECT_EQ(st.lastBox, 2);
  EXPECT_EQ(st.lastCost, 3000);
}

// A number added to a box whose list is already past 220 characters is
// known from the very next call on: the dialog asks once.
TEST_F(Reader, NumberAddedToALongListIsKnownOnItsNextCall) {
  std::string list = "/";
  // Each entry takes 11 characters with its slash, so the list is 1 + 30 * 11 = 331 long. The last
  // one, 90-1000029, starts at offset 320, and the second call dials it to show that the far end
  // is searched too.
  for (int i = 0; i < 30; ++i) list += "90-" + std::to_string(1000000 + i) + "/";
  w.box("Long BBS", list);
  w.log({kHead, connected(D, "09:00:00", "Long BBS"), dialled(D, "09:00:00", "90-7654321"), elapsed(D, "09:01:00"),
         connected(D, "10:00:00"), dialled(D, "10:00:00", "90-1000029"), elapsed(D, "10:01:00"),
         connected(D, "11:00:00"), dialled(D, "11:00:00", "90-7654321"), elapsed(D, "11:01:00")});
  w.pf.pushKey(keys::Enter);  // the pre-selected box takes the number
  readUsageLog(st);
  EXPECT_EQ(st.boxes[4].numbers.trimmed(), list + "90-7654321/");
  EXPECT_EQ(st.boxes[4].callCount, 3);
  // The single key was used by the first call. A second dialog for the same number would have
  // found no key waiting.
  EXPECT_EQ(w.pf.keysLeft(), 0u);
}

TEST_F(Reader, ProgressShowsTheTotalBeforeTheLastCall) {
  // 16 full minutes make the first call 1000 + 16 * 100 = 2600. The second, 59 s at 13:00, costs
  // 3000.
  w.log({kHead, connected(D, "10:00:00"), dialled(D, "10:00:00", "111"), elapsed(D, "10:16:00"),
         connected(D, "13:00:00"), dialled(D, "13:00:00", "333"), elapsed(D, "13:00:59")});
  readUsageLog(st);
  EXPECT_EQ(w.events.readings, std::vector<std::string>{""});  // the log
  EXPECT_EQ(w.events.costs, std::vector<std::int64_t>{2600});  // the 3.000 of the last call left out
  EXPECT_EQ(st.logCost, 5600);
}

TEST_F(Reader, TotalsBeyondThirtyTwoBitsStayExact) {
  // With nothing added per minute, each one-second call costs exactly 1,500,000,000. One fits a
  // signed 32-bit integer, two (3,000,000,000) do not, and three (4,500,000,000) pass the unsigned
  // limit of 4,294,967,295 as well.
  w.tariff(4, "Huge", 1'500'000'000, 0);
  w.box("Huge", "/999/", 4, 4);
  w.log({kHead, connected(T, "10:00:00"), dialled(T, "10:00:00", "999"), elapsed(T, "10:00:01"),
         connected(T, "11:00:00"), dialled(T, "11:00:00", "999"), elapsed(T, "11:00:01"), connected(T, "12:00:00"),
         dialled(T, "12:00:00", "999"), elapsed(T, "12:00:01")});
  readUsageLog(st);
  EXPECT_EQ(st.logCost, 4'500'000'000);
  EXPECT_EQ(st.boxes[4].totalCost, 4'500'000'000);
  EXPECT_EQ(st.todayTotalCost, 4'500'000'000);
  EXPECT_EQ(st.months[1].totalCost, 4'500'000'000);
  // One report for three calls: the progress carries the running total, here the first two calls,
  // not the price of a single call.
  EXPECT_EQ(w.events.costs, std::vector<std::int64_t>{3'000'000'000});
}

TEST_F(Reader, CarriageReturnsAloneDoNotEndLines) {
  // Written directly to the file so that it holds no LF at all.
  w.dir.write("TELIX.USE", kHead + "\r" + connected(D, "10:00:00") + "\r" + dialled(D, "10:00:00", "111") + "\r" +
                               elapsed(D, "10:01:00") + "\r");
  readUsageLog(st);
  EXPECT_EQ(w.calls(), 0);  // the whole file is its first line
  // One character more than the heading is compared, to show that the CR stays in the line as
  // ordinary text.
  EXPECT_EQ(st.firstLogLine.substr(0, kHead.size() + 1), kHead + "\r");
}

TEST(Forecast, FirstAndSecondMonthOfThePeriod) {
  struct {
    const char* today;
    // Equal to today's month when the period has just begun. Otherwise today is in the second
    // month, and the month before counts too.
    int firstMonth;
    // The forecast is (previous + current) / days * 61. Days is today's day of the month, plus 31
    // in the second month: 10 + 31 = 41 for 95-04-10, and 31 + 31 = 62 for 95-12-31, although
    // November has 30 days.
    std::int64_t previous, current, forecast;
  } cases[] = {
      {"95-03-10", 3, 0, 123456, 753082},      // 123456 / 10 * 61 = 753081.6
      {"95-04-10", 3, 100000, 50000, 223171},  // 150000 / 41 * 61 = 223170.73...
      {"95-01-02", 1, 0, 1000, 30500},
      {"95-12-31", 11, 61, 62, 121},  // 123 / 62 * 61 = 121.016...
      {"95-03-02", 3, 0, 1, 30},      // 30.5: the half goes to the even 30
      {"95-03-02", 3, 0, 3, 92},      // 91.5: to 92
  };
  for (auto c : cases) {
    LogWorld w;
    w.st.today = c.today;
    w.st.periodFirstMonth = c.firstMonth;
    // Characters 3 and 4 of YY-MM-DD are the month: "95-04-10" gives "04", so 4.
    const int m = std::stoi(std::string(c.today).substr(3, 2));
    w.st.months[m].totalCost = c.current;
    // Set only in a second month. In a January that begins a period, m - 1 would be entry 0, which
    // belongs to no real month.
    if (m != c.firstMonth) w.st.months[m - 1].totalCost = c.previous;
    EXPECT_EQ(billingPeriodForecast(w.st), c.forecast) << c.today;
  }
}

}  // namespace
}  // namespace kuplo
