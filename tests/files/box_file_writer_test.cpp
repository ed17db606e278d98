// Rewriting kuplo.box from the table.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/box_file.h"
#include "frame/state.h"
#include "platform/cp437_literal.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// Separator line expected in the file. One stands before the first box and one after each box, so
// three boxes give four.
const std::string kDashes(43, '-');

// Appends a box in the next slot. Slots count from 1, so the first box raises boxCount from 0 to 1
// and lands in boxes[1].
void addBox(State& st, std::string_view name, int tariffRow, std::string_view numbers) {
  BoxRecord& box = st.boxes[static_cast<std::size_t>(++st.boxCount)];
  box.boxName.set(name);
  box.numbers.set(numbers);
  // The box covers a single tariff row, whose group name is what the file shows in place of the
  // row number.
  box.firstTariff = box.lastTariff = tariffRow;
}

void twoTariffs(State& st) {
  st.tariffs[1].groupName.set("Paikallispuhelu");
  st.tariffs[2].groupName.set("Kaukopuhelu, 1. vyöhyke"_cp437);
}

TEST(WriteBoxFile, WritesTheTableInTidyForm) {
  test::World w;
  twoTariffs(w.st);
  addBox(w.st, "Ilta BBS", 1, "/90-4435339/90-4152107/");
  // Only the first 26 characters of this name survive, its two leading blanks among them.
  addBox(w.st, "  Yö Helle, a name far longer than the field"_cp437, 2, "/921-531 5037/");
  // The list is cut inside its last number: that number has no "/" after it.
  addBox(w.st, "Full", 1, "/" + std::string(200, '1') + "/123456789012345678901234");
  w.dir.write("kuplo.box", "old\r\n");

  writeBoxFile(w.st);

  // Each number gets its own line without the slashes, and the blank inside "921-531 5037" stays.
  EXPECT_EQ(w.dir.read("kuplo.box"),
            crlf({kDashes, "Ilta BBS", "Paikallispuhelu", "90-4435339", "90-4152107", kDashes,
                  "  Yö Helle, a name far lon"_cp437, "Kaukopuhelu, 1. vyöhyke"_cp437, "921-531 5037", kDashes, "Full",
                  "Paikallispuhelu", std::string(200, '1'), kDashes}));
}

TEST(WriteBoxFile, EmptyTableGivesOneSeparator) {
  test::World w;
  writeBoxFile(w.st);
  EXPECT_EQ(w.dir.read("kuplo.box"), crlf({kDashes}));
}

TEST(WriteBoxFile, ReplacesTheFileWhateverItsCase) {
  test::World w;
  twoTariffs(w.st);
  addBox(w.st, "A", 1, "/1/");
  w.dir.write("Kuplo.Box", "old\r\n");
  writeBoxFile(w.st);
  EXPECT_EQ(w.dir.read("Kuplo.Box"), crlf({kDashes, "A", "Paikallispuhelu", "1", kDashes}));
  // A second file under the lower-case name would mean that the old one had been left beside it.
  EXPECT_FALSE(w.dir.exists("kuplo.box"));
}

TEST(WriteBoxFile, FailureLeavesTheOldFileAndSaysSo) {
  // One fault for each stage of replacing a file: creating, writing and committing.
  for (const test::Fault& fault :
       {test::Fault{test::Op::Create}, test::Fault{test::Op::Write, "", 0, 10}, test::Fault{test::Op::Commit}}) {
    test::World w;
    w.pf.fail(fault);
    twoTariffs(w.st);
    addBox(w.st, "A", 1, "/1/");
    const std::string old = crlf({kDashes, "Old", "Paikallispuhelu", "5", kDashes});
    // Laid down through w.dir, because the fault is already armed in w.pf.
    w.dir.write("kuplo.box", old);

    writeBoxFile(w.st);

    EXPECT_EQ(w.dir.read("kuplo.box"), old) << int(fault.op);
    EXPECT_TRUE(w.events.wasTold("kuplo.box ei voitu kirjoittaa")) << int(fault.op);
    // The old kuplo.box must be the only entry in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.dir.path()), {}), 1) << "temporary file left";
  }
}

TEST(WriteBoxFile, RefusesWhenTheFileWasNotReadWhole) {
  test::World w;
  twoTariffs(w.st);
  addBox(w.st, "A", 1, "/1/");
  // With this flag set the table may lack boxes that the file still has, and rewriting would lose
  // them.
  w.st.boxFileIncomplete = true;
  w.dir.write("kuplo.box", "many boxes\r\n");
  writeBoxFile(w.st);
  EXPECT_EQ(w.dir.read("kuplo.box"), "many boxes\r\n");
  EXPECT_TRUE(w.events.wasTold("kuplo.box ei kirjoiteta"));
}

}  // namespace
}  // namespace kuplo
