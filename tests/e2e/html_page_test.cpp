// The HTML page as its readers see it: opened in headless Chromium, its DOM
// holds every row of the text report in either face, a box or log name of
// markup stays text, the screenshot shows tables and charts, and it prints
// on A4. Where Chromium cannot run, the browser tests say so and skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "e2e/chromium.h"
#include "e2e/endings_support.h"
#include "e2e/pdf_text.h"
#include "e2e/script_run.h"
#include "support/html_rows.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

// kuplo in `directory` without a terminal, standard output into the file `out`; the exit status.
int runInto(const std::string& directory, const std::vector<std::string>& args, const std::string& lang,
            const std::string& out) {
  return runIn(directory, args, {.lang = lang, .stdoutTo = out}).status;
}

// The text between `open` and the next "</".
std::string elementText(const std::string& dom, const std::string& open) {
  const auto at = dom.find(open);
  if (at == std::string::npos) return "<none>";
  const auto from = at + open.size();
  return test::htmlUnescaped(dom.substr(from, dom.find("</", from) - from));
}

struct Face {
  const char* lang;
  const char* code;       // the page's lang
  const char* countUnit;  // after a count in the text report
  const char* timeHeading;
};

TEST(HtmlInBrowser, EveryRowOfTheTextReportInEitherFace) {
  const Chromium browser;
  if (!browser.unusable().empty()) GTEST_SKIP() << browser.unusable();
  test::TempDir data;
  writeFiles(data.path(), realisticFiles());
  std::vector<Face> faces = {{"C.UTF-8", "fi", "kpl", "Aika yhteensä"}};
  if (localeMade("en_GB.UTF-8")) faces.push_back({"en_GB.UTF-8", "en", "calls", "Total time"});
  if (localeMade("sv_FI.UTF-8")) faces.push_back({"sv_FI.UTF-8", "sv", "samtal", "Total tid"});
  for (const Face& face : faces) {
    for (const char* report : {"box", "month", "day", "all"}) {
      SCOPED_TRACE(std::string(face.lang) + " " + report);
      const std::string page = data.file(std::string(report) + ".html"), text = data.file("report.txt");
      ASSERT_EQ(runInto(data.path(), {"--report", report, "--html"}, face.lang, page), 0);
      ASSERT_EQ(runInto(data.path(), {"--report", report}, face.lang, text), 0);
      const BrowserRun dom = browser.dumpDom(page);
      ASSERT_TRUE(dom.ok) << dom.why;
      const std::vector<std::string> rows = test::htmlTableRows(dom.out);
      EXPECT_EQ(rows, test::textReportRows(test::readWholeFile(text), face.countUnit));
      EXPECT_GE(rows.size(), 3u);
      EXPECT_NE(dom.out.find("<html lang=\"" + std::string(face.code) + "\">"), std::string::npos);
      EXPECT_NE(dom.out.find(">" + std::string(face.timeHeading) + "</th>"), std::string::npos);
    }
  }
}

TEST(HtmlInBrowser, NamesOfMarkupStayTextInTheDom) {
  const Chromium browser;
  if (!browser.unusable().empty()) GTEST_SKIP() << browser.unusable();
  test::TempDir data;
  writeFiles(data.path(), realisticFiles());
  const std::string markup = "<b>I</b><script>y</script>";
  std::string boxes = data.read("kuplo.box");
  boxes.replace(boxes.find("Ilta BBS"), 8, markup);
  data.write("kuplo.box", boxes);
  data.write("a<i>b.use", data.read("TELIX.USE"));
  const std::string page = data.file("page.html");
  ASSERT_EQ(runInto(data.path(), {"--report", "all", "--html", "/FILE", "a<i>b.use"}, "C.UTF-8", page), 0);
  const BrowserRun dom = browser.dumpDom(page);
  ASSERT_TRUE(dom.ok) << dom.why;
  for (const char* element : {"<script", "<b>", "<i>"}) EXPECT_EQ(dom.out.find(element), std::string::npos) << element;
  const std::vector<std::string> rows = test::htmlTableRows(dom.out);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
    return r.starts_with(markup + " 166 ");
  })) << dom.out;
  const std::string heading = "Loki A<I>B.USE, 1993-02-03 - 1994-01-14";
  EXPECT_EQ(elementText(dom.out, "<title>"), "KUPLO: " + heading);
  EXPECT_EQ(elementText(dom.out, "<h1>"), heading);
  // Both charts inline, their texts real text.
  EXPECT_NE(dom.out.find(">Kuukausiraportti: helmikuu 1993 - tammikuu 1994</text>"), std::string::npos);
  EXPECT_NE(dom.out.find(">Graafinen kuvaus kuluvan laskutuskauden ennusteista</text>"), std::string::npos);
}

TEST(HtmlInBrowser, TheScreenshotShowsTablesAndChartsAndThePagePrintsOnA4) {
  const Chromium browser;
  if (!browser.unusable().empty()) GTEST_SKIP() << browser.unusable();
  test::TempDir data;
  writeFiles(data.path(), realisticFiles());
  const std::string page = data.file("all.html"), png = data.file("all.png"), pdf = data.file("all.pdf");
  ASSERT_EQ(runInto(data.path(), {"--report", "all", "--html"}, "C.UTF-8", page), 0);
  const BrowserRun shot = browser.screenshot(page, png, 1000, 2400);
  ASSERT_TRUE(shot.ok) << shot.why;
  const Picture picture = readPng(png);
  ASSERT_EQ(picture.width, 1000);
  ASSERT_EQ(picture.height, 2400);
  std::set<unsigned> colours;
  long white = 0, black = 0, yellow = 0;
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const unsigned char r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
    colours.insert(r << 16 | g << 8 | b);
    white += r == 255 && g == 255 && b == 255;
    black += r == 0 && g == 0 && b == 0;
    yellow += r == 0xFF && g == 0xFF && b == 0x55;
  }
  const long pixels = 1000L * 2400L;
  // The page's white, the charts' black grounds (two of 720 x 420), the bars and the frames' yellow.
  EXPECT_GT(white, pixels / 4);
  EXPECT_GT(black, 2L * 600 * 350);
  EXPECT_GT(yellow, 10000);
  EXPECT_GT(colours.size(), 50u);

  const BrowserRun printed = browser.printToPdf(page, pdf);
  ASSERT_TRUE(printed.ok) << printed.why;
  const PdfReading reading = readPdf(test::readWholeFile(pdf));
  EXPECT_NE(reading.info.find("(A4)"), std::string::npos) << reading.info;
  for (const char* text : {"Otso System", "Pöllö BBS", "2885.66", "Joulukuu"})
    EXPECT_NE(reading.text.find(text), std::string::npos) << text << "\n" << reading.text;
}

}  // namespace
}  // namespace kuplo::e2e
