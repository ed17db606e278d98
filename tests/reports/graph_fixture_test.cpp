// The graph of the realistic fixture, drawn from its history file, against
// the screen a correct program shows.
#include <gtest/gtest.h>

#include "platform/memory_platform.h"
#include "reports/graph.h"
#include "support/screen_rows.h"
#include "support/temp_dir.h"

namespace kuplo {
namespace {

TEST(GraphFixture, ReportAreaMatchesTheExpectedScreen) {
  const std::string fixture = test::fixturesDirectory() + "/realistic-1/expected/";
  test::TempDir dir;
  dir.write("kuplo.his", test::readWholeFile(fixture + "kuplo.his"));
  MemoryPlatform pf(dir.path());
  State st(pf);
  st.periodFirstMonth = 1;
  st.todayTotalCost = 3340;
  st.periodForecast = 444080;
  drawGraph(st, 0);
  // The graph draws the report area only: rows 6-23, columns 6-74.
  EXPECT_TRUE(test::matchesFixture(st.screen, test::loadFixtureScreen(fixture + "screen-G"), 6, 23, 6, 74));
}

}  // namespace
}  // namespace kuplo
