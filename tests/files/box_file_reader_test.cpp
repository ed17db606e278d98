// Reading the box file.
#include <gtest/gtest.h>

#include "files/box_file_test_support.h"
#include "files/file_test_support.h"
#include "support/fixtures.h"
#include "files/tariff_file.h"

namespace kuplo {
namespace {

using test::crlf;
using Boxes = std::vector<std::string>;

const std::string kSep(43, '-');

TEST(ReadBoxFile, Layouts) {
  const std::string longName = "A name of more than twenty-six characters";
  struct {
    const char* name;
    std::string file;
    Boxes boxes;
  } cases[] = {
      {"head ignored, blocks share separators, a group's unbroken run",
       crlf({"Omat boxit", "", kSep, "Ilta BBS", "Paikallis", "90-4435339", "90-4152107", kSep, "Kauko BBS", "Kauko",
             "971-774", kSep}),
       {"Ilta BBS|/90-4435339/90-4152107/|1-2", "Kauko BBS|/971-774/|3-3"}},
      {"blank lines before a name skipped, a blank number kept, numbers as read",
       crlf({kSep, "", "   ", " Lead", "Paikallis", "1", "", "2 ", kSep}), {" Lead|/1//2 /|1-2"}},
      {"short block end: comments skipped to the next separator",
       crlf({kSep, "A", "Kauko", "1", "-----", "comment", "Z", kSep, "B", "Kauko", "2", kSep}),
       {"A|/1/|3-3", "B|/2/|3-3"}},
      {"last block without a closing line, no line end after its last number",
       crlf({kSep, "A", "Kauko", "1", kSep, "C", "Kauko", "3"}) + "4", {"A|/1/|3-3", "C|/3/4/|3-3"}},
      {"a name on the last line opens nothing", crlf({kSep, "A", "Kauko", "1", kSep, "", "B"}), {"A|/1/|3-3"}},
      {"a long name is cut to 26",
       crlf({kSep, longName, "Kauko", "1", kSep}), {longName.substr(0, 26) + "|/1/|3-3"}},
  };
  for (const auto& c : cases) {
    test::BoxWorld w;
    w.dir.write("kuplo.box", c.file);
    readBoxFile(w.st);
    EXPECT_EQ(test::boxesOf(w.st), c.boxes) << c.name;
    EXPECT_TRUE(test::rowShows(w.st, 22, "     Luen Boxit.     ")) << c.name;
    EXPECT_FALSE(w.st.boxFileIncomplete) << c.name;
  }
}

TEST(ReadBoxFile, NumberListIsCutAt220) {
  test::BoxWorld w;
  std::string file = kSep + "\r\nMany\r\nKauko\r\n";
  for (int i = 0; i < 30; ++i) file += "90-12345" + std::to_string(i % 10) + "\r\n";
  w.dir.write("kuplo.box", file);
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxes[1].numbers.raw().size(), 220u);
  EXPECT_EQ(w.st.boxes[1].numbers.raw().substr(200), "/90-123450/90-123451");
}

TEST(ReadBoxFile, UnknownTariffHalts) {
  for (const char* tariffLine : {"Kauko ", "kauko", "Nothing"}) {
    test::BoxWorld w;
    w.dir.write("kuplo.box", crlf({kSep, "Good", "Kauko", "1", kSep, "Bad Box  ", tariffLine, "2", kSep}));
    std::string message = test::haltMessage([&] { readBoxFile(w.st); });
    EXPECT_EQ(message, "Bad Box:  m\x84\x84rittelem\x84t\x94n tariffi!!!") << tariffLine;
    EXPECT_TRUE(test::rowShows(w.st, 23, message));
    EXPECT_EQ(w.pf.beeps, 2);
    EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
  }
}

TEST(ReadBoxFile, MissingFileIsQuiet) {
  test::BoxWorld w;
  w.st.boxCount = 5;
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxCount, 0);
  EXPECT_EQ(w.st.screen.rowText(22), std::string(80, ' '));
  EXPECT_EQ(w.pf.beeps, 0);
}

TEST(ReadBoxFile, MoreThan220BoxesRefusesTheRest) {
  test::BoxWorld w;
  std::string file;
  for (int i = 1; i <= 222; ++i) file += crlf({kSep, "Box " + std::to_string(i), "Kauko", std::to_string(i)});
  w.dir.write("kuplo.box", file);
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxCount, 220);
  EXPECT_EQ(w.st.boxes[220].boxName.trimmed(), "Box 220");
  EXPECT_TRUE(w.st.boxFileIncomplete);
  EXPECT_TRUE(test::rowShows(w.st, 23, "kuplo.box rivi 882: yli 220 boxia, loput ohitettu"));
}

TEST(ReadBoxFile, UnreadableFileMarksTheTableIncomplete) {
  test::BoxWorld w;
  w.dir.write("kuplo.box", crlf({kSep, "A", "Kauko", "1", kSep}));
  w.pf.failure = test::Failure::Read;
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxCount, 0);
  EXPECT_TRUE(w.st.boxFileIncomplete);
  EXPECT_TRUE(test::rowShows(w.st, 23, "Tiedostoa kuplo.box ei voi lukea!"));
}

TEST(ReadBoxFile, RealisticFilesAndRoundTrip) {
  test::BoxWorld w;
  w.dir.write("kuplo.tar", test::fixtureFile("realistic-1/kuplo.tar"));
  w.dir.write("kuplo.box", test::fixtureFile("realistic-1/kuplo.box"));
  readTariffFile(w.st);
  readBoxFile(w.st);
  const Boxes first = test::boxesOf(w.st);
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first[0], "Ilta BBS|/90-4435339/90-4152107/90-2750472/|1-4");
  EXPECT_EQ(first[9], "Kuu-BBS|/921-531 5037/921-652 5131/921-312 7203/|5-9");
  EXPECT_EQ(first[12], "Otso System|/981-6196906/|10-13");

  writeBoxFile(w.st);
  readBoxFile(w.st);
  EXPECT_EQ(test::boxesOf(w.st), first);
  EXPECT_NE(w.dir.read("kuplo.box"), test::fixtureFile("realistic-1/kuplo.box"));  // the head is gone
}

}  // namespace
}  // namespace kuplo
