// Reading the box file.
#include <gtest/gtest.h>

#include "files/box_file_test_support.h"
#include "files/file_test_support.h"
#include "files/tariff_file.h"
#include "platform/cp437_literal.h"
#include "support/fixtures.h"

namespace kuplo {
namespace {

using test::crlf;
using Boxes = std::vector<std::string>;

// Forty-three dashes, well over the ten a separator has to begin with. The shorter runs in the
// cases, five or nine dashes, are there because they do not separate blocks.
const std::string kSep(43, '-');

// An expected box is written as name, then the numbers between slashes, then a range that follows
// from the tariff line: with these groups Paikallis gives 1-2 and Kauko 3-3. So the numbers "1",
// "" and "2 " become "/1//2 /", with the empty one and the trailing blank still visible.
TEST(ReadBoxFile, Layouts) {
  // Cut to 26 characters this is "A name of more than twenty".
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
       crlf({kSep, "", "   ", " Lead", "Paikallis", "1", "", "2 ", kSep}),
       {" Lead|/1//2 /|1-2"}},
      {"short block end: comments skipped to the next separator",
       crlf({kSep, "A", "Kauko", "1", "-----", "comment", "Z", kSep, "B", "Kauko", "2", kSep}),
       {"A|/1/|3-3", "B|/2/|3-3"}},
      {"last block without a closing line, no line end after its last number",
       crlf({kSep, "A", "Kauko", "1", kSep, "C", "Kauko", "3"}) + "4",
       {"A|/1/|3-3", "C|/3/4/|3-3"}},
      {"a name on the last line opens nothing", crlf({kSep, "A", "Kauko", "1", kSep, "", "B"}), {"A|/1/|3-3"}},
      {"a long name is cut to 26", crlf({kSep, longName, "Kauko", "1", kSep}), {longName.substr(0, 26) + "|/1/|3-3"}},
  };
  // A fresh World for each layout, so neither boxes nor recorded events carry over from the case
  // before.
  for (const auto& c : cases) {
    test::World w;
    test::threeGroups(w.st);
    w.dir.write("kuplo.box", c.file);
    readBoxFile(w.st);
    EXPECT_EQ(test::boxesOf(w.st), c.boxes) << c.name;
    EXPECT_EQ(w.events.readings, std::vector<std::string>{"     Luen Boxit.     "}) << c.name;
    // Skipped blank lines, comments after a short block end and a lone name at the end do not
    // count as boxes left unread.
    EXPECT_FALSE(w.st.boxFileIncomplete) << c.name;
  }
}

// Guards against a length limit on a block's numbers. The second block shows that reading picks up
// correctly after the long one; it also ends without a closing separator.
TEST(ReadBoxFile, EveryNumberOfALongBlockIsKept) {
  test::World w;
  test::threeGroups(w.st);
  std::string file = kSep + "\r\nMany\r\nKauko\r\n";
  std::string list = "/";
  // Counting from 100 keeps the numbers equally long: 35 of them with their slashes make 35 * 11 +
  // 1 = 386 characters.
  for (int i = 0; i < 35; ++i) {
    file += "90-1234" + std::to_string(100 + i) + "\r\n";
    list += "90-1234" + std::to_string(100 + i) + "/";
  }
  w.dir.write("kuplo.box", file + kSep + "\r\nNext\r\nKauko\r\n1\r\n");
  readBoxFile(w.st);
  // A check on the test's own data: with a list of 220 characters or fewer the comparison below
  // would prove little.
  ASSERT_GT(list.size(), 220u);
  EXPECT_EQ(test::boxesOf(w.st), (Boxes{"Many|" + list + "|3-3", "Next|/1/|3-3"}));
}

// Puts a zero byte beside each character, so 'A' becomes 41 00, or 00 41 when big-endian. That is
// correct UTF-16 for ASCII text only, which is why `boxes` below has no Finnish letters.
std::string utf16(const std::string& text, bool bigEndian) {
  std::string out;
  for (char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

// A file of boxes that were not all read says so on row 23 and is marked so
// that nothing rewrites or reorders it; a file read whole is not.
TEST(ReadBoxFile, FileNotUnderstoodIsNamedWithTheReason) {
  // The head line matters for the UTF-8 case: the mark lands on "Omat" and leaves the first
  // separator intact, so both boxes are still read.
  const std::string boxes = crlf({"Omat", kSep, "A", "Kauko", "1", kSep, "B", "Paikallis", "2", kSep});
  const std::string nine(9, '-');
  const std::string kept = ", ei muuteta";
  struct {
    const char* name;
    std::string file;
    int boxes;
    std::string message;  // empty: none, and the file may be rewritten
  } cases[] = {
      {"UTF-16 with its mark", "\xFF\xFE" + utf16(boxes, false), 0,
       "kuplo.box: yhtään boxia ei löytynyt (UTF-16-tavujärjestysmerkki)"_cp437 + kept},
      {"big-endian UTF-16 with its mark", "\xFE\xFF" + utf16(boxes, true), 0,
       "kuplo.box: yhtään boxia ei löytynyt (UTF-16-tavujärjestysmerkki)"_cp437 + kept},
      {"UTF-16 without a mark", utf16(boxes, false), 0, "kuplo.box: yhtään boxia ei löytynyt (UTF-16?)"_cp437 + kept},
      {"CR-only line ends", "Omat\r" + kSep + "\rA\rKauko\r1\r" + kSep + "\r", 0,
       "kuplo.box: yhtään boxia ei löytynyt (rivinvaihtoina pelkkä CR)"_cp437 + kept},
      {"separators of nine dashes", crlf({nine, "A", "Kauko", "1", nine, "", "B", "Paikallis", "2", nine}), 0,
       "kuplo.box: yhtään boxia ei löytynyt (erotin ei ala 10 viivalla)"_cp437 + kept},
      {"one block behind nine dashes", crlf({kSep, "A", "Kauko", "1", nine, "B", "Paikallis", "2", kSep}), 1,
       "kuplo.box rivi 5: boxi ohitettu (erotin ei ala 10 viivalla)" + kept},
      {"one block behind an indented separator", crlf({kSep, "A", "Kauko", "1", "  " + kSep, "B", "Kauko", kSep}), 1,
       "kuplo.box rivi 5: boxi ohitettu (erotin ei ala 10 viivalla)" + kept},
      {"a block behind CR-only line ends", crlf({kSep, "A", "Kauko", "1"}) + kSep + "\rB\rKauko\r2\r" + crlf({kSep}), 1,
       "kuplo.box rivi 5: rivinvaihtona pelkkä CR"_cp437 + kept},
      {"UTF-8 mark: read, but kept as it is", "\xEF\xBB\xBF" + boxes, 2,
       "kuplo.box: UTF-8-tavujärjestysmerkki"_cp437 + kept},
      {"text but no box at all", crlf({"Omat boxit", "tulossa"}), 0,
       "kuplo.box: yhtään boxia ei löytynyt"_cp437 + kept},
      {"empty file", "", 0, ""},
      {"a separator only, as /DELBOX leaves it", crlf({kSep}), 0, ""},
      {"a short block end before comments", crlf({kSep, "A", "Kauko", "1", "-----", "Paikallis", "", kSep}), 1, ""},
  };
  for (const auto& c : cases) {
    test::World w;
    test::threeGroups(w.st);
    w.dir.write("kuplo.box", c.file);
    readBoxFile(w.st);
    EXPECT_EQ(w.st.boxCount, c.boxes) << c.name;
    // An empty expected message also means that the file counts as read whole, so the two cannot
    // be set apart in a case.
    EXPECT_EQ(w.st.boxFileIncomplete, !c.message.empty()) << c.name;
    if (c.message.empty()) {
      EXPECT_EQ(w.events.heard, std::vector<test::Heard>{}) << c.name;
      continue;
    }
    // Code page 437 has one byte for a character, so size() is the width on the screen. A new
    // message text has to fit in 78 columns, its ending included.
    EXPECT_LE(c.message.size(), 78u) << c.name;
    // The whole list is compared, so a second message about the same file would fail the case too.
    EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::loadingError, c.message}})) << c.name;
  }
}

// The tariff line must match a group name exactly: a trailing blank or a small first letter is
// enough to halt. The good block in front shows that one bad box stops the run even after others
// were accepted.
TEST(ReadBoxFile, UnknownTariffHalts) {
  for (const char* tariffLine : {"Kauko ", "kauko", "Nothing"}) {
    test::World w;
    test::threeGroups(w.st);
    w.dir.write("kuplo.box", crlf({kSep, "Good", "Kauko", "1", kSep, "Bad Box  ", tariffLine, "2", kSep}));
    std::string message = test::haltMessage([&] { readBoxFile(w.st); });
    // The name loses its trailing blanks before the colon; the two blanks after the colon belong
    // to the message.
    EXPECT_EQ(message, "Bad Box:  määrittelemätön tariffi!!!"_cp437) << tariffLine;
    EXPECT_EQ(w.events.heard, (std::vector<test::Heard>{{Weight::loadingError, message}}));
    EXPECT_EQ(w.events.endings, 1);
    // One wait of 1000 is requested on the way out, and no other.
    EXPECT_EQ(w.pf.timeouts, std::vector<int>{1000});
  }
}

TEST(ReadBoxFile, MissingFileIsQuiet) {
  test::World w;
  test::threeGroups(w.st);
  // A stale count, so that the zero below has to come from readBoxFile itself and not from a new
  // state.
  w.st.boxCount = 5;
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxCount, 0);
  EXPECT_EQ(w.events.readings, std::vector<std::string>{});
  EXPECT_EQ(w.events.heard, std::vector<test::Heard>{});
}

TEST(ReadBoxFile, MoreThan220BoxesRefusesTheRest) {
  test::World w;
  test::threeGroups(w.st);
  std::string file;
  for (int i = 1; i <= 222; ++i) file += crlf({kSep, "Box " + std::to_string(i), "Kauko", std::to_string(i)});
  w.dir.write("kuplo.box", file);
  readBoxFile(w.st);
  EXPECT_EQ(w.st.boxCount, 220);
  // Boxes are numbered from 1, so index 220 is the last one accepted.
  EXPECT_EQ(w.st.boxes[220].boxName.trimmed(), "Box 220");
  EXPECT_TRUE(w.st.boxFileIncomplete);
  EXPECT_TRUE(w.events.wasTold("kuplo.box rivi 882: yli 220 boxia, loput ohitettu"));
}

TEST(ReadBoxFile, UnreadableFileMarksTheTableIncomplete) {
  test::World w;
  test::threeGroups(w.st);
  w.dir.write("kuplo.box", crlf({kSep, "A", "Kauko", "1", kSep}));
  w.pf.fail({test::Op::ReadBytes, "kuplo.box", 0, 1});
  readBoxFile(w.st);
  // A failed read leaves no boxes, which looks like an empty file; only the incomplete mark below
  // tells them apart and keeps the file from being rewritten.
  EXPECT_EQ(w.st.boxCount, 0);
  EXPECT_TRUE(w.st.boxFileIncomplete);
  EXPECT_TRUE(w.events.wasTold("Tiedostoa kuplo.box ei voi lukea!"));
}

TEST(ReadBoxFile, RealisticFilesAndRoundTrip) {
  test::World w;
  test::threeGroups(w.st);
  w.dir.write("kuplo.tar", test::fixtureFile("realistic-1/kuplo.tar"));
  w.dir.write("kuplo.box", test::fixtureFile("realistic-1/kuplo.box"));
  // The tariffs come first because readBoxFile looks up each box's tariff name while it reads and
  // halts on an unknown one. The ranges below come from the fixture's groups, so they differ from
  // those in the other tests.
  readTariffFile(w.st);
  readBoxFile(w.st);
  const Boxes first = test::boxesOf(w.st);
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first[0], "Ilta BBS|/90-4435339/90-4152107/90-2750472/|1-4");
  EXPECT_EQ(first[9], "Kuu-BBS|/921-531 5037/921-652 5131/921-312 7203/|5-9");
  EXPECT_EQ(first[12], "Otso System|/981-6196906/|10-13");

  // The second read replaces the table with what was written, so equality with `first` shows that
  // names, numbers and tariffs survive the trip.
  writeBoxFile(w.st);
  readBoxFile(w.st);
  EXPECT_EQ(test::boxesOf(w.st), first);
  EXPECT_NE(w.dir.read("kuplo.box"), test::fixtureFile("realistic-1/kuplo.box"));  // the head is gone
}

}  // namespace
}  // namespace kuplo
