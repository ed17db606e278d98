// A job's bytes read as a dot-matrix printer reads them.
#include "platform/printer_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using namespace std::string_literals;

// A line as "column:style:text" runs joined by "|"; style letters b (bold),
// w (wide), i (italic), u (underline), "-" for none.
std::string shown(const PrintedLine& line) {
  std::string out;
  for (const PrintedRun& run : line.runs) {
    std::string style;
    if (run.style.bold) style += 'b';
    if (run.style.wide) style += 'w';
    if (run.style.italic) style += 'i';
    if (run.style.underline) style += 'u';
    std::string text;
    for (char32_t ch : run.text) text += encodeUtf8(ch);
    out += (out.empty() ? "" : "|") + std::to_string(run.column) + ":" + (style.empty() ? "-" : style) + ":" + text;
  }
  return out;
}

std::vector<std::string> firstPage(std::string_view job) {
  std::vector<std::string> lines;
  const auto pages = readPrinterCodes(job, 72);
  for (const PrintedLine& line : pages.front()) lines.push_back(shown(line));
  return lines;
}

TEST(PrinterCodes, CodesChangeTheLettersAndAreNeverDrawn) {
  const struct {
    std::string job;
    std::vector<std::string> lines;
  } cases[] = {
      // The margin moves the carriage; blanks within a run stay in it, a blank
      // after a change of style only moves the carriage.
      {"   Kaikki  yhteensä:\r\n"_cp437, {"3:-:Kaikki  yhteensä:"}},
      {"\r\n\r\nx\r\n", {"", "", "0:-:x"}},
      // The fixture's kuplo.prn: ESC E / ESC F around, ESC W 1 / ESC W 0 inside.
      {"  \x1b"
       "E\x1bW\x01KUPLO\x1bW\x00 -\x1b"
       "F ok\r\n"s,
       {"2:bw:KUPLO|13:b:-|15:-:ok"}},
      {"\x1bW1ab\x1bW0c\r\n", {"0:w:ab|4:-:c"}},   // "1" and "0" as digits too
      {"\x1b!\x38x\x1b@y\r\n", {"0:bw:x|2:-:y"}},  // master select: bold, double-strike, wide
      {"\x1b"
       "G"
       "d\x1b"
       "H\x1b"
       "4i\x1b"
       "5\x1b-\x01u\x1b-0.\r\n",
       {"0:b:d|1:i:i|2:u:u|3:-:."}},
      // SO widens one line: the line feed or DC4 ends it.
      {"\x0ewi\x14n\x0ew\r\nn\r\n", {"0:w:wi|4:-:n|5:w:w", "0:-:n"}},
      // Control bytes print nothing; ESC codes take their parameters with them.
      {"a\x07\x01\x1b\x43\x42"
       "b\x1b\x43\x00\x0b"
       "c\x1b"
       "D\x05\x0a\x00"
       "d\x7f"
       "e\x1b"
       "Zf\r\n"s,
       {"0:-:abcdef"}},
      // A carriage return prints over the line; a backspace over a letter.
      {"abc\rX\r\n", {"0:-:abc|0:-:X"}},
      {"ab\b_\r\n", {"0:-:ab|1:-:_"}},
      {"a\tb\r\n", {"0:-:a|8:-:b"}},
      {"\xda\xc4\xbf\xdb\xb0\xff.\r\n"s, {"0:-:┌─┐█░ ."}},
      {"x\x1b", {"0:-:x"}},  // an ESC at the end of the job
  };
  for (const auto& c : cases) EXPECT_EQ(firstPage(c.job), c.lines) << c.job;
}

TEST(PrinterCodes, PagesBreakAtThePageLengthAndAtAFormFeed) {
  std::string job;
  for (int i = 1; i <= 25; ++i) job += "rivi " + std::to_string(i) + "\r\n";
  const auto pages = readPrinterCodes(job, 10);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(shown(pages[0][0]), "0:-:rivi 1");
  EXPECT_EQ(shown(pages[1][0]), "0:-:rivi 11");
  EXPECT_EQ(shown(pages[2][4]), "0:-:rivi 25");
  // A job that fills its page exactly has no empty page after it; nor does
  // one that ends in empty lines or a form feed.
  EXPECT_EQ(readPrinterCodes(job.substr(0, job.find("rivi 21")), 10).size(), 2u);
  EXPECT_EQ(readPrinterCodes("a\r\n" + std::string(200, '\n') + "\x0c", 10).size(), 1u);
  const auto fed = readPrinterCodes(
      "a\r\n\x0c\x0c"
      "b\r\n",
      72);
  ASSERT_EQ(fed.size(), 3u);  // a page fed out empty between two stays
  EXPECT_TRUE(fed[1].empty());
  EXPECT_EQ(shown(fed[2][0]), "0:-:b");
  EXPECT_EQ(readPrinterCodes("", 72).size(), 1u);
  EXPECT_EQ(readPrinterCodes(job, 0).size(), 1u);  // no page length: 72 lines
}

// Text and codes kept apart: the text's control bytes are glyphs on the page
// and stand-ins for a printer; a code's parameters end with the codes.
TEST(PrinterCodes, TextIsNeverACode) {
  PrinterJob job;
  job.addCode(
      "\x1b"
      "E");
  job.addText(
      "a\x1b"
      "Db\x1b"
      "W1\x7f");
  job.addCode(
      "\x1b"
      "F\r\n");
  job.addText("rivi");
  job.addCode(
      "\x1b"
      "D");  // tab stops, no NUL before the codes end
  job.addText(" 2");
  job.addCode("\r\n");
  const auto pages = readPrinterCodes(job, 72);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_EQ(shown(pages[0][0]), "0:b:a←Db←W1⌂");
  EXPECT_EQ(shown(pages[0][1]), "0:-:rivi 2");
  EXPECT_EQ(job.printerBytes(),
            "\x1b"
            "Ea?Db?W1?\x1b"
            "F\r\nrivi\x1b"
            "D 2\r\n");
  EXPECT_EQ(job.bytes(),
            "\x1b"
            "Ea\x1b"
            "Db\x1b"
            "W1\x7f\x1b"
            "F\r\nrivi\x1b"
            "D 2\r\n");
  // Bytes as a printer gets them are all obeyed, as before.
  EXPECT_EQ(PrinterJob::ofPrinterBytes("a\x1b"
                                       "Db\r\n")
                .printerBytes(),
            "a\x1b"
            "Db\r\n");
  EXPECT_EQ(shown(readPrinterCodes("a\x1b"
                                   "Db\0c\r\n"s,
                                   72)[0][0]),
            "0:-:ac");
}

TEST(PrinterCodes, LineWidthCountsWideLettersTwice) {
  const auto pages = readPrinterCodes("  ab\x1bW\x01xyz\r\n", 72);
  EXPECT_EQ(pages[0][0].width(), 10);
}

}  // namespace
}  // namespace kuplo
