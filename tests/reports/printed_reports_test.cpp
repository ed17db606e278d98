// The print jobs byte for byte over small prepared tables, with and without kuplo.prn.
#include "reports/printed_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "platform/printer_codes.h"
#include "reports/graph.h"
#include "reports/report_lines.h"
#include "support/memory_platform.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

const std::string M(10, ' ');  // the default margin
// 64 is the width of a whole table row: 20 for the name, 4 for the count, 8 for " kpl    ", 20 for
// the time, a space, 8 for the amount and 3 for " mk".
const std::string kDashes(64, '-');
const std::string kTitle = "KUPLO  -  Nuvaskoro";
const std::string kDate = "Perjantai,   94-01-14";
const std::string kBoxHeader = "Boxi                 Soittoja    Aika yhteensä            Mk"_cp437;
const std::string kMonthHeader = "Kuukausi             Soittoja    Aika yhteensä            Mk"_cp437;
const std::string kDayHeader = "Boxi                             Aika yhteensä            Mk"_cp437;
// Named rather than written inside the lists of lines: clang 14 crashes on a
// _cp437 text in a std::initializer_list of strings that it tries to evaluate.
const std::string kAllTotals = "Kaikki yhteensä:"_cp437;
const std::string kDayTitle = "PÄIVÄ - RAPORTTI     "_cp437;
const std::string kJune = "Kesäkuu  :          "_cp437;

std::string emptyLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\r\n";
  return s;
}

// Counts line ends, not lines: text after the last CR LF adds nothing. The search resumes two
// bytes on, past the pair just found.
int lineCount(const std::string& job) {
  int n = 0;
  for (std::size_t at = job.find("\r\n"); at != std::string::npos; at = job.find("\r\n", at + 2)) ++n;
  return n;
}

// Fills the record directly and leaves the log totals alone, so a test that checks a totals row
// sets logSeconds and logCost itself. Today's figures default to 0, which keeps a box off the day
// report.
void box(State& st, int b, const std::string& name, std::int64_t calls, std::int64_t seconds, std::int64_t cost,
         std::int64_t todaySeconds = 0, std::int64_t todayCost = 0) {
  BoxRecord& r = st.boxes[b];
  r.boxName.set(name);
  r.callCount = calls;
  r.totalSeconds = seconds;
  r.totalCost = cost;
  r.todaySeconds = todaySeconds;
  r.todayCost = todayCost;
  // The maximum lets boxes be filled in any order without the count shrinking.
  st.boxCount = std::max(st.boxCount, b);
}
void month(State& st, int m, std::int64_t calls, std::int64_t seconds, std::int64_t cost) {
  st.months[m] = MonthRecord{calls, seconds, cost};
}
// Four boxes: two with time, one long name, one with calls but no time.
void fourBoxes(State& st) {
  // The log totals below come to 49264 seconds, 13 h 41 min 4 sek, and 123502.95 mk. Box 3 has
  // calls but no time, so its 2 calls stay out of the printed sum: 12 + 12345 + 1 = 12358, not
  // 12360.
  box(st, 1, "Aurora", 12, 3909, 45670, 600, 1230);
  box(st, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 12345, 45296, 123456780, 7, 5);
  box(st, 3, "Yö HQ"_cp437, 2, 0, 0);
  box(st, 4, "Sauna", 1, 59, 500);
  st.logSeconds = 3909 + 45296 + 59;
  st.logCost = 45670 + 123456780 + 500;
}
// EXPECT is used because gtest's ASSERT macros cannot return from a function with a value. The
// static empty string gives the reference something to refer to when nothing was printed, so the
// test fails on its comparison instead of calling back() on an empty vector.
const std::string& onlyJob(const MemoryPlatform& pf) {
  EXPECT_EQ(pf.printJobs.size(), 1u);
  static const std::string none;
  return pf.printJobs.empty() ? none : pf.printJobs.back();
}

// Amounts are thousandths of a mark, rounded to hundredths with halves away from zero: 12345 gives
// 12.35 and -1505 gives -1.51. A figure under one mark loses its leading zero, but one that rounds
// to nothing prints as 0.00. Only the last 8 characters are kept, so 123456.78 becomes 23456.78,
// and INT64_MIN loses its sign with its high digits.
TEST(PrintedFields, CountsAndAmounts) {
  struct {
    std::int64_t thousandths;
    const char* amount;
  } amounts[] = {{12340, "   12.34"}, {12300, "   12.30"},     {12000, "   12.00"},    {500, "     .50"},
                 {0, "    0.00"},     {123456780, "23456.78"}, {12345, "   12.35"},    {12344, "   12.34"},
                 {5, "     .01"},     {4, "    0.00"},         {999995, " 1000.00"},   {-1505, "   -1.51"},
                 {-1504, "   -1.50"}, {INT64_MAX, "54775.81"}, {INT64_MIN, "54775.81"}};
  for (auto c : amounts) EXPECT_EQ(printedAmount(c.thousandths), c.amount) << c.thousandths;
  // Counts keep their last four digits, so 10000 prints as four zeros and not as blanks.
  struct {
    std::int64_t n;
    const char* count;
  } counts[] = {{0, "   0"}, {12, "  12"}, {9999, "9999"}, {10000, "0000"}, {12345, "2345"}};
  for (auto c : counts) EXPECT_EQ(printedCount(c.n), c.count) << c.n;
}

// With no kuplo.prn the margin is 10 and the page 72 lines: 3 empty lines, 12 report lines and 57
// of fill. The long name is cut to 20 characters, and box 3 has no row because it has no connect
// time.
TEST(PrintedReports, BoxReportWithoutPrinterSetup) {
  test::World w;
  fourBoxes(w.st);
  printBoxReport(w.st);
  const std::string expected =
      emptyLines(3) +
      crlf({M + kTitle, "", M + "BOXI - RAPORTTI      " + kDate, "", "", M + kBoxHeader, M + kDashes,
            // the box-report line example: 74 characters
            M + "Aurora              " + "  12" + " kpl    " + " 1 h   5 min   9 sek" + " " + "   45.67" + " mk",
            M + "ABCDEFGHIJKLMNOPQRST" + "2345" + " kpl    " + "12 h  34 min  56 sek" + " " + "23456.78" + " mk",
            M + "Sauna               " + "   1" + " kpl    " + " 0 h   0 min  59 sek" + " " + "     .50" + " mk", "",
            M + kAllTotals + "    " + "2358" + " kpl    " + "13 h  41 min   4 sek" + " " + "23502.95" + " mk"}) +
      emptyLines(57);
  EXPECT_EQ(onlyJob(w.pf), expected);
  EXPECT_EQ(lineCount(onlyJob(w.pf)), 72);
  EXPECT_EQ(w.pf.printPageLengths, std::vector<int>{72});  // the page goes with the job
}

TEST(PrintedReports, BoxReportWithNoConnectTime) {
  test::World w;
  box(w.st, 1, "Aurora", 3, 0, 0);
  // The three numbers are page length, left margin and line length. The report takes 12 lines, 3
  // empty and 9 of its own, which already passes the page of 10.
  w.dir.write("kuplo.prn", crlf({"10,0,80"}));  // a page shorter than the report: no fill
  printBoxReport(w.st);
  // Each of the four absent sequences goes out as five NUL bytes. The title has two before and two
  // after it, the heading one on each side. The count constructor is needed since a plain literal
  // would end at its first NUL.
  const std::string z(5, '\0');  // sequences of a one-line kuplo.prn
  EXPECT_EQ(onlyJob(w.pf), emptyLines(3) + crlf({z + z + kTitle + z + z, "", z + "BOXI - RAPORTTI      " + kDate + z,
                                                 "", "", kBoxHeader, kDashes, "",
                                                 kAllTotals + "    " + std::string("   0") + " kpl    " +
                                                     " 0 h   0 min   0 sek" + " " + "    0.00" + " mk"}));
}

TEST(PrintedReports, MonthReportWithControlBytes) {
  test::World w;
  // After the page line come four sequences: heading on, heading off, title on, title off. A 32 in
  // them is filler and sends nothing, while a 0 is sent as a NUL, as the end of the title shows.
  w.dir.write("kuplo.prn", crlf({"66,8,80", "27,69,32,32,32", "27,70,32,32,32", "27,87,1,32,32", "27,87,0,32,32"}));
  month(w.st, 1, 3, 100, 12300);
  month(w.st, 3, 0, 50, 700);  // no calls: left out even with time
  month(w.st, 6, 1, 45296, 12000);
  month(w.st, 12, 2, 0, 0);  // calls without time still count
  // 45396 is January's 100 seconds plus June's 45296, giving 12 h 36 min 36 sek. March's 50
  // seconds are in neither the rows nor this total.
  w.st.logSeconds = 45396;
  w.st.logCost = 24300;
  printMonthReport(w.st);
  // The literals are split because E and F are hex digits and would otherwise be read as part of
  // the \x1b escape.
  const std::string m(8, ' '),
      hs = "\x1b"
           "E",
      he = "\x1b"
           "F";
  // The explicit length of 3 keeps the NUL that ends the second sequence.
  const std::string ts("\x1bW\x01", 3), te("\x1bW\0", 3);
  EXPECT_EQ(onlyJob(w.pf),
            emptyLines(3) +
                crlf({m + hs + ts + kTitle + te + he, "", m + hs + "KUUKAUSIRAPORTTI     " + kDate + he, "", "",
                      m + kMonthHeader, m + kDashes,
                      m + "Tammikuu :         " + " " + "   3 kpl    " + " 0 h   1 min  40 sek" + "    12.30 mk",
                      m + kJune + "   1 kpl    " + "12 h  34 min  56 sek" + "    12.00 mk",
                      m + "Joulukuu :          " + "   2 kpl    " + " 0 h   0 min   0 sek" + "     0.00 mk", "",
                      m + kAllTotals + "    " + "   6 kpl    " + "12 h  36 min  36 sek" + "    24.30 mk"}) +
                emptyLines(66 - 15));
  EXPECT_EQ(w.pf.printPageLengths, std::vector<int>{66});
}

// A box name holding ESC D or ESC B (tab stops up to a NUL) is text: the
// raw printer gets a '?' for its ESC, the page draws the ESC's glyph, and no
// row after it is lost; kuplo.prn's own codes stay codes.
TEST(PrintedReports, ControlBytesOfABoxNameAreTextNeverCodes) {
  test::World w;
  w.dir.write("kuplo.prn", crlf({"66,8,80", "27,69,32,32,32", "27,70,32,32,32", "27,87,1,32,32", "27,87,0,32,32"}));
  fourBoxes(w.st);
  w.st.boxes[1].boxName.set(
      "Aur\x1b"
      "Dora");
  // The length of 9 takes in the NUL inside the name. The BEL and the NUL turn into '?' on the raw
  // printer just as the ESC does.
  w.st.boxes[4].boxName.set(
      std::string("Sau\x1b"
                  "B\x07\0na",
                  9));
  printBoxReport(w.st);
  const std::string& raw = onlyJob(w.pf);
  EXPECT_NE(raw.find("Aur?Dora"), std::string::npos);
  EXPECT_NE(raw.find("Sau?B??na"), std::string::npos);
  EXPECT_NE(raw.find("\x1b"
                     "E\x1bW\x01KUPLO"),
            std::string::npos)
      << "kuplo.prn's codes are codes";
  // Nothing else of the job changes: the stand-ins are the name's only change.
  test::World plain;
  // The second world gets the same kuplo.prn and has the '?' names typed in, so comparing the two
  // whole jobs shows that replacing a byte shifts no column and changes no other line.
  plain.dir.write("kuplo.prn", w.dir.read("kuplo.prn"));
  fourBoxes(plain.st);
  plain.st.boxes[1].boxName.set("Aur?Dora");
  plain.st.boxes[4].boxName.set("Sau?B??na");
  printBoxReport(plain.st);
  EXPECT_EQ(raw, onlyJob(plain.pf));

  // The same job is also kept in a form that can be drawn. Reading it back with the 66-line page
  // must give a single page; the ASSERTs stop the test before it would index an empty list.
  ASSERT_EQ(w.pf.printedJobs.size(), 1u);
  std::vector<std::string> drawn;
  const std::vector<PrintedPage> pages = readPrinterCodes(w.pf.printedJobs[0], 66);
  ASSERT_EQ(pages.size(), 1u);
  // A line may be split into several runs, for example where a code changes the style, so the runs
  // are joined before searching. Blank lines are dropped, which makes the final count of 8 a count
  // of rows with text.
  for (const PrintedLine& line : pages.front()) {
    std::string text;
    for (const PrintedRun& run : line.runs)
      for (const char32_t ch : run.text) text += encodeUtf8(ch);
    if (!text.empty()) drawn.push_back(text);
  }
  const auto shows = [&drawn](const std::string& part) {
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(shows("Aur←Dora"));
  EXPECT_TRUE(shows("Sau←B• na"));
  for (const char* row : {"ABCDEFGHIJKLMNOPQRST", "Kaikki"}) EXPECT_TRUE(shows(row)) << row;
  EXPECT_EQ(drawn.size(), 8u) << ::testing::PrintToString(drawn);  // title, name, header, dashes, three boxes, totals
}

// The rows show today's figures, 600 and 7 seconds, but the last row shows the whole log's 13 h 41
// min 4 sek, not their sum of 607 seconds. Boxes 3 and 4 have no time today and are left out.
TEST(PrintedReports, DayReportHasTheLogTotals) {
  test::World w;
  fourBoxes(w.st);
  printDayReport(w.st);
  EXPECT_EQ(onlyJob(w.pf),
            emptyLines(3) +
                crlf({M + kTitle, "", M + kDayTitle + kDate, "", "", M + kDayHeader, M + kDashes,
                      M + "Aurora              " + std::string(12, ' ') + " 0 h  10 min   0 sek" + "     1.23 mk",
                      M + "ABCDEFGHIJKLMNOPQRST" + std::string(12, ' ') + " 0 h   0 min   7 sek" + "      .01 mk", "",
                      M + kAllTotals + std::string(16, ' ') + "13 h  41 min   4 sek" + " 23502.95 mk"}) +
                emptyLines(72 - 14));
}

// The title is printed once, then the day, box and month parts follow in that order, and only the
// month part ends in totals.
TEST(PrintedReports, AllReportsInOneRunOfLines) {
  test::World w;
  w.dir.write("kuplo.prn", crlf({"30,0,80", "32,32,32,32,32", "32,32,32,32,32", "32,32,32,32,32",
                                 "32,32,32,32,32"}));  // short page, no margin, no control bytes
  // Box b has b calls, b minutes and b marks. Boxes 3 to 5 have a cost today but no seconds, so
  // the day part lists only 1 and 2. The sums, 15 calls, 900 seconds and 15000 thousandths, agree
  // with the months and the log set below.
  for (int b = 1; b <= 5; ++b) box(w.st, b, "Box " + std::to_string(b), b, 60 * b, 1000 * b, b <= 2 ? b : 0, 10 * b);
  box(w.st, 6, "Ei soittoja", 0, 0, 0);
  month(w.st, 1, 7, 600, 9000);
  month(w.st, 11, 4, 200, 3000);
  month(w.st, 12, 4, 100, 3000);
  w.st.logSeconds = 900;
  w.st.logCost = 15000;
  printAllReports(w.st);
  // The padding of 15 fills "Box b" up to the 20-character name column, which holds only while b
  // is a single digit.
  auto boxLine = [](int b) {
    return "Box " + std::to_string(b) + std::string(15, ' ') + "   " + std::to_string(b) + " kpl    " + " 0 h   " +
           std::to_string(b) + " min   0 sek" + "     " + std::to_string(b) + ".00 mk";
  };
  const std::string expected =
      crlf({"", "", "", kTitle,
            // day part, no totals
            "", kDayTitle + kDate, "", "", kDayHeader, kDashes,
            "Box 1" + std::string(27, ' ') + " 0 h   0 min   1 sek" + "      .01 mk",
            "Box 2" + std::string(27, ' ') + " 0 h   0 min   2 sek" + "      .02 mk", "",
            // box part, no totals
            "", "BOXI - RAPORTTI      " + kDate, "", "", kBoxHeader, kDashes, boxLine(1), boxLine(2), boxLine(3),
            boxLine(4), boxLine(5), "",
            // month part with its totals
            "", "KUUKAUSIRAPORTTI     " + kDate, "", "", kMonthHeader, kDashes,
            "Tammikuu :          " + std::string("   7 kpl    ") + " 0 h  10 min   0 sek" + "     9.00 mk",
            "Marraskuu:          " + std::string("   4 kpl    ") + " 0 h   3 min  20 sek" + "     3.00 mk",
            "Joulukuu :          " + std::string("   4 kpl    ") + " 0 h   1 min  40 sek" + "     3.00 mk", "",
            kAllTotals + "    " + std::string("  15 kpl    ") + " 0 h  15 min   0 sek" + "    15.00 mk"});
  // Checks the expected text itself: at 36 lines it is longer than the 30-line page, so the job
  // must end without fill.
  EXPECT_EQ(lineCount(expected), 36);
  EXPECT_EQ(onlyJob(w.pf), expected);
}

// For a script nothing is cut: a column widens to its widest figure, the
// heading and the dashes with it; a table whose figures fit is as printed.
TEST(PrintedReports, ForAScriptAColumnWidensToItsWidestFigure) {
  test::World w;
  fourBoxes(w.st);
  w.st.logSeconds = 450000;  // 125 h
  // A page length of 0 adds no fill lines, and a line length of 1000 is far beyond any row here,
  // so neither can hide what the widening does.
  PrinterSetup plain;
  plain.pageLength = 0;
  plain.leftMargin = 0;
  plain.lineLength = 1000;
  const std::string head = emptyLines(3) + crlf({kTitle, ""});
  // The count grows from 4 to 5 characters, the hours from 2 to 3 and the amount from 8 to 9, so
  // the row goes from 64 to 67. The hours widen only because of the 125 h in the totals row, so
  // that row counts towards the widths too. Names are still cut to 20.
  const std::string boxHeader =
      "Boxi                  Soittoja    Aika yhteensä              Mk"_cp437;  // moved by 1, then 3
  EXPECT_EQ(
      printJobLines(w.st, PrintedReport::Box, plain, true),
      head +
          crlf({"BOXI - RAPORTTI      " + kDate, "", "", boxHeader, std::string(67, '-'),
                "Aurora              " + std::string("   12") + " kpl    " + "  1 h   5 min   9 sek" + " " +
                    "    45.67" + " mk",
                "ABCDEFGHIJKLMNOPQRST" + std::string("12345") + " kpl    " + " 12 h  34 min  56 sek" + " " +
                    "123456.78" + " mk",
                "Sauna               " + std::string("    1") + " kpl    " + "  0 h   0 min  59 sek" + " " +
                    "      .50" + " mk",
                "", kAllTotals + "    " + "12358" + " kpl    " + "125 h   0 min   0 sek" + " " + "123502.95" + " mk"}));
  // The day report has no count column: only the hours and the amounts widen.
  const std::string dayHeader = "Boxi                             Aika yhteensä              Mk"_cp437;
  EXPECT_EQ(printJobLines(w.st, PrintedReport::Day, plain, true),
            head + crlf({kDayTitle + kDate, "", "", dayHeader, std::string(66, '-'),
                         "Aurora              " + std::string(12, ' ') + "  0 h  10 min   0 sek" + "      1.23 mk",
                         "ABCDEFGHIJKLMNOPQRST" + std::string(12, ' ') + "  0 h   0 min   7 sek" + "       .01 mk", "",
                         kAllTotals + std::string(16, ' ') + "125 h   0 min   0 sek" + " 123502.95 mk"}));
  // The printer keeps its widths.
  EXPECT_NE(printJobLines(w.st, PrintedReport::Box, plain, false).find("2358 kpl    25 h"), std::string::npos);

  // These are the largest figures that still fit: 4 digits of calls, 2 of hours and 8 characters
  // of amount. With them the script form and the printer form must be identical for all four jobs.
  test::World small;
  box(small.st, 1, "Aurora", 9999, 359999, 99999990);  // 99 h 59 min 59 sek, 99999.99 mk
  month(small.st, 1, 9999, 359999, 99999990);
  small.st.logSeconds = 359999;
  small.st.logCost = 99999990;
  for (PrintedReport job : {PrintedReport::All, PrintedReport::Box, PrintedReport::Month, PrintedReport::Day})
    EXPECT_EQ(printJobLines(small.st, job, plain, true), printJobLines(small.st, job, plain, false))
        << static_cast<int>(job);
}

TEST(PrintedReports, MarginAndLineLengthCutEveryLineControlBytesIncluded) {
  test::World w;
  // The limit of 40 covers the margin and the control bytes as well as the text. The title line
  // takes 10 + 5 + 19 + 5 = 39 and survives whole. The heading line takes 10 + 2 + 21 before the
  // date, leaving 7 characters of it and no room for the closing sequence.
  w.dir.write("kuplo.prn", crlf({"72,10,40", "27,69,32,32,32", "27,70,32,32,32", "27,87,1,32,32", "27,87,0,32,32"}));
  box(w.st, 1, "Aurora", 12, 3909, 45670);
  w.st.logSeconds = 3909;
  w.st.logCost = 45670;
  printBoxReport(w.st);
  const std::string job = onlyJob(w.pf);
  const std::string hs = "\x1b"
                         "E",
                    he = "\x1b"
                         "F",
                    ts("\x1bW\x01", 3), te("\x1bW\0", 3);
  const std::string expected = emptyLines(3) +
                               crlf({M + hs + ts + kTitle + te + he,               // 39 characters: whole
                                     "", M + hs + "BOXI - RAPORTTI      Perjant",  // the heading end is cut off
                                     "", "", M + "Boxi                 Soittoja ", M + kDashes.substr(0, 30),
                                     M + "Aurora                12 kpl  ", "", M + kAllTotals + "      12 kpl  "}) +
                               emptyLines(72 - 13);
  EXPECT_EQ(job, expected);
}

// The copied area is the frame itself, rows 6 to 23 and columns 6 to 74, so each printed line has
// 67 characters between its borders. The text on row 24 lies below the frame and must not appear.
TEST(PrintedReports, GraphIsCopiedFromTheScreen) {
  test::World w;
  Screen& s = w.st.screen;
  s.drawSingleFrame(6, 6, 23, 74, 14, 0);
  s.printAt(7, 8, "Otsikko");
  s.printAt(19, 11, "█▓"_cp437);
  s.printAt(24, 6, "ei mukaan");
  printGraph(w.st);
  std::vector<std::string> rows;
  // In CP437 a line-drawing character is one byte, so the first byte of the converted text can be
  // repeated to make the border.
  rows.push_back(M + "┌"_cp437 + std::string(67, "─"_cp437[0]) + "┐"_cp437);
  rows.push_back(M + "│"_cp437 + " Otsikko" + std::string(59, ' ') + "│"_cp437);
  for (int r = 8; r <= 22; ++r)
    rows.push_back(M + "│"_cp437 + (r == 19 ? "    █▓"_cp437 + std::string(61, ' ') : std::string(67, ' ')) +
                   "│"_cp437);
  rows.push_back(M + "└"_cp437 + std::string(67, "─"_cp437[0]) + "┘"_cp437);
  std::string expected = emptyLines(3) + crlf({M + kTitle, "", M + "GRAFIIKKA-TULOSTUS   " + kDate, "", ""});
  for (const auto& r : rows) expected += r + "\r\n";
  // 3 empty lines, 5 for the title and heading, and 18 screen rows make the 26 lines already used.
  expected += emptyLines(72 - 26);
  EXPECT_EQ(onlyJob(w.pf), expected);
  // The waiting notice is still on row 25 after the job, but the current colour is back to 15 on
  // 0.
  EXPECT_EQ(s.rowText(25, 2, 79), "   Odota, tulostan" + std::string(60, ' '));
  EXPECT_EQ(s.readCell(25, 5).attr, 0x2F);
  EXPECT_EQ(s.colour(), (Colour{15, 0}));
}

TEST(PrintedReports, RefusedJobsGoToKuploPrtAndRowTwentyFiveSaysSo) {
  test::World w;
  box(w.st, 1, "Aurora", 12, 3909, 45670);
  w.pf.printerWorks = false;
  w.dir.write("KUPLO.PRT", "vanha\r\n");  // an existing file of another letter case is the one appended to
  // One key for each of the two notices, so none may be left over at the end.
  w.pf.pushKeys({"x", "y"});
  printBoxReport(w.st);
  EXPECT_EQ(w.st.console.keyAgain, "x");  // the key that cleared the notice is left for the menu
  w.st.console.keyAgain.reset();          // as the menu takes it
  printBoxReport(w.st);
  EXPECT_TRUE(w.pf.printJobs.empty());
  EXPECT_EQ(w.pf.keysLeft(), 0u);  // each notice stays until a key
  const std::string prt = w.dir.read("KUPLO.PRT");
  // The old text takes 7 bytes. Without this check an untouched file would give an empty job, and
  // the comparison below would hold for nothing.
  ASSERT_GT(prt.size(), 7u);
  // Both runs print the same report, so what follows the old text must split into two equal
  // halves.
  const std::string job = prt.substr(7, (prt.size() - 7) / 2);
  EXPECT_EQ(prt, "vanha\r\n" + job + job);
  EXPECT_EQ(lineCount(job), 72);
  EXPECT_NE(w.pf.lastPresented[cellIndex(25, 3)].ch, ' ');
  EXPECT_NE(w.st.screen.rowText(25).find("tiedostoon KUPLO.PRT"), std::string::npos) << w.st.screen.rowText(25);
  EXPECT_FALSE(w.dir.exists("kuplo.prt"));
}

TEST(PrintedReports, EveryProblemIsToldInTurn) {
  test::World w;
  box(w.st, 1, "Aurora", 12, 3909, 45670);
  w.dir.write("kuplo.prn", crlf({"66,8,80", "27,300"}));
  // A directory of that name makes opening the file for writing fail.
  std::filesystem::create_directory(w.dir.file("kuplo.prt"));  // not even kuplo.prt can be written
  w.pf.printerWorks = false;
  // A single key clears the first notice only. The second then asks for another and the test
  // platform throws, which leaves that second notice on row 25 to be read.
  w.pf.pushKey("x");
  EXPECT_THROW(printMonthReport(w.st), KeysExhausted);  // the second notice waits for its own key
  EXPECT_NE(w.st.screen.rowText(25).find("tiedostoon kuplo.prt voi kirjoittaa"), std::string::npos)
      << w.st.screen.rowText(25);

  // With the printer working again only the kuplo.prn problem remains, so one key is enough. The
  // job starts with the default margin of 10 and no codes: the valid first line, with its margin
  // of 8, is not used either.
  w.pf.printerWorks = true;
  w.pf.pushKey("x");
  printBoxReport(w.st);
  EXPECT_NE(w.st.screen.rowText(25).find("kuplo.prn, rivi 2:"), std::string::npos) << w.st.screen.rowText(25);
  EXPECT_EQ(onlyJob(w.pf).substr(0, 6 + 10 + kTitle.size()), emptyLines(3) + M + kTitle);  // the defaults
}

TEST(PrintedReports, GraphJobOfTheRealisticFixture) {
  const std::string fixture = test::fixturesDirectory() + "/realistic-1/";
  test::World w;
  w.dir.write("kuplo.prn", test::readWholeFile(fixture + "kuplo.prn"));
  w.dir.write("kuplo.his", test::readWholeFile(fixture + "expected/kuplo.his"));
  w.st.periodFirstMonth = 1;
  // The graph has to be drawn first, because printing copies whatever is on the screen. The
  // history and the printer setup both come from the fixture, and the job must match its stored
  // bytes exactly.
  drawGraph(w.st, GraphMode::Output);
  printGraph(w.st);
  EXPECT_EQ(onlyJob(w.pf), test::readWholeFile(fixture + "expected/print_G.bin"));
}

}  // namespace
}  // namespace kuplo
