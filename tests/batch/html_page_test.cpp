// The HTML page: its tables hold the text report's rows with the same
// figures, data out of the files stays text wherever the page names it, and
// the page reaches for nothing outside itself.
#include "batch/html_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "platform/cp437_literal.h"
#include "support/fixtures.h"
#include "support/html_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

// Empties only outBytes before running, so one World can serve several runs and each returned text
// belongs to its own run. A status other than 0 is recorded as a failure with the error text, but
// the caller still gets whatever was written.
std::string run(test::World& w, const std::vector<std::string>& args) {
  w.pf.outBytes.clear();
  EXPECT_EQ(runBatch(w.pf, args), 0) << w.pf.err;
  return w.pf.outBytes;
}

TEST(HtmlPage, ItsTablesAreTheTextReportsRowsWithTheSameFigures) {
  test::World w;
  w.fixture("realistic-1");
  // Each report runs twice over the same data, as HTML and as text, and both are reduced to lists
  // of row strings that must match in order as well as in content.
  for (const char* report : {"box", "month", "day", "all"}) {
    SCOPED_TRACE(report);
    const std::string page = run(w, {"--report", report, "--html"});
    const std::vector<std::string> rows = test::htmlTableRows(page);
    EXPECT_EQ(rows, test::textReportRows(run(w, {"--report", report})));
    // Two empty lists would also compare equal, so a minimum row count shows that rows were really
    // found.
    EXPECT_GE(rows.size(), 3u);
  }
  // Agreement between the two forms would not reveal a figure wrong in both, so the totals row is
  // also pinned: 583221 seconds is 162 * 3600 + 21, shown as 162 h 0 min 21 sek.
  const std::string page = run(w, {"--report", "month", "--html"});
  EXPECT_NE(page.find("<tr><th scope=\"row\">Kaikki yhteensä</th><td class=\"n\">1503</td>"
                      "<td class=\"n\">162 h   0 min  21 sek</td><td class=\"n\">2885.66</td></tr>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<th scope=\"col\">Kuukausi</th><th scope=\"col\" class=\"n\">Soittoja</th>"
                      "<th scope=\"col\" class=\"n\">Aika yhteensä</th><th scope=\"col\" class=\"n\">Mk</th>"),
            std::string::npos);
}

// Which charts each page holds, inline, and nothing that a browser would fetch.
TEST(HtmlPage, ChartsInlineAndNothingFromOutside) {
  test::World w;
  w.fixture("realistic-1");
  // For each report, the number of svg elements expected and whether the month chart's caption is
  // on the page; "all" holds both the month chart and the graph.
  const struct {
    const char* report;
    int charts;
    bool month;
  } cases[] = {{"box", 0, false}, {"day", 0, false}, {"month", 1, true}, {"graph", 1, false}, {"all", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    const std::string page = run(w, {"--report", c.report, "--html"});
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"fi\">\n<head>\n<meta charset=\"utf-8\">\n")) << page;
    EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
    int svgs = 0;
    for (auto at = page.find("<svg "); at != std::string::npos; at = page.find("<svg ", at + 1)) ++svgs;
    EXPECT_EQ(svgs, c.charts);
    // An XML declaration belongs at the head of a standalone SVG document, not inside an HTML
    // body.
    EXPECT_EQ(page.find("<?xml"), std::string::npos);
    // Comparing the two truth values also fails a page that has the caption where no month chart
    // belongs.
    EXPECT_EQ(page.find("Kuukausiraportti: helmikuu 1993 - tammikuu 1994") != std::string::npos, c.month);
    EXPECT_NE(page.find("@media print"), std::string::npos);
    // The url( entries name only absolute targets, so a reference within the page, such as
    // url(#id), would still pass.
    for (const char* outside : {"<script", "<link", "<img", "src=", "href=", "@import", "url(http", "url(/"})
      EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
}

// A box name and a log name of markup are characters on the page: in the
// tables, the heading and the title. Control bytes show as their glyphs.
TEST(HtmlPage, NamesOfMarkupStayText) {
  test::World w;
  w.fixture("realistic-1");
  const std::string markup = "<b>I</b><script>y</script>";
  std::string boxes = test::fixtureFile("realistic-1/kuplo.box");
  // The counts 8 and 11 are the lengths of the replaced names; if the fixture lacked a name,
  // replace would throw std::out_of_range.
  boxes.replace(boxes.find("Ilta BBS"), 8, markup);
  boxes.replace(boxes.find("Otso System"), 11, "O&'\"\x1b[2J");
  w.files({{"kuplo.box", boxes}, {"a<i>b.use", test::fixtureFile("realistic-1/TELIX.USE")}});
  const std::string page = run(w, {"--report", "all", "--html", "/FILE", "a<i>b.use"});
  EXPECT_NE(page.find("<td>&lt;b&gt;I&lt;/b&gt;&lt;script&gt;y&lt;/script&gt;</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<td>O&amp;&#39;&quot;\u2190[2J</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<title>KUPLO: Loki A&lt;I&gt;B.USE, 1993-02-03 - 1994-01-14</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>Loki A&lt;I&gt;B.USE, 1993-02-03 - 1994-01-14</h1>"), std::string::npos);
  // The log name is shown in capitals, so its tag is looked for in both cases, and over the whole
  // page rather than just the places checked above.
  for (const char* tag : {"<b>", "<script", "<I>", "<i>", "\x1b"}) EXPECT_EQ(page.find(tag), std::string::npos) << tag;
}

// A selection's page: its heading names it, and its month table lists the
// selection's months by year and month with the figures of the totals table.
TEST(HtmlPage, ASelectionsMonthsAreTheTotalsTablesMonths) {
  test::World w;
  w.fixture("realistic-1");
  // Both runs get the same selection, so any difference between the lists comes from the output
  // form.
  const std::vector<std::string> selection = {"--period", "1993-Q4", "--box", "Ilta BBS"};
  std::vector<std::string> args = {"--report", "month", "--html"}, totals = {"--export", "totals", "--by", "month"};
  args.insert(args.end(), selection.begin(), selection.end());
  totals.insert(totals.end(), selection.begin(), selection.end());
  const std::string page = run(w, args);
  EXPECT_NE(page.find("<h1>Loki TELIX.USE, 1993-02-03 - 1994-01-14; Valinta: 1993-10-01 - 1993-12-31; boxi Ilta "
                      "BBS</h1>"),
            std::string::npos)
      << page;
  // month,calls,seconds,cost,...: the cost to the penny, as the page shows it.
  std::vector<std::string> expected;
  const std::string csv = run(w, totals);
  // Starts after the header record and steps from one CR LF to the next; the last record's CR LF
  // puts the position at the end of the text, which stops the loop.
  for (std::size_t at = csv.find("\r\n") + 2; at < csv.size(); at = csv.find("\r\n", at) + 2) {
    std::vector<std::string> cells;
    // Splitting at bare commas is enough here, as the first four fields are a month and plain
    // figures that need no quotes.
    for (std::size_t from = at, comma; cells.size() < 4; from = comma + 1) {
      comma = csv.find(',', from);
      cells.push_back(csv.substr(from, comma - from));
    }
    if (cells[0].empty()) continue;  // the total row
    // Drops the third decimal as text, without rounding: 2885.660 becomes 2885.66. The seconds in
    // cells[2] are left out because the page words them as hours, minutes and seconds.
    expected.push_back(cells[0] + " " + cells[1] + " " + cells[3].substr(0, cells[3].size() - 1));
  }
  std::vector<std::string> shown;
  for (const std::string& row : test::htmlTableRows(page)) {
    // Keeps the month rows only; header and total rows do not begin with a year.
    if (!row.starts_with("1993-")) continue;
    // The month and its space fill positions 0 to 7, so the search from 8 finds the space after
    // the call count. A row "1993-10 12 3 h 4 min 5 sek 6.78" gives "1993-10 12 6.78".
    shown.push_back(row.substr(0, row.find(' ', 8)) + " " + row.substr(row.rfind(' ') + 1));
  }
  EXPECT_EQ(shown, expected);
  // October to December make three months; this also keeps two empty lists from passing.
  EXPECT_EQ(shown.size(), 3u);
}

// The span is taken from the dates that open the first log line and the last end line. It needs
// both to be calendar dates: 93-02-30 drops the whole span although the other end is valid. A
// selection follows after a semicolon, with or without a span.
TEST(HtmlPage, HeadingNamesTheLogsSpanAndTheSelection) {
  const struct {
    const char* first;
    const char* last;
    std::optional<std::string> selection;
    std::string heading;
  } cases[] = {
      {"93-02-03  00:00:01  Telix usage log", "94-01-14  19:00:00  Elapsed", std::nullopt,
       "Loki TELIX.USE, 1993-02-03 - 1994-01-14"},
      {"93-02-03", "93-02-03", "Valinta: 1993-02, Ilta BBS",
       "Loki TELIX.USE, 1993-02-03 - 1993-02-03; Valinta: 1993-02, Ilta BBS"},
      {"Telix usage log", "", std::nullopt, "Loki TELIX.USE"},
      {"93-02-30  00:00:01", "94-01-14", std::nullopt, "Loki TELIX.USE"},
      {"", "", "Valinta: 1995", "Loki TELIX.USE; Valinta: 1995"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    // The heading's inputs are set directly in a fresh state, so no log is read and no case
    // inherits another's lines.
    test::World w;
    w.st.logFileName = "TELIX.USE";
    w.st.firstLogLine = c.first;
    w.st.lastEndLine = c.last;
    EXPECT_EQ(pageHeading(w.st, c.selection), c.heading);
  }
}

}  // namespace
}  // namespace kuplo
