// Names between the file system's UTF-8 and the program's CP437.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437_literal.h"
#include "platform/file_names.h"

namespace kuplo {
namespace {

TEST(FileNames, ArgumentsAndDirectoryEntriesBecomeCp437) {
  const struct {
    std::string utf8, cp437;
    bool entryFound;  // a directory entry of this name can be opened again
  } cases[] = {
      {"TELIX.USE", "TELIX.USE", true},   {"päivä.use", "päivä.use"_cp437, true},  // ä
      {"öåÄÖÅ", "öåÄÖÅ"_cp437, true},                                              // öåÄÖÅ
      {"euro€.txt", "euro?.txt", false},                                           // € is not in CP437
      {"bad\xE4.txt", "bad?.txt", false},                                          // a Latin-1 byte
      {"cut\xC3", "cut?", false},                                                  // a sequence cut short
      {"over\xC0\xAF", "over??", false},                                           // an overlong "/"
  };
  for (const auto& c : cases) {
    char* argv[] = {const_cast<char*>("kuplo"), const_cast<char*>(c.utf8.c_str())};
    EXPECT_EQ(argumentsInCp437(2, argv), std::vector<std::string>{c.cp437}) << c.utf8;
    const auto entry = nameInCp437(c.utf8);
    EXPECT_EQ(entry.has_value(), c.entryFound) << c.utf8;
    if (c.entryFound) {
      EXPECT_EQ(*entry, c.cp437);
      EXPECT_EQ(nameOnDisk(c.cp437), c.utf8);
    }
  }
}

}  // namespace
}  // namespace kuplo
