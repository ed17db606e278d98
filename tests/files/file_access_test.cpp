// Reading a data file whole, and what is too large to be one.
#include "files/file_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437_literal.h"
#include "support/world.h"

namespace kuplo {
namespace {

TEST(ReadAllLines, LinesEndAtCrLfOrLfAndTheLastMayHaveNone) {
  test::World w;
  w.dir.write("kuplo.ap", "a\r\nb\n\r\nc\rd\r\ne");
  std::vector<std::string> lines;
  EXPECT_EQ(readAllLines(w.pf, "kuplo.ap", lines), FileReading::Read);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c\rd", "e"}));
}

// The bound holds by the size a file has, and by what is read from one whose
// size says nothing (a device that never ends, read only here).
TEST(ReadAllLines, NoMoreThanTheBoundIsRead) {
  test::World w;
  std::vector<std::string> lines;
  w.dir.write("kuplo.box", std::string(kMaxDataFileBytes, '\n'));
  EXPECT_EQ(readAllLines(w.pf, "kuplo.box", lines), FileReading::Read);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kMaxDataFileBytes));
  w.dir.write("kuplo.box", std::string(kMaxDataFileBytes + 1, 'x'));
  EXPECT_EQ(readAllLines(w.pf, "kuplo.box", lines), FileReading::TooLarge);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(readAllLines(w.pf, "/dev/zero", lines), FileReading::TooLarge);
  EXPECT_EQ(readAllLines(w.pf, "missing", lines), FileReading::Unreadable);
  EXPECT_EQ(unreadableFile(FileReading::TooLarge, "kuplo.box"),
            "Tiedosto kuplo.box on liian suuri (yli 1 MiB), sitä ei lueta"_cp437);
}

}  // namespace
}  // namespace kuplo
