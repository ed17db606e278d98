// The file services: finding files whatever their letter case, reading
// lines, and replacing files so that a failure leaves the old one whole
// (through the test platform, which keeps these services as they are).
#include "platform/directory_platform.h"
#include "platform/memory_platform.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace kuplo {
namespace {

std::vector<std::string> entries(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> linesOf(Platform& pf, const std::string& name) {
  auto reader = pf.openForReading(name);
  EXPECT_TRUE(reader);
  std::vector<std::string> lines;
  if (!reader) return lines;
  std::string line;
  while (!reader->atEnd()) {
    EXPECT_TRUE(reader->readLine(line));
    lines.push_back(line);
  }
  EXPECT_FALSE(reader->readLine(line));
  EXPECT_EQ(line, "");
  EXPECT_TRUE(reader->ok());
  return lines;
}

TEST(DirectoryPlatform, FindsFilesWhateverTheirLetterCase) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("Kuplo.Box", "x");
  dir.write("kuplo.his", "x");
  dir.write("KUPLO.TAR", "x");
  std::filesystem::create_directory(dir.file("KUPLO.AP"));
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("sub/TELIX.USE", "x");
  EXPECT_EQ(pf.findFile("KUPLO.BOX"), "Kuplo.Box");
  EXPECT_EQ(pf.findFile("KUPLO.HIS"), "kuplo.his");
  EXPECT_EQ(pf.findFile("KUPLO.TAR"), "KUPLO.TAR");
  EXPECT_EQ(pf.findFile("KUPLO.AP"), std::nullopt);  // a directory is no data file
  EXPECT_EQ(pf.findFile("KUPLO.PRN"), std::nullopt);
  EXPECT_EQ(pf.findFile("SUB/TELIX.USE"), std::nullopt);
  EXPECT_EQ(pf.findFile("sub/TELIX.USE"), std::nullopt);
  EXPECT_EQ(pf.findFile("./KUPLO.TAR"), std::nullopt);
  EXPECT_EQ(pf.findFile(""), std::nullopt);
  EXPECT_EQ(nameForWriting(pf, "KUPLO.BOX"), "Kuplo.Box");
  EXPECT_EQ(nameForWriting(pf, "NEWUSE"), "newuse");
  dir.write("kuplo.box", "y");  // two spellings side by side: the lower-case one
  EXPECT_EQ(pf.findFile("KUPLO.BOX"), "kuplo.box");
}

TEST(DirectoryPlatform, ReadsLinesEndingInCrLfOrLf) {
  struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "a\r\nbb\r\n", {"a", "bb"}},
      {"LF", "a\nbb\n", {"a", "bb"}},
      {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
      {"lone CR stays", "a\rb\r\n", {"a\rb"}},
      {"lone CR at the end stays", "x\r", {"x\r"}},
      {"NUL bytes", std::string("a\0b\r\n\0", 6), {std::string("a\0b", 3), std::string("\0", 1)}},
      {"last line without line end", "a\r\nlast", {"a", "last"}},
      {"empty lines", "\r\n\n\r\n", {"", "", ""}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    MemoryPlatform pf(dir.path());
    dir.write("f", c.bytes);
    EXPECT_EQ(linesOf(pf, "f"), c.lines);
  }
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  EXPECT_EQ(pf.openForReading("missing"), nullptr);
}

TEST(DirectoryPlatform, ReadsLinesOfSeveralMegabytes) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  // The first line's CR ends one read block and its LF starts the next.
  const std::string first((1 << 20) - 1, 'a');
  const std::string second(3 << 20, 'b');
  dir.write("big", first + "\r\n" + second + "\r\nend");
  const auto lines = linesOf(pf, "big");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], second);
  EXPECT_EQ(lines[2], "end");
}

TEST(DirectoryPlatform, ReplacingWriterChangesTheFileOnlyOnCommit) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.box", "old\r\n");
  {
    auto w = pf.createReplacing("kuplo.box");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->write("new\r\n"));
    EXPECT_EQ(dir.read("kuplo.box"), "old\r\n");  // untouched until the commit
    EXPECT_TRUE(w->commit());
  }
  EXPECT_EQ(dir.read("kuplo.box"), "new\r\n");
  {
    auto w = pf.createReplacing("kuplo.box");
    ASSERT_TRUE(w);
    w->write("half of it");
  }  // abandoned, as when the program ends half-way
  EXPECT_EQ(dir.read("kuplo.box"), "new\r\n");
  {
    auto w = pf.createReplacing("fresh.txt");
    ASSERT_TRUE(w);
    w->write("x");
    EXPECT_TRUE(w->commit());
    EXPECT_FALSE(w->commit());
  }
  EXPECT_EQ(dir.read("fresh.txt"), "x");
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"fresh.txt", "kuplo.box"}));
}

TEST(DirectoryPlatform, ReplacedFileKeepsItsPermissions) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.his", "old\r\n");
  std::filesystem::permissions(dir.file("kuplo.his"), std::filesystem::perms(0600));
  auto w = pf.createReplacing("kuplo.his");
  ASSERT_TRUE(w);
  w->write("new\r\n");
  ASSERT_TRUE(w->commit());
  EXPECT_EQ(std::filesystem::status(dir.file("kuplo.his")).permissions(), std::filesystem::perms(0600));
  auto fresh = pf.createReplacing("graafi.txt");
  ASSERT_TRUE(fresh);
  ASSERT_TRUE(fresh->commit());
  EXPECT_EQ(std::filesystem::status(dir.file("graafi.txt")).permissions(), std::filesystem::perms(0644));
}

TEST(DirectoryPlatform, FailedWriteLeavesTheOldFile) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.his", "old\r\n");
  // A file size limit makes the write fail the way a full disk does.
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool wrote = true, committed = true;
  {
    auto w = pf.createReplacing("kuplo.his");
    if (w) {
      wrote = w->write(std::string(5000, 'x'));
      committed = w->commit();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_FALSE(wrote);
  EXPECT_FALSE(committed);
  EXPECT_EQ(dir.read("kuplo.his"), "old\r\n");
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"kuplo.his"}));
}

TEST(DirectoryPlatform, ReadOnlyDirectoryFailsCleanly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only directory";
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.box", "old\r\n");
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(pf.createReplacing("kuplo.box"), nullptr);
  EXPECT_EQ(pf.createPlain("newuse"), nullptr);
  EXPECT_FALSE(pf.appendToFile("kuplo.prt", "job"));
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.read("kuplo.box"), "old\r\n");
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"kuplo.box"}));
}

TEST(DirectoryPlatform, PlainFilesAppendsAndRenames) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("newuse", "stale");
  {
    auto w = pf.createPlain("newuse");
    ASSERT_TRUE(w);
    EXPECT_EQ(dir.read("newuse"), "");  // truncated at once
    w->write("a\r\n");
    EXPECT_TRUE(w->commit());
  }
  EXPECT_TRUE(pf.appendToFile("kuplo.prt", "one"));
  EXPECT_TRUE(pf.appendToFile("kuplo.prt", "two"));
  EXPECT_EQ(dir.read("kuplo.prt"), "onetwo");
  dir.write("TELIX.USE", "old log");
  EXPECT_TRUE(pf.renameOver("newuse", "TELIX.USE"));
  EXPECT_EQ(dir.read("TELIX.USE"), "a\r\n");
  EXPECT_FALSE(pf.exists("newuse"));
  EXPECT_FALSE(pf.renameOver("newuse", "TELIX.USE"));
}

}  // namespace
}  // namespace kuplo
