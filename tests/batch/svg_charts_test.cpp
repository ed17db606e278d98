// What the SVG charts say: the unit on the value axis, a graph whose value
// axis starts at 0, no day that the calendar lacks, a month chart titled by
// the months it shows, and amounts never cut.
#include "batch/svg_charts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437_literal.h"
#include "support/world.h"

namespace kuplo {
namespace {

// The texts of the image's <text> elements, in order.
std::vector<std::string> textsOf(const std::string& svg) {
  std::vector<std::string> texts;
  for (auto at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const auto from = svg.find('>', at) + 1;
    texts.push_back(svg.substr(from, svg.find("</text>", from) - from));
  }
  return texts;
}

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// One forecast on the period's first day: every later day of the period
// gets an estimate, and so a bar, where the calendar has the day.
TEST(SvgCharts, GraphScaleStartsAtZeroInMarksAndLeavesOutDaysNoCalendarHas) {
  struct {
    const char* today;
    const char* history;
    int bars;  // the period's two months
    int thirties;
  } cases[] = {{"94-01-14", "94-01-01, 420.5 \r\n", 31 + 28, 1},
               {"96-01-14", "96-01-01, 420.5 \r\n", 31 + 29, 1},
               {"93-11-20", "93-11-01, 420.5 \r\n", 30 + 31, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.today);
    test::World w;
    w.today(c.today);
    w.files({{"kuplo.his", c.history}});
    const std::string svg = graphSvg(w.st);
    const auto texts = textsOf(svg);
    // The estimates' pattern and the legend's two boxes aside.
    EXPECT_EQ(countOf(svg, "fill=\"#AA5500\"/>") + countOf(svg, "fill=\"url(#arvio)\"/>") - 3, c.bars) << svg;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "30"), c.thirties);
    EXPECT_TRUE(has(texts, "mk"));
    EXPECT_TRUE(has(texts, "0"));
    EXPECT_TRUE(has(texts, "450"));  // steps of 50 past the forecast's 420.5
    EXPECT_FALSE(has(texts, "500"));
  }
}

TEST(SvgCharts, MonthChartNamesItsMonthsAndTheirYearsAndCutsNoAmount) {
  struct {
    const char* first;
    const char* last;
    std::string title;
    bool yearsAddedUp;
  } cases[] = {
      {"93-02-03  00:00:01  Telix usage log", "94-01-14  19:00:00  Elapsed",
       "Kuukausiraportti: helmikuu 1993 - tammikuu 1994", false},
      {"93-02-03", "93-11-30", "Kuukausiraportti: helmikuu - marraskuu 1993", false},
      {"93-06-01", "93-06-30", "Kuukausiraportti: kesäkuu 1993", false},
      {"93-02-03", "94-02-01", "Kuukausiraportti: helmikuu 1993 - helmikuu 1994", true},
      {"Telix usage log", "", "Kuukausiraportti", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    test::World w;
    w.st.firstLogLine = c.first;
    w.st.lastEndLine = c.last;
    w.st.months[2] = MonthRecord{1000000, 874861291, 4140495390};
    w.st.logCost = 4140495390;
    const auto texts = textsOf(monthSvg(w.st));
    EXPECT_TRUE(has(texts, c.title));
    EXPECT_EQ(has(texts, "Saman kuukauden puhelut eri vuosilta yhteensä"), c.yearsAddedUp);
    std::string all;
    for (const auto& t : texts) all += t + "|";
    EXPECT_EQ(all.find("Perjantai"), std::string::npos) << all;
    EXPECT_TRUE(has(texts, "mk"));
    EXPECT_TRUE(has(texts, "4140495.39"));
    EXPECT_TRUE(has(texts, "Kaikki yhteensä: 4140495.39 mk"));
  }
}

}  // namespace
}  // namespace kuplo
