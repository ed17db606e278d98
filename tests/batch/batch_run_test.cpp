// Batch runs over the realistic data set in a test directory: the tables'
// totals agree with each other and with the log, unknown numbers and broken
// data files end the run as a script needs, and no file is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "platform/cp437_literal.h"
#include "support/fixtures.h"
#include "support/log_generator.h"
#include "support/world.h"

namespace kuplo {
namespace {

namespace fs = std::filesystem;

// Names, bytes and modification times of everything in the directory.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const test::TempDir& dir) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& e : fs::directory_iterator(dir.path()))
    files[e.path().filename().string()] = {test::readWholeFile(e.path().string()), e.last_write_time()};
  return files;
}

// RFC 4180 as the product writes it: CR LF records, quotes around fields that need them.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        rows.back().back() += text[++i];
      else if (c == '"')
        quoted = false;
      else
        rows.back().back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last record is not ended by CR LF";
  rows.pop_back();
  return rows;
}

// Thousandths of "12.345".
long long thousandths(const std::string& marks) {
  const auto point = marks.find('.');
  EXPECT_EQ(marks.size() - point, 4u) << marks;
  const long long whole = std::stoll(marks.substr(0, point));
  const long long part = std::stoll(marks.substr(point + 1));
  return marks[0] == '-' ? whole * 1000 - part : whole * 1000 + part;
}

std::vector<std::vector<std::string>> exported(test::World& b, const std::string& table) {
  b.pf.outBytes.clear();
  EXPECT_EQ(runBatch(b.pf, {"--export", table}), 0) << b.pf.err;
  return parseCsv(b.pf.outBytes);
}

TEST(BatchExport, CallsSumToTheBoxAndMonthTotals) {
  test::World b;
  b.fixture("realistic-1");
  const auto calls = exported(b, "calls");
  const auto boxes = exported(b, "boxes");
  const auto months = exported(b, "months");
  ASSERT_EQ(calls[0], (std::vector<std::string>{"date", "start", "end", "seconds", "box", "number", "tariff_group",
                                                "day_type", "cost"}));
  ASSERT_EQ(boxes[0], (std::vector<std::string>{"box", "tariff_group", "calls", "seconds", "cost"}));
  ASSERT_EQ(months[0], (std::vector<std::string>{"year", "month", "calls", "seconds", "cost", "kind"}));
  EXPECT_EQ(calls.size() - 1, 1503u);
  // One call as the log has it: 93-02-03 00:11:09 to 00:47:05 to 90-4524132, a Wednesday.
  EXPECT_EQ(calls[1], (std::vector<std::string>{"1993-02-03", "00:11:09", "00:47:05", "2156", "Yö Helle", "90-4524132",
                                                "Paikallispuhelu", "3", "3.420"}));

  std::map<std::string, long long> cost, seconds, count;
  std::map<std::string, long long> monthCost;  // by year and month, as 1993-2
  long long totalCost = 0;
  for (std::size_t r = 1; r < calls.size(); ++r) {
    const auto& c = calls[r];
    ASSERT_EQ(c.size(), 9u);
    cost[c[4]] += thousandths(c[8]);
    seconds[c[4]] += std::stoll(c[3]);
    ++count[c[4]];
    monthCost[c[0].substr(0, 4) + "-" + std::to_string(std::stoi(c[0].substr(5, 2)))] += thousandths(c[8]);
    totalCost += thousandths(c[8]);
    EXPECT_GE(std::stoi(c[7]), 1);
    EXPECT_LE(std::stoi(c[7]), 8);
  }
  for (std::size_t r = 1; r < boxes.size(); ++r) {
    const auto& box = boxes[r];
    EXPECT_EQ(count[box[0]], std::stoll(box[2])) << box[0];
    EXPECT_EQ(seconds[box[0]], std::stoll(box[3])) << box[0];
    EXPECT_EQ(cost[box[0]], thousandths(box[4])) << box[0];
  }
  // February 1993 to January 1994, in the log's order.
  ASSERT_EQ(months.size(), 1u + 12 + 1);
  EXPECT_EQ(months[1][0] + "-" + months[1][1], "1993-2");
  EXPECT_EQ(months[12][0] + "-" + months[12][1], "1994-1");
  for (std::size_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(monthCost[months[m][0] + "-" + months[m][1]], thousandths(months[m][4])) << m;
    EXPECT_EQ(months[m][5], "month");
  }
  // The whole log, as the reports' totals line: 1503 calls, (1)62 h 0 min 21 sek, 2885.66 mk.
  EXPECT_EQ(months.back(), (std::vector<std::string>{"", "", "1503", "583221", "2885.660", "whole_log"}));
  EXPECT_EQ(totalCost, 2885660);
}

TEST(BatchExport, UnknownNumbersAreNamedWithTheirLineAndLeftOutOfEveryTotal) {
  test::World b;
  b.fixture("realistic-1");
  std::string log = test::fixtureFile("realistic-1/TELIX.USE");
  const std::string unknown =
      "93-02-03  00:01:00  Connected with : X BBS, 2400\r\n93-02-03  00:01:00  Number #  : 734 5555\r\n"
      "93-02-03  00:05:00  Elapsed time 0:04:00\r\n";
  log.insert(log.find('\n') + 1, unknown);
  // The log's last call has no end line yet: one ends it, so that the next call is one.
  log += "94-01-14  21:30:00  Elapsed time 0:09:31\r\n";
  log +=
      "94-01-14  22:00:00  Connected with : X BBS, 2400\r\n94-01-14  22:00:00  Number #  : 734 5555\r\n"
      "94-01-14  22:01:00  Exit\r\n";
  b.dir.write("TELIX.USE", log);
  const auto before = snapshot(b.dir);
  EXPECT_EQ(runBatch(b.pf, {"--export", "months"}), kBatchUnknownNumbers);
  const std::size_t lines = std::count(log.begin(), log.end(), '\n');
  EXPECT_EQ(b.pf.err,
            "kuplo: TELIX.USE rivi 3: tuntematon numero 734 5555\n"
            "kuplo: TELIX.USE rivi " +
                std::to_string(lines - 1) + ": tuntematon numero 734 5555\n");
  const auto months = parseCsv(b.pf.outBytes);
  EXPECT_EQ(months.back()[2], "1503");
  EXPECT_EQ(months[1][2], "116");  // February 1993, where the first one stands
  EXPECT_EQ(snapshot(b.dir), before) << "the dialog's box file was written";
}

// A line of megabytes is read past; an unknown call's connect line, cut as
// the reading cuts it, is still found again for its line number.
TEST(BatchExport, LongLinesCostNoCallAndNoLineNumber) {
  test::World b;
  b.fixture("realistic-1");
  std::string log = test::fixtureFile("realistic-1/TELIX.USE");
  log.insert(log.find('\n') + 1, std::string(3 << 20, '\0') + "\r\n");
  log += "94-01-14  21:30:00  Elapsed time 0:09:31\r\n";
  log += "94-01-14  22:00:00  Connected with : X BBS, 2400" + std::string(20000, ' ') +
         "\r\n94-01-14  22:00:00  Number #  : 734 5555\r\n94-01-14  22:01:00  Exit\r\n";
  b.dir.write("TELIX.USE", log);
  EXPECT_EQ(runBatch(b.pf, {"--export", "months"}), kBatchUnknownNumbers);
  const std::size_t lines = std::count(log.begin(), log.end(), '\n');
  EXPECT_EQ(b.pf.err, "kuplo: TELIX.USE rivi " + std::to_string(lines - 1) + ": tuntematon numero 734 5555\n");
  EXPECT_EQ(parseCsv(b.pf.outBytes).back()[2], "1503");
}

TEST(BatchRun, DataFileErrorsGoToStandardErrorAndFatalOnesEndTheRun) {
  test::World b;
  b.fixture("realistic-1");
  std::string boxes = test::fixtureFile("realistic-1/kuplo.box");
  boxes.replace(boxes.find("Paikallispuhelu"), 15, "Kaukopuhelu 9");
  b.dir.write("kuplo.box", boxes);
  EXPECT_EQ(runBatch(b.pf, {"--report", "box"}), kBatchFailed);
  EXPECT_NE(b.pf.err.find("määrittelemätön tariffi!!!"_cp437), std::string::npos) << b.pf.err;
  EXPECT_EQ(std::count(b.pf.err.begin(), b.pf.err.end(), '\n'), 1) << b.pf.err;
  EXPECT_EQ(b.pf.outBytes, "");

  // Without a holiday file the run goes on and says why.
  test::World noHolidays;
  noHolidays.fixture("realistic-1");
  fs::remove(noHolidays.dir.file("kuplo.ap"));
  EXPECT_EQ(runBatch(noHolidays.pf, {"--report", "box"}), 0);
  EXPECT_EQ(noHolidays.pf.err, "kuplo: Ei arkipyhä-tiedostoa!\n"_cp437);
  EXPECT_NE(noHolidays.pf.outBytes.find("1503 kpl    162 h   0 min  21 sek"), std::string::npos);

  test::World none;
  EXPECT_EQ(runBatch(none.pf, {"--export", "calls", "/FILE", "old.use"}), kBatchFailed);
  EXPECT_EQ(none.pf.err, "kuplo: Tiedostoa OLD.USE ei löydy\n"_cp437);
}

// A log over two years, with dates a damaged log may hold: each call in
// exactly one row, the months by year in log order, every exported date a
// calendar date or empty, and the line of each damaged one told.
TEST(BatchExport, MonthsByYearAndMonthAndDamagedDatesInARowOfTheirOwn) {
  test::World b;
  b.fixture("realistic-1");
  auto call = [](const std::string& date, const std::string& end) {
    return test::crlf({date + "  20:00:00  Connected with : Yö Helle, 2400",
                       date + "  20:00:00  Number #  : 90-4524132", date + "  " + end + "  Elapsed time"});
  };
  const std::string log = test::crlf({"93-12-30  00:00:01  Telix usage log"}) + call("93-12-31", "20:01:00") +
                          call("94-13-02", "20:02:00") + call("94-01-02", "20:03:00") + call("94-1a-12", "20:04:00") +
                          call("93-12-31", "20:05:00") + call("94-02-30", "20:06:00") + call("94-00-05", "20:07:00");
  b.dir.write("TELIX.USE", log);
  b.pf.outBytes.clear();
  ASSERT_EQ(runBatch(b.pf, {"--export", "months"}), 0) << b.pf.err;
  EXPECT_EQ(b.pf.outBytes,
            "year,month,calls,seconds,cost,kind\r\n"
            "1993,12,2,360,1.320,month\r\n"
            "1994,1,1,180,0.540,month\r\n"
            "1994,2,1,360,1.050,month\r\n"
            ",,3,780,2.420,no_valid_month\r\n"
            ",,7,1680,5.330,whole_log\r\n");
  const std::string told =
      "kuplo: TELIX.USE rivi 5: päivämäärä 94-13-02 ei kelpaa\n"
      "kuplo: TELIX.USE rivi 11: päivämäärä 94-1a-12 ei kelpaa\n"
      "kuplo: TELIX.USE rivi 17: päivämäärä 94-02-30 ei kelpaa\n"
      "kuplo: TELIX.USE rivi 20: päivämäärä 94-00-05 ei kelpaa\n"_cp437;
  EXPECT_EQ(b.pf.err, told);

  b.pf.err.clear();
  const auto calls = exported(b, "calls");
  ASSERT_EQ(calls.size(), 8u);
  std::vector<std::string> dates;
  for (std::size_t r = 1; r < calls.size(); ++r) dates.push_back(calls[r][0]);
  EXPECT_EQ(dates, (std::vector<std::string>{"1993-12-31", "", "1994-01-02", "", "1993-12-31", "", ""}));
  EXPECT_EQ(b.pf.err, told);

  b.pf.err.clear();
  b.pf.outBytes.clear();
  ASSERT_EQ(runBatch(b.pf, {"--export", "months", "--json"}), 0);
  EXPECT_NE(
      b.pf.outBytes.find(R"({"year":null,"month":null,"calls":3,"seconds":780,"cost":2.420,"kind":"no_valid_month"})"),
      std::string::npos)
      << b.pf.outBytes;
  b.pf.err.clear();
  exported(b, "boxes");
  EXPECT_EQ(b.pf.err, "") << "the box table has no dates to tell of";
}

// Part of the log's calls would pass for all of them: no table, status 1.
TEST(BatchRun, ALogNotReadToItsEndGivesNoAnswer) {
  for (const test::Fault& fault :
       {test::Fault{test::Op::ReadBytes, "TELIX.USE", 0, 40000}, test::Fault{test::Op::OpenBytes, "TELIX.USE"}}) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--export", "calls"}, {"--report", "month"}}) {
      SCOPED_TRACE(args[1] + (fault.op == test::Op::OpenBytes ? " unreadable" : " broken"));
      test::World b;
      b.fixture("realistic-1");
      b.pf.fail(fault);
      EXPECT_EQ(runBatch(b.pf, args), kBatchFailed);
      EXPECT_EQ(b.pf.outBytes, "");
      EXPECT_EQ(b.pf.err, "kuplo: Tiedostoa TELIX.USE ei voitu lukea loppuun\n"_cp437);
    }
  }
}

// A log's name from the command line may be of any length: standard error
// has the whole message (only a screen row has 78 columns to give it).
TEST(BatchRun, AMessageNamingALongLogIsWhole) {
  test::World b;
  b.fixture("realistic-1");
  const std::string name = std::string(90, 'A') + ".USE";
  b.dir.write(name, b.dir.read("TELIX.USE"));
  b.pf.fail(test::Fault{test::Op::ReadBytes, name, 0, 4000});
  EXPECT_EQ(runBatch(b.pf, {"--report", "month", "/FILE", name}), kBatchFailed);
  EXPECT_EQ(b.pf.err, "kuplo: Tiedostoa " + name + " ei voitu lukea loppuun\n");
}

// A table too large to hold back is written as its rows come: when the log
// then fails, the rows already written stay, and the status, the line on
// standard error and the table's own last record say that they are not the
// whole answer; a JSON array is left open.
TEST(BatchRun, ALargeTableCutShortByTheLogEndsWithStatusOne) {
  test::World b;
  test::generateLog(b.dir.path(), 30000);
  test::writeDataFiles(b.dir.path());
  ASSERT_EQ(runBatch(b.pf, {"--export", "calls"}), 0) << b.pf.err;
  const std::string whole = b.pf.outBytes;
  b.pf.outBytes.clear();
  b.pf.fail(test::Fault{test::Op::ReadBytes, "TELIX.USE", 0, 5 << 20});
  EXPECT_EQ(runBatch(b.pf, {"--export", "calls"}), kBatchFailed);
  EXPECT_EQ(b.pf.err, "kuplo: Tiedostoa TELIX.USE ei voitu lukea loppuun\n"_cp437);
  const std::string mark = "TAULUKKO ON VAJAA: lokia ei luettu loppuun\r\n";
  ASSERT_TRUE(b.pf.outBytes.ends_with(mark));
  const std::string rows = b.pf.outBytes.substr(0, b.pf.outBytes.size() - mark.size());
  EXPECT_GT(rows.size(), std::size_t{1} << 20);
  EXPECT_LT(rows.size(), whole.size());
  EXPECT_EQ(whole.substr(0, rows.size()), rows);
  EXPECT_TRUE(rows.ends_with("\r\n")) << "the mark is a record of its own";

  b.pf.outBytes.clear();
  EXPECT_EQ(runBatch(b.pf, {"--export", "calls", "--json"}), kBatchFailed);
  EXPECT_GT(b.pf.outBytes.size(), std::size_t{1} << 20);
  EXPECT_FALSE(b.pf.outBytes.ends_with("]\n")) << "the array was closed as if whole";
}

// Two holiday files joined, the second saved with a byte-order mark: the
// holiday after the mark is priced as a holiday, as without the mark, and the
// mark is named with its line.
TEST(BatchRun, AHolidayAfterAByteOrderMarkIsPricedAsAHoliday) {
  const std::string holidays = test::fixtureFile("realistic-1/kuplo.ap");
  const std::size_t third = holidays.find("93-05-20");  // line 3, a day of six calls
  ASSERT_NE(third, std::string::npos);
  std::string joined = holidays;
  joined.insert(third, "\xEF\xBB\xBF");
  std::string without = holidays;
  without.erase(third, holidays.find('\n', third) + 1 - third);
  const std::string files[] = {holidays, joined, without};
  std::string report[3];
  for (int i = 0; i < 3; ++i) {
    test::World b;
    b.fixture("realistic-1");
    b.dir.write("kuplo.ap", files[i]);
    EXPECT_EQ(runBatch(b.pf, {"--report", "month"}), 0) << b.pf.err;
    report[i] = b.pf.outBytes;
    if (i == 1) {
      EXPECT_EQ(b.pf.err, "kuplo: kuplo.ap: UTF-8-tavujärjestysmerkki rivillä 3, arkipyhät voivat olla väärin\n"_cp437);
    }
  }
  EXPECT_EQ(report[1], report[0]);
  EXPECT_NE(report[2], report[0]) << "the holiday's calls cost the same on a weekday";
}

// Holidays read as one (or none) would price every holiday as a weekday without a word.
TEST(BatchRun, AHolidayFileOfAnotherEditorIsNamedWithTheReason) {
  std::string crOnly = test::fixtureFile("realistic-1/kuplo.ap");
  crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
  std::string utf16 = "\xFF\xFE";
  for (char c : test::fixtureFile("realistic-1/kuplo.ap")) utf16 += std::string{c, '\0'};
  const struct {
    std::string bytes, reason;
  } cases[] = {{crOnly, "rivinvaihtoina pelkkä CR"_cp437}, {utf16, "UTF-16-tavujärjestysmerkki"_cp437}};
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    test::World b;
    b.fixture("realistic-1");
    b.dir.write("kuplo.ap", bytes);
    EXPECT_EQ(runBatch(b.pf, {"--report", "box"}), 0);
    EXPECT_EQ(b.pf.err, "kuplo: kuplo.ap: " + reason + ", arkipyhät voivat olla väärin\n"_cp437);
  }
}

TEST(BatchRun, EveryBatchOptionLeavesTheDirectoryAsItWas) {
  test::World b;
  b.fixture("realistic-1");
  fs::remove(b.dir.file("kuplo.his"));  // the run would create it
  const auto before = snapshot(b.dir);
  for (std::vector<std::string> args : {std::vector<std::string>{"--report", "all"},
                                        {"--report", "graph"},
                                        {"--report", "graph", "--svg"},
                                        {"--report", "month", "--svg"},
                                        {"--export", "calls", "--json"},
                                        {"--holidays", "2027"}}) {
    EXPECT_EQ(runBatch(b.pf, args), 0) << args[1];
    EXPECT_EQ(snapshot(b.dir), before) << args[1];
  }
}

// A platform that counts every opening of a file for writing and every change of a name.
struct WriteCounting : test::FaultPlatform {
  using FaultPlatform::FaultPlatform;
  int writes = 0;
  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override {
    ++writes;
    return FaultPlatform::createReplacing(path);
  }
  std::unique_ptr<FileWriter> createPlain(const std::string& path) override {
    ++writes;
    return FaultPlatform::createPlain(path);
  }
  bool appendToFile(const std::string& path, std::string_view bytes) override {
    ++writes;
    return FaultPlatform::appendToFile(path, bytes);
  }
  bool renameOver(const std::string& from, const std::string& to) override {
    ++writes;
    return FaultPlatform::renameOver(from, to);
  }
  bool removeFile(const std::string& path) override {
    ++writes;
    return FaultPlatform::removeFile(path);
  }
};

// Where an interactive run would write (the history, the dialog's box file,
// the reordering) a batch run opens no file for writing at all, on one
// processor or on several.
TEST(BatchRun, NoBatchRunOpensAFileForWriting) {
  test::BasicWorld<WriteCounting> b;
  b.fixture("realistic-1");
  fs::remove(b.dir.file("kuplo.his"));
  // The log's last call ends, and a call to a number that no box holds follows.
  std::string log = test::fixtureFile("realistic-1/TELIX.USE") + "94-01-14  21:30:00  Elapsed time 0:09:31\r\n";
  log +=
      "94-01-14  22:00:00  Connected with : X BBS, 2400\r\n94-01-14  22:00:00  Number #  : 734 5555\r\n"
      "94-01-14  22:01:00  Exit\r\n";
  b.dir.write("TELIX.USE", log);
  for (const int processors : {1, 4}) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--report", "all"},
                                          {"--report", "graph", "--svg"},
                                          {"--report", "month", "--pdf"},
                                          {"--export", "calls"},
                                          {"--export", "months", "--json"},
                                          {"--export", "boxes"}}) {
      EXPECT_EQ(runBatch(b.pf, args, {}, test::rangedReading(processors)), kBatchUnknownNumbers) << args[1];
      EXPECT_EQ(b.pf.writes, 0) << args[1] << " on " << processors;
    }
  }
}

TEST(BatchReport, ThisRunsForecastIsInTheGraphAsOnTheScreen) {
  // kuplo.his has no line for today: the graph's newest bar is the forecast of this run.
  test::World b;
  b.fixture("realistic-1");
  b.dir.write("kuplo.his", "");
  ASSERT_EQ(runBatch(b.pf, {"--report", "graph"}), 0);
  const std::string& text = b.pf.outBytes;
  EXPECT_NE(text.find("│   └─"), std::string::npos) << text;
  // Day 14 of January: column 14 after the axis holds the one real bar and today's mark.
  EXPECT_NE(text.find("─*─"), std::string::npos) << text;
}

// A box name holding terminal commands reaches the output as glyphs, in either locale.
TEST(BatchReport, ControlBytesOfADataFileNeverReachTheTerminal) {
  for (const bool utf8 : {true, false}) {
    test::World b;
    b.fixture("realistic-1");
    std::string boxes = test::fixtureFile("realistic-1/kuplo.box");
    boxes.replace(boxes.find("Ilta BBS"), 8, "Ilta\x1b[2J\x1b]0;x\x07");
    b.dir.write("kuplo.box", boxes);
    b.pf.utf8Locale = utf8;
    ASSERT_EQ(runBatch(b.pf, {"--report", "box"}), 0);
    const std::string& text = b.pf.outBytes;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << utf8;
    EXPECT_EQ(text.find('\x07'), std::string::npos) << utf8;
    EXPECT_NE(text.find(utf8 ? "Ilta\u2190[2J" : "Ilta?[2J"), std::string::npos) << text;
  }
}

TEST(BatchExport, ControlBytesOfADataFileAreGlyphsInCsvAndEscapedInJson) {
  test::World b;
  b.fixture("realistic-1");
  std::string boxes = test::fixtureFile("realistic-1/kuplo.box");
  boxes.replace(boxes.find("Ilta BBS"), 8, std::string("Ilta\x1b[2J\x1b]0;x\x07\0", 15));
  b.dir.write("kuplo.box", boxes);
  for (const char* table : {"calls", "boxes"}) {
    SCOPED_TRACE(table);
    b.pf.outBytes.clear();
    ASSERT_EQ(runBatch(b.pf, {"--export", table}), 0);
    std::string text = b.pf.outBytes;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n")) text.erase(at, 2);
    for (char c : text) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << b.pf.outBytes;
    EXPECT_NE(text.find("Ilta←[2J←]0;x• "), std::string::npos);
    b.pf.outBytes.clear();
    ASSERT_EQ(runBatch(b.pf, {"--export", table, "--json"}), 0);
    EXPECT_NE(b.pf.outBytes.find("Ilta\\u001b[2J\\u001b]0;x\\u0007\\u0000"), std::string::npos);
  }
}

TEST(BatchReport, PlainAsciiShapesWhenTheLocaleIsNotUtf8) {
  test::World b;
  b.fixture("realistic-1");
  b.pf.utf8Locale = false;
  ASSERT_EQ(runBatch(b.pf, {"--report", "graph"}), 0);
  const std::string& text = b.pf.outBytes;
  for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;
  EXPECT_NE(text.find("+-----"), std::string::npos) << text;
  b.pf.outBytes.clear();
  ASSERT_EQ(runBatch(b.pf, {"--report", "box"}), 0);
  EXPECT_NE(b.pf.outBytes.find("Kaikki yhteensa:"), std::string::npos);
  // Tables stay UTF-8 whatever the locale.
  b.pf.outBytes.clear();
  ASSERT_EQ(runBatch(b.pf, {"--export", "boxes"}), 0);
  EXPECT_NE(b.pf.outBytes.find("Yö HQ"), std::string::npos);
}

}  // namespace
}  // namespace kuplo
