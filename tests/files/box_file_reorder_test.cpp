// Reordering the box file at the end of a run.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "files/box_file_test_support.h"
#include "files/file_test_support.h"
#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

using test::crlf;
using Boxes = std::vector<std::string>;

const std::string kSep(43, '-');
// 41 characters, while the table keeps 26. The file must get the full name back, so the expected
// text uses all of it.
const std::string kLong = "A name of more than twenty-six characters";

// Takes a copy, so the caller's list keeps its order. Sorting both sides compares which boxes
// there are, repeated ones included, when their order is meant to differ.
Boxes sorted(Boxes boxes) {
  std::sort(boxes.begin(), boxes.end());
  return boxes;
}

// The first separator stays on top and a block moves together with the separator after it. In the
// first case A has 1 call and B and C have 3, giving B, C, A, and the eleven-dash line still
// follows B. Blocks are found by name: with two boxes named X, the called one is the second, yet
// the block with number 1 is placed first.
TEST(ReorderBoxFile, OrderByCallsKeepingTheUsersLines) {
  struct {
    const char* name;
    std::string file;
    std::vector<std::pair<int, int>> calls;  // box index, calls
    bool delbox;
    std::string expected;
  } cases[] = {
      {"most called first, ties in table order, blank lines and trailing blanks dropped",
       crlf({kSep, "", "A   ", "Kauko", "1", kSep, "B", "Kauko", "2", "-----------  ", "C", "Kauko", "3", kSep}),
       {{1, 1}, {2, 3}, {3, 3}},
       false,
       crlf({kSep, "B", "Kauko", "2", "-----------", "C", "Kauko", "3", kSep, "A", "Kauko", "1", kSep})},
      {"uncalled blocks follow in their old order",
       crlf({kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep, "C", "Kauko", "3", kSep}),
       {{3, 1}},
       false,
       crlf({kSep, "C", "Kauko", "3", kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep})},
      {"/DELBOX drops the uncalled blocks",
       crlf({kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep, "C", "Kauko", "3", kSep}),
       {{3, 1}},
       true,
       crlf({kSep, "C", "Kauko", "3", kSep})},
      {"no calls keep the file; /DELBOX then leaves the head",
       crlf({kSep, "A", "Kauko", "1", kSep}),
       {},
       true,
       crlf({kSep})},
      {"a name in two blocks: the first block goes to the first box the sort finds",
       crlf({kSep, "X", "Kauko", "1", kSep, "Y", "Kauko", "2", kSep, "X", "Kauko", "3", kSep}),
       {{2, 5}, {3, 4}},
       false,
       crlf({kSep, "Y", "Kauko", "2", kSep, "X", "Kauko", "1", kSep, "X", "Kauko", "3", kSep})},
      // The mended faults, each read back below.
      {"head lines stay on top with the first separator",
       crlf({"Omat boxit", "(kuplo.box)", kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep}),
       {{2, 2}},
       true,
       crlf({"Omat boxit", "(kuplo.box)", kSep, "B", "Kauko", "2", kSep})},
      {"a single head line",
       crlf({"Boxit", kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep}),
       {{2, 2}},
       false,
       crlf({"Boxit", kSep, "B", "Kauko", "2", kSep, "A", "Kauko", "1", kSep})},
      {"a called last block without a closing line gets a separator",
       crlf({kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2"}),
       {{1, 1}, {2, 3}},
       false,
       crlf({kSep, "B", "Kauko", "2", kSep, "A", "Kauko", "1", kSep})},
      {"a called box with a name longer than 26 is found by its first 26",
       crlf({kSep, kLong, "Kauko", "1", kSep, "B", "Kauko", "2", kSep}),
       {{1, 2}},
       true,
       crlf({kSep, kLong, "Kauko", "1", kSep})},
      {"a short block end keeps its comment and a separator follows it",
       crlf({kSep, "A", "Kauko", "1", "-----", "note", kSep, "B", "Kauko", "2", "-----", "------", kSep, "C", "Kauko",
             "3", kSep}),
       {{1, 3}, {3, 2}},
       false,
       crlf({kSep, "A", "Kauko", "1", "-----", "note", kSep, "C", "Kauko", "3", kSep, "B", "Kauko", "2", "-----",
             kSep})},
  };
  for (const auto& c : cases) {
    test::World w;
    test::threeGroups(w.st);
    w.dir.write("kuplo.box", c.file);
    readBoxFile(w.st);
    // Taken before the reordering, as the record of what the file held.
    const Boxes before = test::boxesOf(w.st);
    Boxes called;
    for (auto [box, count] : c.calls) {
      w.st.boxes[box].callCount = count;
      // Box numbers start at 1 but the list at 0, so box 3 is before[2].
      called.push_back(before[box - 1]);
    }
    // The option stands behind another one, so it has to be found inside the command line and not
    // only as the whole of it.
    if (c.delbox) w.st.commandLine = "/O /DELBOX";

    reorderBoxFile(w.st);

    EXPECT_EQ(w.dir.read("kuplo.box"), c.expected) << c.name;
    // Reads the new file again, because text that looks right could still give other boxes. With
    // /DELBOX only the called ones may remain, otherwise every box from before.
    EXPECT_EQ(sorted(test::readBack(w.dir)), sorted(c.delbox ? called : before)) << c.name;
    // The counts are used up by the reordering and must be zero afterwards, also for boxes that
    // /DELBOX dropped from the file.
    for (int i = 1; i <= w.st.boxCount; ++i) EXPECT_EQ(w.st.boxes[i].callCount, 0) << c.name;
  }
}

// 210 boxes stay under the table's limit of 220, so the file is read whole and may be reordered.
// At six lines a block, with the head and the last separator, it has 1262 lines.
TEST(ReorderBoxFile, ALargeFileLosesNoLine) {
  test::World w;
  test::threeGroups(w.st);
  std::string file = "Head\r\n";
  for (int i = 1; i <= 210; ++i)
    file += crlf({kSep, "Box " + std::to_string(i), "Kauko", std::to_string(i), "x" + std::to_string(i), "y"});
  w.dir.write("kuplo.box", file + kSep + "\r\n");
  readBoxFile(w.st);
  const Boxes before = test::boxesOf(w.st);
  // A single call moves box 150 from the middle to the front; it is before[149] in the list.
  w.st.boxes[150].callCount = 1;
  reorderBoxFile(w.st);
  const Boxes after = test::readBack(w.dir);
  EXPECT_EQ(after.front(), before[149]);
  EXPECT_EQ(sorted(after), sorted(before));
}

TEST(ReorderBoxFile, MissingFileEndsQuietly) {
  test::World w;
  test::threeGroups(w.st);
  reorderBoxFile(w.st);
  // A missing file must not be created by the reordering, not even as an empty or temporary one.
  EXPECT_TRUE(std::filesystem::is_empty(w.dir.path()));
  EXPECT_EQ(w.events.heard, std::vector<test::Heard>{});
}

// The new text must go into the file under the name it already has. Writing to the lower-case name
// would leave two box files side by side.
TEST(ReorderBoxFile, ReplacesTheFileWhateverItsCase) {
  test::World w;
  test::threeGroups(w.st);
  w.dir.write("KUPLO.BOX", crlf({kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep}));
  readBoxFile(w.st);
  w.st.boxes[2].callCount = 1;
  reorderBoxFile(w.st);
  EXPECT_EQ(w.dir.read("KUPLO.BOX"), crlf({kSep, "B", "Kauko", "2", kSep, "A", "Kauko", "1", kSep}));
  EXPECT_FALSE(w.dir.exists("kuplo.box"));
}

// In all three cases the old file must survive byte for byte and the user must be told why.
TEST(ReorderBoxFile, LeavesTheFileWhenItCannotBeDoneSafely) {
  struct {
    const char* name;
    std::optional<test::Fault> fault;
    bool incomplete;
    const char* message;
  } cases[] = {{"write fails", test::Fault{test::Op::Commit}, false, "kuplo.box ei voitu kirjoittaa"},
               {"read fails", test::Fault{test::Op::ReadBytes, "kuplo.box", 0, 1}, false, "kuplo.box ei voi lukea"},
               {"not read whole at start", std::nullopt, true, "kuplo.box ei järjestetty"_cp437}};
  for (const auto& c : cases) {
    test::World w;
    test::threeGroups(w.st);
    const std::string old = crlf({kSep, "A", "Kauko", "1", kSep, "B", "Kauko", "2", kSep});
    w.dir.write("kuplo.box", old);
    readBoxFile(w.st);
    w.st.boxes[2].callCount = 1;
    // With /DELBOX and a call for B only, a reordering that went through would drop A and leave
    // just B's block. The unchanged file therefore cannot be mistaken for a successful run.
    w.st.commandLine = "/DELBOX";
    // Set by hand, because this file is in fact read whole.
    w.st.boxFileIncomplete = c.incomplete;
    // Armed only after readBoxFile, or the read fault would strike there and not in
    // reorderBoxFile.
    if (c.fault) w.pf.fail(*c.fault);
    reorderBoxFile(w.st);
    EXPECT_EQ(w.dir.read("kuplo.box"), old) << c.name;
    EXPECT_TRUE(w.events.wasTold(c.message)) << c.name;
  }
}

}  // namespace
}  // namespace kuplo
