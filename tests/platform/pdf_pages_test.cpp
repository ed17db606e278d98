// A job drawn as PDF pages, read back with poppler's tools as a reader would.
#include "platform/pdf_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/cp437_literal.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace kuplo {
namespace {

std::string outputOf(const std::string& command) { return test::runCommand(command).out; }

struct Word {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The PDF in a file of its own, and what poppler's tools say of it.
class Rendered {
 public:
  explicit Rendered(const std::string& pdf) { dir_.write("p.pdf", pdf); }
  std::string info() const { return outputOf("pdfinfo " + dir_.file("p.pdf")); }
  std::string fonts() const { return outputOf("pdffonts " + dir_.file("p.pdf")); }
  std::string text(int page) const {
    const std::string n = std::to_string(page);
    return outputOf("pdftotext -f " + n + " -l " + n + " -layout " + dir_.file("p.pdf") + " -");
  }
  // Each word of the first page by its text (the last one of a text kept).
  std::map<std::string, Word> words() const {
    std::map<std::string, Word> found;
    const std::string html = outputOf("pdftotext -l 1 -bbox " + dir_.file("p.pdf") + " -");
    for (std::size_t at = 0; (at = html.find("<word ", at)) != std::string::npos;) {
      Word w;
      std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin, &w.yMin,
                  &w.xMax, &w.yMax);
      const std::size_t from = html.find('>', at) + 1, to = html.find("</word>", from);
      found[html.substr(from, to - from)] = w;
      at = to;
    }
    return found;
  }

 private:
  test::TempDir dir_;
};

std::string lines(int from, int to) {
  std::string job;
  for (int i = from; i <= to; ++i) job += "rivi" + std::to_string(i) + "\r\n";
  return job;
}

TEST(PdfPages, PagesBreakAtThePageLengthOnTheGivenPaper) {
  const std::string pdf = renderPdfPages(PrinterJob::ofPrinterBytes(lines(1, 25)), 10, PaperSize{612, 792});
  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  const Rendered r(pdf);
  const std::string info = r.info(), second = r.text(2), third = r.text(3);
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(second.find("rivi11"), std::string::npos) << second;
  EXPECT_NE(second.find("rivi20"), std::string::npos) << second;
  EXPECT_EQ(second.find("rivi21"), std::string::npos) << second;
  EXPECT_NE(third.find("rivi25"), std::string::npos) << third;
  // No paper asked for: A4.
  EXPECT_NE(Rendered(renderPdfPages(PrinterJob::ofPrinterBytes("x\r\n"), 72, PaperSize{}))
                .info()
                .find("595.276 x 841.89 pts (A4)"),
            std::string::npos);
}

// The heading codes of the fixture's kuplo.prn: ESC E bold, ESC W 1 wide.
TEST(PdfPages, HeadingCodesPrintBoldAndWideAndLettersAreTheirOwn) {
  const std::string heading =
      "          \x1b"
      "E\x1bW\x01Nuvaskoro\x1bW" +
      std::string(1, '\0') + "\x1b" + "F\r\n";
  const std::string job = heading + "          Nuvaskoro Kaikki yhteensä: ┌─┐█░\r\n"_cp437;
  const Rendered r(renderPdfPages(PrinterJob::ofPrinterBytes(job), 72, kA4));
  EXPECT_NE(r.fonts().find("DejaVuSansMono-Bold"), std::string::npos) << r.fonts();
  EXPECT_NE(r.text(1).find("Kaikki yhteensä: ┌─┐█░"), std::string::npos) << r.text(1);
  const Rendered both(renderPdfPages(PrinterJob::ofPrinterBytes(heading), 72, kA4));
  const Rendered plain(renderPdfPages(PrinterJob::ofPrinterBytes(job.substr(heading.size())), 72, kA4));
  const Word wide = both.words().at("Nuvaskoro"), narrow = plain.words().at("Nuvaskoro");
  EXPECT_NEAR(wide.xMax - wide.xMin, 2 * (narrow.xMax - narrow.xMin), 0.5);
  EXPECT_NEAR(wide.xMin, narrow.xMin, 0.01);  // both after a ten-column margin
}

// The letters are as large as the paper allows: the widest line (at least
// 80 columns) spans the width inside the margins, or the page's lines its
// height.
TEST(PdfPages, FontFitsTheLinesAndThePageLengthOnThePaper) {
  constexpr double kWidth = 595.276 - 72, kBottom = 841.89 - 36;
  const struct {
    int columns, pageLength;
    double spanned;  // of the width, by the first line; 0 when the height limits
  } cases[] = {{80, 50, 1}, {132, 50, 1}, {40, 10, 0.5}, {80, 120, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.pageLength) + " lines");
    const std::string first = "a" + std::string(static_cast<std::size_t>(c.columns - 2), '-') + "z";
    std::string job = first + "\r\n";
    for (int i = 2; i < c.pageLength; ++i) job += "\r\n";
    job += "loppu\r\n";
    const Rendered r(renderPdfPages(PrinterJob::ofPrinterBytes(job), c.pageLength, kA4));
    const std::string info = r.info();
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const auto words = r.words();
    ASSERT_EQ(words.count(first), 1u);
    ASSERT_EQ(words.count("loppu"), 1u);
    const Word line = words.at(first), last = words.at("loppu");
    EXPECT_NEAR(line.xMin, 36, 0.5);
    EXPECT_LE(line.xMax, 36 + kWidth + 0.5);
    EXPECT_LE(last.yMax, kBottom + 0.5);
    if (c.spanned > 0)
      EXPECT_NEAR(line.xMax - line.xMin, c.spanned * kWidth, 1.0);
    else
      EXPECT_GT(last.yMax, kBottom - 2 * (kBottom - 36) / c.pageLength);
  }
}

}  // namespace
}  // namespace kuplo
