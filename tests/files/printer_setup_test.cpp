// Reading kuplo.prn: the defaults, the margin test, leftovers and bad values.
#include "files/printer_setup.h"

#include <gtest/gtest.h>

#include "frame/state.h"
#include "support/memory_platform.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace kuplo {
namespace {

const std::string kZeros(5, '\0');

struct Expected {
  double pageLength, leftMargin, lineLength;
  std::string headingStart, headingEnd, titleStart, titleEnd;
};

void expectSetup(const PrinterSetup& s, const Expected& e, const std::string& label) {
  EXPECT_EQ(s.pageLength, e.pageLength) << label;
  EXPECT_EQ(s.leftMargin, e.leftMargin) << label;
  EXPECT_EQ(s.lineLength, e.lineLength) << label;
  EXPECT_EQ(s.headingStart, e.headingStart) << label;
  EXPECT_EQ(s.headingEnd, e.headingEnd) << label;
  EXPECT_EQ(s.titleStart, e.titleStart) << label;
  EXPECT_EQ(s.titleEnd, e.titleEnd) << label;
}

TEST(PrinterSetup, WithoutAFileTheDefaultsApply) {
  test::World w;
  std::string problem = "x";
  expectSetup(readPrinterSetup(w.pf, problem), {72, 10, 80, "", "", "", ""}, "no file");
  EXPECT_EQ(problem, "");
}

// A printer set-up file under a name, and what is read of it.
struct SetupCase {
  const char* name;
  std::string bytes;
  Expected expected;
};

TEST(PrinterSetup, FilesAreReadAsWritten) {
  const SetupCase cases[] = {
      {"kuplo.prn",
       test::crlf({"66,8,80", "27,69,32,32,32", "27,70,32,32,32", "27,87,1,32,32", "27,87,0,32,32"}),
       {66, 8, 80,
        "\x1b"
        "E",
        "\x1b"
        "F",
        std::string("\x1bW\x01", 3), std::string("\x1bW\0", 3)}},
      {"kuplo.prn", test::crlf({"66,5,80"}), {66, 5, 80, kZeros, kZeros, kZeros, kZeros}},
      {"kuplo.prn", test::crlf({"72,80,10"}), {72, 5, 80, kZeros, kZeros, kZeros, kZeros}},
      {"kuplo.prn", test::crlf({"0,0,0"}), {72, 5, 80, kZeros, kZeros, kZeros, kZeros}},
      {"kuplo.prn", test::crlf({"72,10.4,10.6"}), {72, 10.4, 10.6, kZeros, kZeros, kZeros, kZeros}},
      {"kuplo.prn", "", {72, 5, 80, kZeros, kZeros, kZeros, kZeros}},
      // Values after the third on line 1 are ignored, but leftovers past a
      // fifth comma become the next line when the file has ended.
      {"kuplo.prn",
       test::crlf({"72,10,80,1,2,3,4"}),
       {72, 10, 80, std::string("\x03\x04\0\0\0", 5), kZeros, kZeros, kZeros}},
      {"kuplo.prn",
       test::crlf({"72,10,80,1,2", "1,2,3,4,5,6,7"}),
       {72, 10, 80, "\x01\x02\x03\x04\x05", std::string("\x06\x07\0\0\0", 5), kZeros, kZeros}},
      {"kuplo.prn",
       test::crlf({"60,0,70", "27,69,0,32,32", "32,32,32,32,32", "27", "254.5,0.4"}),
       {60, 0, 70,
        std::string("\x1b"
                    "E\0",
                    3),
        "", std::string("\x1b\0\0\0\0", 5), std::string("\xfe\0\0\0\0", 5)}},
      // Letter case on disk does not matter; lone LF ends a line too.
      {"KUPLO.PRN",
       "66,8,80\n27,69\n",
       {66, 8, 80,
        std::string("\x1b"
                    "E\0\0\0",
                    5),
        kZeros, kZeros, kZeros}},
  };
  for (const auto& c : cases) {
    test::World w;
    w.dir.write(c.name, c.bytes);
    std::string problem = "x";
    expectSetup(readPrinterSetup(w.pf, problem), c.expected, c.bytes);
    EXPECT_EQ(problem, "") << c.bytes;
  }
}

TEST(PrinterSetup, UnusableValuesGiveTheDefaultsAndSayWhere) {
  struct {
    std::string bytes;
    std::string problemStart;  // the message names the file and the line
    const char* value;         // and the value, where there is one
  } cases[] = {
      {test::crlf({"72,10,80", "27,300"}), "kuplo.prn, rivi 2:", "300"},
      {test::crlf({"72,10,80", "27", "27", "27", "-1"}), "kuplo.prn, rivi 5:", "-1"},
      {test::crlf({"72,10,80", "255.5"}), "kuplo.prn, rivi 2:", "256"},
      {test::crlf({"72,-3,80"}), "kuplo.prn, rivi 1:", "negatiivinen"},
      {test::crlf({"72,10,40000"}), "kuplo.prn, rivi 1:", "40000"},
      {test::crlf({"32768,10,80"}), "kuplo.prn, rivi 1:", "32768"},
      {test::crlf({"72,10,1" + std::string(400, '0')}), "kuplo.prn, rivi 1:", "16 bitin"},
      // A bad value carried over from line 1 is blamed on line 1.
      {test::crlf({"72,10,80,1,2,3,4,5,999"}), "kuplo.prn, rivi 1:", "999"},
      // Another editor's file: its values would not be the ones written.
      {"66,8,80\r27,69\r", "kuplo.prn: rivinvaihtoina pelkk\x84 CR", "oletukset"},
      {std::string("\xFF\xFE"
                   "6\0"
                   "6\0,\0"
                   "8\0\r\0\n\0",
                   14),
       "kuplo.prn: UTF-16-tavuj\x84rjestysmerkki", ""},
      {std::string("6\0"
                   "6\0,\0"
                   "8\0\r\0\n\0",
                   12),
       "kuplo.prn: UTF-16?", ""},
      {"\xEF\xBB\xBF"
       "66,8,80\r\n",
       "kuplo.prn: UTF-8-tavuj\x84rjestysmerkki", ""},
      {"66,8,80\r\n\xEF\xBB\xBF"
       "27,69\r\n",
       "kuplo.prn: UTF-8-tavuj\x84rjestysmerkki rivill\x84 2", ""},
      {std::string(4096, '\0'), "kuplo.prn: ei teksti\x84", ""},
  };
  for (const auto& c : cases) {
    test::World w;
    w.dir.write("kuplo.prn", c.bytes);
    std::string problem;
    expectSetup(readPrinterSetup(w.pf, problem), {72, 10, 80, "", "", "", ""}, c.bytes);
    EXPECT_EQ(problem.rfind(c.problemStart, 0), 0u) << problem;
    EXPECT_NE(problem.find(c.value), std::string::npos) << problem;
    EXPECT_LE(problem.size(), 78u) << problem;  // fits the bottom row
    expectSetup(readPrinterSetup(w.pf), {72, 10, 80, "", "", "", ""}, "one-argument form");
  }
}

}  // namespace
}  // namespace kuplo
