// Reading the tariff file: layouts, row parsing, limits and bad files.
#include "files/tariff_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "files/file_test_support.h"
#include "files/tariff_row.h"
#include "platform/cp437_literal.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// The rows in use, one text each: "name|mask|start|end|fee|price".
std::vector<std::string> rowsOf(const State& st) {
  std::vector<std::string> rows;
  // Rows fill the table from 1 without gaps, so the first blank name ends the list. The bound is
  // tested first, which keeps the index inside the table.
  for (int r = 1; r <= kMaxTariffs && !st.tariffs[r].groupName.isBlank(); ++r) {
    const TariffRecord& t = st.tariffs[r];
    std::ostringstream s;
    // Times are seconds since midnight and prices thousandths: 08:00:00 gives 28800 and 0.25 gives
    // 250.
    s << t.groupName.trimmed() << "|" << t.dayMask << "|" << t.startSecond << "|" << t.endSecond << "|" << t.openingFee
      << "|" << t.pricePerMinute;
    rows.push_back(s.str());
  }
  return rows;
}

// Text before the first separator is skipped; after it, each group is a name, its rows and a
// closing separator that also opens the next group. The cases use separators of 10, 40 and 43
// dashes. In the second case "0,35" gives a fee of 0, because a comma is no decimal point, while
// ".5" gives 500.
TEST(ReadTariffFile, LayoutsAndRows) {
  // One character more than a group name can hold.
  const std::string name41(41, 'N');
  struct {
    const char* name;
    std::string file;
    std::vector<std::string> rows;
  } cases[] = {
      {"head ignored, one group of three rows",
       crlf({"Tariffs of the local network", "----------------------------------------", "Local call",
             "12345 08:00:00 16:59:59 0.25+0.25", "12345 17:00:00 23:59:59 0.25+0.15",
             "678 00:00:00 23:59:59 0.25+0.10", "----------------------------------------"}),
       {"Local call|31|28800|61199|250|250", "Local call|31|61200|86399|250|150", "Local call|224|0|86399|250|100"}},
      {"shared separator, blank lines before a name, untidy rows",
       crlf({"----------", "", "   ", "  Kauko", "   1  08:00:00   09:00:00  1.5 +  0.125 rest", "----------",
             "Yö"_cp437, "8 00:00:00 23:59:59 0,35+.5", "-------------------------------------------"}),
       {"  Kauko|1|28800|32400|1500|125", "Yö|128|0|86399|0|500"_cp437}},
      {"a name longer than 40 is cut; a name on the last line opens nothing",
       crlf({"----------", name41, "7 00:00:00 23:59:59 1+1", "----------", "Last"}),
       {std::string(40, 'N') + "|64|0|86399|1000|1000"}},
      {"LF line ends and a separator with leading blanks",
       "----------\nA\n6 10:00:00 11:00:00 0.1+0.2\n   ----------\n",
       {"A|32|36000|39600|100|200"}},
  };
  for (const auto& c : cases) {
    test::World w;
    w.dir.write("kuplo.tar", c.file);
    readTariffFile(w.st);
    EXPECT_EQ(rowsOf(w.st), c.rows) << c.name;
    EXPECT_EQ(w.events.readings, std::vector<std::string>{"Luen tariffit."}) << c.name;
    // None of these layouts, however untidy, may cause a message.
    EXPECT_EQ(w.events.heard, std::vector<test::Heard>{}) << c.name;
  }
}

// The masks fit a running sum in which digit d adds 2 to the power d-1, so "678" gives 32+64+128 =
// 224. Digits are added, not combined as bits: "11" gives 2, the mask of day 2. A 0 adds a half,
// and halves round to the even number: "10" is 1.5 and gives 2, "20" is 2.5 and gives 2, "30" is
// 4.5 and gives 4, "0" is 0.5 and gives 0.
TEST(ReadTariffFile, DayMasks) {
  struct {
    const char* digits;
    int mask;
  } cases[] = {{"12345", 31}, {"678", 224}, {"8", 128}, {"11", 2}, {"9", 256},
               {"10", 2},     {"20", 2},    {"30", 4},  {"0", 0},  {"x1", 1}};
  for (auto c : cases) EXPECT_EQ(dayMaskOf(c.digits), c.mask) << c.digits;
}

// Prices are read on their decimal digits: 0.5015 is exactly 501.5 thousandths.
TEST(ReadTariffFile, PricesInThousandthsExactly) {
  // Exact halves round to the even thousandth: 501.5 and 502.5 both give 502, but the slightest
  // digit beyond the half, as in 0.50250001, rounds up to 503. Reading stops at the first
  // character that does not fit, so "1.2.3" is 1.2 and "0,35" is 0. A price without digits is 0,
  // and one too large is held at the limit of the 64-bit type.
  struct {
    const char* price;
    std::int64_t thousandths;
  } cases[] = {{"0.5015", 502},
               {"0.5025", 502},
               {"0.50250001", 503},
               {"0.0015", 2},
               {"0.0005", 0},
               {"0.00050000000001", 1},
               {"2.675", 2675},
               {"-0.5015", -502},
               {"12", 12000},
               {".5", 500},
               {"5.", 5000},
               {"1.2.3", 1200},
               {"0,35", 0},
               {"-", 0},
               {"", 0},
               {"99999999999999999999", INT64_MAX},
               {"-99999999999999999999.5", INT64_MIN}};
  for (auto c : cases) {
    // The same price stands on both sides of the plus, so one row checks both fields. The text
    // after it must be ignored.
    const auto row = parseTariffRow(std::string("1 00:00:00 23:59:59 ") + c.price + "+" + c.price + " mk");
    // Must stop the test here, because the lines below dereference the result.
    ASSERT_TRUE(row) << c.price;
    EXPECT_EQ(row->openingFee, c.thousandths) << c.price;
    EXPECT_EQ(row->pricePerMinute, c.thousandths) << c.price;
  }
}

TEST(ReadTariffFile, RealisticFile) {
  test::World w;
  w.dir.write("KUPLO.TAR", test::fixtureFile("realistic-1/kuplo.tar"));
  readTariffFile(w.st);
  auto rows = rowsOf(w.st);
  // Stops the test on a wrong count, before the fixed indexes below could run past the end.
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], "Paikallispuhelu|31|0|28799|270|90");
  EXPECT_EQ(rows[8], "Kaukopuhelu, 1. vyöhyke|224|0|86399|270|450"_cp437);
  // Day digit 8 alone, from 10:00:00 to 14:00:00.
  EXPECT_EQ(rows[12], "Kaukopuhelu, 2. vyöhyke|128|36000|50400|270|300"_cp437);
}

// The table holds exactly 100 rows. The 101st ends the program instead of being dropped, so no
// call is priced from a shortened table.
TEST(ReadTariffFile, HundredRowsLoadAndTheNextHalts) {
  for (int count : {100, 101}) {
    test::World w;
    std::string file = "----------\r\nG\r\n";
    // Each row has its own price, which shows where it landed: the hundredth has 99 and must be in
    // slot 100 as 99000.
    for (int i = 0; i < count; ++i) file += "1 00:00:00 23:59:59 0+" + std::to_string(i) + "\r\n";
    w.dir.write("kuplo.tar", file + "----------\r\n");
    // haltMessage catches the ProgramExit and gives its message, or a fixed text if the work
    // returns normally.
    std::string message = test::haltMessage([&] { readTariffFile(w.st); });
    if (count == 100) {
      EXPECT_EQ(message, "(the program went on)");
      EXPECT_EQ(w.st.tariffs[100].pricePerMinute, 99000);
    } else {
      EXPECT_EQ(message, "Tariffeja liikaa, system halted");
      EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::shown, "Tariffeja liikaa, system halted"}}));
      EXPECT_EQ(w.events.endings, 1);
    }
  }
}

TEST(ReadTariffFile, MissingFileBeepsPausesAndLeavesTheTableEmpty) {
  test::World w;
  // A leftover row shows that the table is cleared even when there is no file to fill it.
  w.st.tariffs[1].groupName.set("stale");
  readTariffFile(w.st);
  EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::loadingError, "Ei tariffi-tiedostoa!"}}));
  EXPECT_EQ(w.events.endings, 0);
  EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
  EXPECT_TRUE(w.st.tariffs[1].groupName.isBlank());
}

TEST(ReadTariffFile, BadRowsHaltNamingFileAndLine) {
  // In order: no times or prices, no prices, a minus where the plus belongs, and no blank between
  // the end time and the fee.
  const char* rows[] = {"12345", "12345 08:00:00 16:59:59", "12345 08:00:00 16:59:59 0.25-0.25",
                        "12345 08:00:00 16:59:590.25+0.25"};
  for (const char* row : rows) {
    test::World w;
    w.dir.write("Kuplo.Tar", crlf({"----------", "G", "1 00:00:00 23:59:59 0+1", row, "----------"}));
    std::string message = test::haltMessage([&] { readTariffFile(w.st); });
    EXPECT_EQ(message, "Kuplo.Tar rivi 4: virheellinen tariffirivi") << row;
    EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::loadingError, message}})) << row;
    EXPECT_EQ(w.events.endings, 1) << row;
  }
}

TEST(ReadTariffFile, EmptyLinesInAGroupAreSkippedWithOneMessage) {
  test::World w;
  w.dir.write("kuplo.tar", crlf({"----------", "G", "1 00:00:00 23:59:59 0+1", "", "2 00:00:00 23:59:59 0+2", "  ",
                                 "----------", "H", "3 00:00:00 23:59:59 0+3", "----------"}));
  readTariffFile(w.st);
  EXPECT_EQ(rowsOf(w.st), (std::vector<std::string>{"G|1|0|86399|0|1000", "G|2|0|86399|0|2000", "H|4|0|86399|0|3000"}));
  EXPECT_EQ(w.events.heard,
            (std::vector<test::Heard>{
                {Weight::loadingError, "kuplo.tar rivi 4: tyhjä rivi tariffiryhmässä, ohitettu"_cp437}}));
}

TEST(ReadTariffFile, UnclosedGroupKeepsItsRowsWithAMessage) {
  test::World w;
  w.dir.write("kuplo.tar",
              crlf({"----------", "G", "1 00:00:00 23:59:59 0+1", "----------", "H", "2 00:00:00 23:59:59 0+2"}));
  readTariffFile(w.st);
  EXPECT_EQ(rowsOf(w.st), (std::vector<std::string>{"G|1|0|86399|0|1000", "H|2|0|86399|0|2000"}));
  EXPECT_TRUE(w.events.wasTold("kuplo.tar rivi 5: tariffiryhmä ei pääty viivariviin"_cp437));
}

// The file exists but reading it fails, which gives another message than a missing file does. No
// row may stay in the table.
TEST(ReadTariffFile, UnreadableFileLeavesTheTableEmpty) {
  test::World w;
  w.dir.write("kuplo.tar", crlf({"----------", "G", "1 00:00:00 23:59:59 0+1", "----------"}));
  w.pf.fail({test::Op::ReadBytes, "kuplo.tar", 0, 1});
  readTariffFile(w.st);
  EXPECT_TRUE(w.st.tariffs[1].groupName.isBlank());
  EXPECT_TRUE(w.events.wasTold("Tiedostoa kuplo.tar ei voi lukea!"));
}

TEST(ReadTariffFile, HostileBytesNeitherCrashNorHang) {
  test::World w;
  // With the long price below this makes about 900,000 bytes, still under the 1 MiB above which a
  // data file is not read, so the row parser really meets these digits.
  const std::string hugeDigits(500'000, '9');
  std::string file = crlf({"----------", std::string("N\0L", 3), hugeDigits + " 00:00:00 23:59:59 1+1",
                           "1 00:00:00 23:59:59 " + std::string(400'000, '7') + "+1", "----------"});
  file += "----------\rCR only\r1 00:00:00 23:59:59 1+1\r";  // one line: no group opens
  w.dir.write("kuplo.tar", file);
  readTariffFile(w.st);
  auto rows = rowsOf(w.st);
  // Only the two rows of the first group count; the part with lone CRs adds none.
  ASSERT_EQ(rows.size(), 2u);
  // The length is given because the zero byte would otherwise end the text after "N". The name
  // must keep all three bytes.
  EXPECT_EQ(w.st.tariffs[1].groupName.trimmed(), std::string("N\0L", 3));
  EXPECT_EQ(w.st.tariffs[2].openingFee, INT64_MAX);  // held at the limit, as every absurd price
  EXPECT_TRUE(w.st.tariffs[3].groupName.isBlank());
}

}  // namespace
}  // namespace kuplo
