// A whole run over tariff prices no telephone company ever asked: the totals,
// the forecasts and every report stop at the 64-bit limits instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frame/state.h"
#include "run/run_sequence.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// `count` one-minute calls on `date` to `number`.
std::string calls(const std::string& date, const std::string& number, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += crlf({date + "  20:00:00  Connected with : BBS, 14400", date + "  20:00:00  Number #  : " + number,
                   date + "  20:01:00  Elapsed time 0:01:00"});
  return bytes;
}

TEST(AbsurdPrices, TotalsForecastsAndReportsSaturate) {
  const std::string dashes(43, '-');
  test::World w;
  const test::TempDir& dir = w.dir;
  // Each call is held to 10^12 marks; 10 000 of them pass what 64 bits hold.
  const std::string line(40, '-');
  dir.write("kuplo.tar", crlf({"Tariffit", line, "Kallis", "12345678 00:00:00 23:59:59 0+99999999999999999999", line,
                               "Halpa", "12345678 00:00:00 23:59:59 0+-99999999999999999999", line}));
  dir.write("kuplo.box", crlf({dashes, "Kallis BBS", "Kallis", "111", dashes, "Halpa BBS", "Halpa", "222", dashes}));
  dir.write("kuplo.ap", "");
  dir.write("TELIX.USE", "93-12-01  00:00:01  Telix usage log\r\n" + calls("93-12-01", "222", 10000) +
                             calls("94-01-14", "111", 10000));
  test::FaultPlatform& pf = w.pf;
  ScreenState& st = w.st;
  // Every report on the screen, then all of them printed, then the graph.
  pf.pushKeys({"P", "K", "B", "G", "T", "A", "T", "G", "Q"});
  ASSERT_EQ(runProgram(st, {}), 0);
  EXPECT_EQ(pf.keysLeft(), 0u);

  EXPECT_EQ(st.boxes[1].totalCost, INT64_MAX);
  EXPECT_EQ(st.boxes[1].todayCost, INT64_MAX);
  EXPECT_EQ(st.boxes[2].totalCost, INT64_MIN);
  EXPECT_EQ(st.months[1].totalCost, INT64_MAX);
  EXPECT_EQ(st.months[12].totalCost, INT64_MIN);
  EXPECT_EQ(st.todayTotalCost, INT64_MAX);
  EXPECT_EQ(st.periodForecast, INT64_MAX);  // x 61 / 14
  // The forecast goes into the history as it is, and reads back the same.
  EXPECT_NE(dir.read("kuplo.his").find("94-01-14, 9223372036854775.807 \r\n"), std::string::npos)
      << dir.read("kuplo.his");
  // The day at today's rate (x 30) and the forecasts (x 31 / 14, x 61 / 14):
  // too wide for their field, they run on into the next row.
  const std::vector<std::string> rows = test::rowsAtWaits(pf);
  const std::string most = "%9223372036854775.81 mk";
  for (const char* label :
       {"Kuukaudessa tulisi:", "Ennuste kuluvalle kuukaudelle:", "Ennuste kuluvalle laskutuskaudelle:"}) {
    bool saturated = false;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
      saturated = saturated || (rows[i].find(label) != std::string::npos && rows[i + 1].starts_with(most));
    EXPECT_TRUE(saturated) << label;
  }
  // The printed fields keep their width: the amount's last digits, never a wrapped value.
  ASSERT_EQ(pf.printJobs.size(), 2u);
  EXPECT_NE(pf.printJobs[0].find("Kallis BBS          0000 kpl    66 h  40 min   0 sek 54775.81 mk"), std::string::npos)
      << pf.printJobs[0];
}

}  // namespace
}  // namespace kuplo
