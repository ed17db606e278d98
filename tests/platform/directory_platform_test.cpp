// The file services: finding files whatever their letter case, reading
// lines, and replacing files so that a failure leaves the old one whole
// (through the test platform, which keeps these services as they are).
#include "platform/directory_platform.h"
#include "support/memory_platform.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace kuplo {
namespace {

// The file services run here against real temporary directories: the tests act through a platform
// and then look at the disk directly, so the services do not vouch for themselves. A writer is
// created, written to and committed, in that order; dropping a replacing writer before the commit
// leaves the old file as it was. Two platforms, on one directory or on two joined by links, stand
// for two runs that compete for a lock. The sorted listing made here includes dot files, which is
// how the tests notice a temporary file or a lock file left behind.
std::vector<std::string> entries(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Reads to the end the way a caller should, asking atEnd before each readLine, and then reads once
// more. That extra call must fail and empty the line, which still holds the last one read, while
// ok() stays true: reaching the end is no read error.
std::vector<std::string> linesOf(Platform& pf, const std::string& name) {
  auto reader = pf.openForReading(name);
  EXPECT_TRUE(reader);
  std::vector<std::string> lines;
  // EXPECT_TRUE records the failure but goes on, so a null reader has to be turned away here
  // before it is used.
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
  // Given the exact name that is looked up below, so it is the kind of the entry and not its
  // spelling that makes the lookup fail.
  std::filesystem::create_directory(dir.file("KUPLO.AP"));
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("sub/TELIX.USE", "x");
  EXPECT_EQ(pf.findFile("KUPLO.BOX"), "Kuplo.Box");
  EXPECT_EQ(pf.findFile("KUPLO.HIS"), "kuplo.his");
  EXPECT_EQ(pf.findFile("KUPLO.TAR"), "KUPLO.TAR");
  EXPECT_EQ(pf.findFile("KUPLO.AP"), std::nullopt);  // a directory is no data file
  EXPECT_EQ(pf.findFile("KUPLO.PRN"), std::nullopt);
  // A name with a directory part is refused as such: the next line spells the path exactly as it
  // is on the disk and still finds nothing, and "./" does not help either.
  EXPECT_EQ(pf.findFile("SUB/TELIX.USE"), std::nullopt);
  EXPECT_EQ(pf.findFile("sub/TELIX.USE"), std::nullopt);
  EXPECT_EQ(pf.findFile("./KUPLO.TAR"), std::nullopt);
  EXPECT_EQ(pf.findFile(""), std::nullopt);
  // A file that exists is written under the spelling it has, so no second one appears beside it; a
  // name that is not there yet is made in lower case.
  EXPECT_EQ(nameForWriting(pf, "KUPLO.BOX"), "Kuplo.Box");
  EXPECT_EQ(nameForWriting(pf, "NEWUSE"), "newuse");
  dir.write("kuplo.box", "y");  // two spellings side by side: the lower-case one
  EXPECT_EQ(pf.findFile("KUPLO.BOX"), "kuplo.box");
}

// A CR is dropped only when an LF follows it directly; elsewhere it belongs to the line. An LF
// ends a line and does not open another, so "\r\n\n\r\n" is three empty lines and not four. The
// NUL case gives its length, 6, because a string built from the bare literal would stop at the
// first NUL.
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
  // 3 << 20 is 3,145,728 bytes. The line starts at offset 1,048,577, so with read blocks of 1 MiB
  // it has to be pieced together from four of them.
  const std::string second(3 << 20, 'b');
  dir.write("big", first + "\r\n" + second + "\r\nend");
  const auto lines = linesOf(pf, "big");
  // An ASSERT, because the lines below index the vector and would run past its end if a line were
  // missing.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], second);
  EXPECT_EQ(lines[2], "end");
}

// Writes `bytes` through `writer` and commits; `beforeCommit` looks in between.
void writeAndCommit(std::unique_ptr<FileWriter> writer, std::string_view bytes,
                    const std::function<void()>& beforeCommit) {
  // An ASSERT returns from this helper alone, so the calling test goes on after a null writer. The
  // writer is owned here and is gone once the helper returns.
  ASSERT_TRUE(writer);
  EXPECT_TRUE(writer->write(bytes));
  beforeCommit();
  EXPECT_TRUE(writer->commit());
}

TEST(DirectoryPlatform, ReplacingWriterChangesTheFileOnlyOnCommit) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.box", "old\r\n");
  writeAndCommit(pf.createReplacing("kuplo.box"), "new\r\n", [&] {
    EXPECT_EQ(dir.read("kuplo.box"), "old\r\n");  // untouched until the commit
  });
  EXPECT_EQ(dir.read("kuplo.box"), "new\r\n");
  {
    // The inner block ends the writer's life before the file is read again, so its destructor has
    // had its chance to do harm.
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
    // A writer commits once: the second call reports failure and leaves the committed file alone.
    EXPECT_FALSE(w->commit());
  }
  EXPECT_EQ(dir.read("fresh.txt"), "x");
  // The abandoned writer must have taken its temporary file with it.
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"fresh.txt", "kuplo.box"}));
}

TEST(DirectoryPlatform, ReplacedFileKeepsItsPermissions) {
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.his", "old\r\n");
  // 0600 differs from the 0644 that a file new to the directory gets, as the end of the test
  // shows, so a mode lost in the replacement would be noticed.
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
  struct sigaction ignore {
  }, old{};
  // By default SIGXFSZ kills the process that writes past its limit. Once it is ignored, the write
  // returns an error instead, which is the path to be tested.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit goes down. The hard one stays, so the process may raise the soft limit
  // again afterwards without being root.
  rlimit small = saved;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // Both start as true, so a writer that could not be created at all fails the test instead of
  // passing for a failed write.
  bool wrote = true, committed = true;
  {
    auto w = pf.createReplacing("kuplo.his");
    // A plain if and no ASSERT: returning from here would leave the limit of 1000 bytes and the
    // ignored signal in force for the tests that follow in this process.
    if (w) {
      wrote = w->write(std::string(5000, 'x'));
      committed = w->commit();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_FALSE(wrote);
  // A commit after a failed write must refuse too, or the 1000 bytes that fitted would take the
  // place of the old file.
  EXPECT_FALSE(committed);
  EXPECT_EQ(dir.read("kuplo.his"), "old\r\n");
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"kuplo.his"}));
}

TEST(DirectoryPlatform, ReadOnlyDirectoryFailsCleanly) {
  // Permission bits do not hold root back, so the calls below would succeed and prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only directory";
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.box", "old\r\n");
  ::chmod(dir.path().c_str(), 0555);
  // Mode 0555 forbids new entries in the directory. Each of these calls needs one: a temporary
  // file, newuse, and a kuplo.prt that does not exist yet. They are EXPECTs so that a failure
  // still reaches the chmod back to 0755, without which the entries could not be removed.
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
  // Unlike a replacing writer, this one empties the old file as soon as it is created, before a
  // commit.
  auto plain = pf.createPlain("newuse");
  EXPECT_EQ(dir.read("newuse"), "");  // truncated at once
  writeAndCommit(std::move(plain), "a\r\n", [] {});
  // The first append creates the file, the second adds to its end.
  EXPECT_TRUE(pf.appendToFile("kuplo.prt", "one"));
  EXPECT_TRUE(pf.appendToFile("kuplo.prt", "two"));
  EXPECT_EQ(dir.read("kuplo.prt"), "onetwo");
  dir.write("TELIX.USE", "old log");
  EXPECT_TRUE(pf.renameOver("newuse", "TELIX.USE"));
  EXPECT_EQ(dir.read("TELIX.USE"), "a\r\n");
  EXPECT_FALSE(pf.exists("newuse"));
  // The first rename used up newuse, so the same call now has no source. It must report that and
  // leave the target as it is.
  EXPECT_FALSE(pf.renameOver("newuse", "TELIX.USE"));
}

TEST(DirectoryPlatform, OneWriterOrManyReadersHoldTheDirectory) {
  struct Case {
    bool firstExclusive, secondExclusive, secondGetsIt;
  };
  // Of the four pairs only two shared locks go together; an exclusive one on either side refuses
  // the second comer.
  const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstExclusive) + std::to_string(c.secondExclusive));
    test::TempDir dir;
    // Both platforms live in one process, yet the second must be refused. A lock owned by the
    // process as a whole, such as fcntl's classic record lock, would let it through.
    MemoryPlatform first(dir.path()), second(dir.path());
    ASSERT_TRUE(first.lockDirectory(c.firstExclusive, {}).taken());
    EXPECT_EQ(second.lockDirectory(c.secondExclusive, {}).taken(), c.secondGetsIt);
    first.unlockDirectory();
    // A refusal leaves the platform usable: the same object gets the lock once the first has let
    // go.
    EXPECT_TRUE(second.lockDirectory(c.secondExclusive, {}).taken());
    EXPECT_EQ(entries(dir), std::vector<std::string>{}) << "the lock left a file";
  }
  test::TempDir dir;
  {
    MemoryPlatform gone(dir.path());
    // Not unlocked by hand: the end of the block destroys the platform, and that has to release
    // the lock.
    ASSERT_TRUE(gone.lockDirectory(true, {}).taken());
  }
  MemoryPlatform next(dir.path());
  EXPECT_TRUE(next.lockDirectory(true, {}).taken()) << "a platform that is gone still holds the lock";
}

// A file shared through a link is one directory's file: the run whose link
// leads there holds that directory too, whichever run came first.
TEST(DirectoryPlatform, LinksLockTheDirectoriesTheyLeadInto) {
  namespace fs = std::filesystem;
  test::TempDir owner, linking;
  owner.write("kuplo.box", "boxes");
  fs::create_symlink(owner.file("kuplo.box"), linking.file("kuplo.box"));
  // Relative to the linking directory, so it counts on both temporary directories having the same
  // parent. Its target does not exist, and the directory to lock has to be worked out from the
  // link's text.
  fs::create_symlink("../" + fs::path(owner.path()).filename().string() + "/kuplo.his", linking.file("kuplo.his"));
  linking.write("own.use", "log");
  const std::string ownerName = fs::canonical(owner.path()).string();
  struct Case {
    const char* name;
    std::vector<std::string> files;  // of the linking run
    bool linkingFirst;
  };
  const Case cases[] = {{"a link to the file", {"kuplo.box"}, false},
                        {"a link to the file, the linking run first", {"kuplo.box"}, true},
                        {"a relative link to a file not there yet", {"kuplo.his"}, false},
                        {"a relative link, the linking run first", {"kuplo.his", "own.use"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPlatform inOwner(owner.path()), inLinking(linking.path());
    // The references swap the order of arrival, so one body serves both. Only the linking run
    // names files; the owner's run holds its own directory without naming one.
    MemoryPlatform& first = c.linkingFirst ? inLinking : inOwner;
    MemoryPlatform& second = c.linkingFirst ? inOwner : inLinking;
    const std::vector<std::string> firstFiles = c.linkingFirst ? c.files : std::vector<std::string>{};
    const std::vector<std::string> secondFiles = c.linkingFirst ? std::vector<std::string>{} : c.files;
    ASSERT_TRUE(first.lockDirectory(true, firstFiles).taken());
    const LockOutcome refused = second.lockDirectory(true, secondFiles);
    EXPECT_EQ(refused.kind, LockOutcome::Kind::HeldByAnother);
    // The outcome names the directory that is in dispute. That is the owner's in both orders, also
    // when the refused run is the linking one and its own directory is free.
    EXPECT_EQ(fs::canonical(refused.directory).string(), ownerName);
    EXPECT_TRUE(second.lockDirectory(false, secondFiles).kind == LockOutcome::Kind::HeldByAnother);
    first.unlockDirectory();
    // The roles are now reversed: the second run holds what it was refused before, and the first
    // one is turned away.
    EXPECT_TRUE(second.lockDirectory(true, secondFiles).taken());
    EXPECT_FALSE(first.lockDirectory(true, firstFiles).taken()) << "all or none: the second holds both";
  }
  // Files that are no links, or links within the directory, lock nothing more.
  fs::create_symlink("own.use", linking.file("same.use"));
  MemoryPlatform inOwner(owner.path()), inLinking(linking.path());
  ASSERT_TRUE(inOwner.lockDirectory(true, {}).taken());
  // The owner's directory is held, yet this lock is granted: a regular file, a link that stays
  // inside and a missing name add nothing to it. The kuplo.box link still leads to the owner, but
  // it is not among the names passed, and only those count.
  EXPECT_TRUE(inLinking.lockDirectory(true, {"own.use", "same.use", "none.use"}).taken());
}

TEST(DirectoryPlatform, ALockThatCannotBeTakenSaysWhy) {
  // Making a platform on a missing directory is no error in itself; the lock is where it comes
  // out. Failed sets this apart from HeldByAnother, and the reason is the system's own text for
  // ENOENT.
  MemoryPlatform gone("/nonexistent-kuplo-directory");
  const LockOutcome outcome = gone.lockDirectory(true, {});
  EXPECT_EQ(outcome.kind, LockOutcome::Kind::Failed);
  EXPECT_EQ(outcome.reason, "No such file or directory");
  EXPECT_EQ(outcome.directory, "/nonexistent-kuplo-directory");
}

TEST(DirectoryPlatform, StaleTemporaryFilesOfItsOwnGoUnderTheExclusiveLock) {
  test::TempDir dir;
  const std::vector<std::string> ours = {".kuplo.box.kuplo-Ab12Cd", ".kuplo.his.kuplo-000000", ".newuse.kuplo-zzZZzz",
                                         ".päivä.use.kuplo-Ab12Cd"};  // a log of a name in the user's encoding
  // Each of these misses the pattern of a dot, a name, ".kuplo-" and six letters or digits in one
  // point: no "kuplo-", three characters in place of six, an underscore among them, no leading
  // dot, no name before the mark. The last is a data file.
  const std::vector<std::string> others = {".kuplo.box.Ab12Cd",      ".kuplo.box.kuplo-Ab1", ".kuplo.box.kuplo-Ab12C_",
                                           "kuplo.box.kuplo-Ab12Cd", ".kuplo-Ab12Cd",        "kuplo.box"};
  for (const auto& name : ours) dir.write(name, "half");
  for (const auto& name : others) dir.write(name, "user's");
  MemoryPlatform shared(dir.path());
  ASSERT_TRUE(shared.lockDirectory(false, {}).taken());
  shared.removeStaleTemporaries();
  EXPECT_EQ(entries(dir).size(), ours.size() + others.size()) << "removed without the exclusive lock";
  // The object lives on to the end of the test, and its shared lock would refuse the exclusive one
  // asked for below.
  shared.unlockDirectory();

  MemoryPlatform pf(dir.path());
  ASSERT_TRUE(pf.lockDirectory(true, {}).taken());
  pf.removeStaleTemporaries();
  // entries() returns its names sorted, so the expected ones are put in the same order before they
  // are compared.
  std::vector<std::string> left = others;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(entries(dir), left);
}

// The data files kept elsewhere through links, relative and absolute.
TEST(DirectoryPlatform, LinkedFileIsReplacedAtItsTarget) {
  test::TempDir dir, elsewhere;
  namespace fs = std::filesystem;
  fs::create_directory(dir.file("disk"));
  dir.write("disk/kuplo.box", "old box\r\n");
  elsewhere.write("kuplo.his", "old history\r\n");
  elsewhere.write("TELIX.USE", "old log\r\n");
  fs::create_symlink("disk/kuplo.box", dir.file("kuplo.box"));
  fs::create_symlink(elsewhere.file("kuplo.his"), dir.file("kuplo.his"));
  fs::create_symlink(elsewhere.file("TELIX.USE"), dir.file("TELIX.USE"));
  // The target does not exist: the commit has to create it where the link points and not put a
  // file in the link's place.
  fs::create_symlink(elsewhere.file("graafi.txt"), dir.file("graafi.txt"));  // dangling
  ::chmod(elsewhere.file("TELIX.USE").c_str(), 0600);
  MemoryPlatform pf(dir.path());
  for (const char* name : {"kuplo.box", "kuplo.his", "graafi.txt"}) {
    auto w = pf.createReplacing(name);
    ASSERT_TRUE(w) << name;
    w->write(std::string("new ") + name);
    ASSERT_TRUE(w->commit()) << name;
  }
  // The log goes another way than the three files above: it is written whole as newuse and then
  // moved over TELIX.USE, which is a link too. A bare rename would replace the link and leave the
  // old log at its target.
  auto newuse = pf.createPlain("newuse");
  ASSERT_TRUE(newuse);
  newuse->write("new log");
  ASSERT_TRUE(newuse->commit());
  ASSERT_TRUE(pf.renameOver("newuse", "TELIX.USE"));

  for (const char* name : {"kuplo.box", "kuplo.his", "TELIX.USE", "graafi.txt"})
    EXPECT_TRUE(fs::is_symlink(dir.file(name))) << name << " is no longer a link";
  EXPECT_EQ(dir.read("disk/kuplo.box"), "new kuplo.box");
  EXPECT_EQ(elsewhere.read("kuplo.his"), "new kuplo.his");
  EXPECT_EQ(elsewhere.read("graafi.txt"), "new graafi.txt");
  EXPECT_EQ(elsewhere.read("TELIX.USE"), "new log");
  // The mode comes from the old log at the target, not from newuse, which was created without
  // regard to it.
  EXPECT_EQ(fs::status(elsewhere.file("TELIX.USE")).permissions(), fs::perms(0600));
  // The replacement took place in this directory, so a leftover temporary file would show up here.
  EXPECT_EQ(entries(elsewhere), (std::vector<std::string>{"TELIX.USE", "graafi.txt", "kuplo.his"}));
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"TELIX.USE", "disk", "graafi.txt", "kuplo.box", "kuplo.his"}));
}

// A link to what is no regular file (kuplo.his to /dev/null, the usual way to
// keep no history) is never replaced: no temporary file beside a device, no
// rename over it. The targets are made in the test's own directory: a FIFO, a
// directory and, as root, a null device by mknod.
TEST(DirectoryPlatform, NothingThatIsNoRegularFileIsReplaced) {
  namespace fs = std::filesystem;
  test::TempDir dir, devices, other;
  ASSERT_EQ(::mkfifo(devices.file("fifo").c_str(), 0600), 0);
  fs::create_directory(devices.file("dir"));
  std::vector<std::string> targets = {"fifo", "dir"};
  // Making a device takes root, and even root may be refused, as in some containers. The null
  // device joins the targets only if mknod succeeded; the FIFO and the directory are tested in
  // either case.
  if (::geteuid() == 0 && ::mknod(devices.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.emplace_back("null");
  const auto kindOf = [](const std::string& path) {
    struct stat st {};
    // lstat looks at the entry itself and does not follow a link, so a device swapped for a link
    // or a regular file would change the answer. An entry that is gone gives 0.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
  };
  MemoryPlatform pf(dir.path());
  dir.write("newuse", "new log");
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const auto before = kindOf(devices.file(target));
    fs::remove(dir.file("kuplo.his"));
    fs::create_symlink(devices.file(target), dir.file("kuplo.his"));
    // The platform looks through the link and tells what stands at its end. No size is given for
    // that, and -1 cannot be mistaken for an empty file.
    EXPECT_EQ(pf.kindOf("kuplo.his"), target == "dir" ? FileKind::Directory : FileKind::Special);
    EXPECT_EQ(pf.sizeOf("kuplo.his"), -1);
    EXPECT_EQ(pf.createReplacing("kuplo.his"), nullptr);
    // The refused rename must also leave newuse where it is: the next round uses it again, and the
    // listing below expects it.
    EXPECT_FALSE(pf.renameOver("newuse", "kuplo.his"));
    EXPECT_EQ(kindOf(devices.file(target)), before);
    EXPECT_TRUE(fs::is_symlink(dir.file("kuplo.his")));
  }
  // One of them in the directory itself, not through a link.
  ASSERT_EQ(::mkfifo(dir.file("kuplo.box").c_str(), 0600), 0);
  EXPECT_EQ(pf.createReplacing("kuplo.box"), nullptr);
  EXPECT_TRUE(fs::is_fifo(dir.file("kuplo.box")));
  std::vector<std::string> expected = targets;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries(devices), expected) << "a temporary file beside a device";
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"kuplo.box", "kuplo.his", "newuse"}));

  // Runs in two directories that both link kuplo.his to one device share nothing to lock.
  fs::remove(dir.file("kuplo.his"));
  fs::create_symlink(devices.file("fifo"), dir.file("kuplo.his"));
  fs::create_symlink(devices.file("fifo"), other.file("kuplo.his"));
  MemoryPlatform second(other.path());
  Files& firstFiles = pf;
  Files& secondFiles = second;
  // Were the directory of a link's target locked here as it is for a regular file, both runs would
  // want the FIFO's directory and the second would be refused.
  EXPECT_TRUE(firstFiles.lockDirectory(true, {"kuplo.his"}).taken());
  EXPECT_TRUE(secondFiles.lockDirectory(true, {"kuplo.his"}).taken());
}

// rename(2) cannot cross file systems; the log is then copied beside its target.
TEST(DirectoryPlatform, LogOnAnotherFileSystemIsStillReplaced) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  // The test directories are in memory when they can be: then the other
  // file system is the disk's.
  struct stat here {
  }, there{};
  std::string root = "/dev/shm";
  // Equal st_dev values mean one file system. If the test directory is itself in /dev/shm, the
  // system's temporary directory is tried in its place, and the check below skips the test if that
  // does not differ either.
  if (::stat(dir.path().c_str(), &here) == 0 && ::stat(root.c_str(), &there) == 0 && here.st_dev == there.st_dev)
    root = fs::temp_directory_path().string();
  if (::stat(root.c_str(), &there) != 0 || ::stat(dir.path().c_str(), &here) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system at " << root;
  // The process id keeps two test runs at the same time from sharing this directory, which lies
  // outside TempDir's care.
  const std::string other = root + "/kuplo-test-log-" + std::to_string(::getpid());
  fs::create_directory(other);
  // Removes the directory in its destructor, so it also goes when an ASSERT leaves the test early.
  struct Gone {
    std::string path;
    ~Gone() { std::filesystem::remove_all(path); }
  } gone{other};
  { std::ofstream(other + "/TELIX.USE") << "old log"; }
  fs::create_symlink(other + "/TELIX.USE", dir.file("TELIX.USE"));
  MemoryPlatform pf(dir.path());
  auto w = pf.createPlain("newuse");
  ASSERT_TRUE(w);
  w->write("new log");
  ASSERT_TRUE(w->commit());
  EXPECT_TRUE(pf.renameOver("newuse", "TELIX.USE"));
  EXPECT_EQ(test::readWholeFile(other + "/TELIX.USE"), "new log");
  EXPECT_TRUE(fs::is_symlink(dir.file("TELIX.USE")));
  // A copy does not use up its source as a rename does, so newuse has to be removed as a step of
  // its own.
  EXPECT_FALSE(dir.exists("newuse"));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(other)) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"TELIX.USE"});
}

TEST(DirectoryPlatform, ReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  test::TempDir dir;
  MemoryPlatform pf(dir.path());
  dir.write("kuplo.box", "old");
  dir.write("TELIX.USE", "old log");
  // The ids are plain numbers; chown asks for no account that belongs to them.
  for (const char* name : {"kuplo.box", "TELIX.USE"}) ASSERT_EQ(::chown(dir.file(name).c_str(), 4321, 8765), 0);
  auto w = pf.createReplacing("kuplo.box");
  ASSERT_TRUE(w);
  // Nothing is written: the file may end up empty, as its owner is what counts here.
  ASSERT_TRUE(w->commit());
  auto newuse = pf.createPlain("newuse");
  ASSERT_TRUE(newuse && newuse->commit());
  ASSERT_TRUE(pf.renameOver("newuse", "TELIX.USE"));
  for (const char* name : {"kuplo.box", "TELIX.USE"}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.file(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u) << name;
    EXPECT_EQ(st.st_gid, 8765u) << name;
  }
}

// Whatever stood as newuse goes; a link's target is never written.
TEST(DirectoryPlatform, PlainFileNeverWritesThroughALink) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  dir.write("precious", "keep me");
  // Both names lead to the bytes of precious, one by a symbolic link and one as a second name of
  // the same file. Truncating either in place would empty precious, so the old entry has to go
  // before a new file is made.
  fs::create_symlink("precious", dir.file("newuse"));
  fs::create_hard_link(dir.file("precious"), dir.file("NEWUSE"));
  MemoryPlatform pf(dir.path());
  for (const char* name : {"newuse", "NEWUSE"}) {
    auto w = pf.createPlain(name);
    ASSERT_TRUE(w) << name;
    w->write("trimmed");
    ASSERT_TRUE(w->commit());
    EXPECT_FALSE(fs::is_symlink(dir.file(name)));
    EXPECT_EQ(dir.read(name), "trimmed");
  }
  // This is the check that counts for the hard link, which is_symlink cannot tell from any other
  // file.
  EXPECT_EQ(dir.read("precious"), "keep me");
}

TEST(DirectoryPlatform, WriteProtectionAndIdentityFollowTheFile) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  dir.write("kuplo.box", "box");
  dir.write("kuplo.his", "his");
  ::chmod(dir.file("kuplo.his").c_str(), 0444);
  fs::create_symlink("kuplo.his", dir.file("his.lnk"));
  fs::create_hard_link(dir.file("kuplo.box"), dir.file("box.use"));
  MemoryPlatform pf(dir.path());
  EXPECT_FALSE(pf.writeProtected("kuplo.box"));
  // Mode 0444 does not stop root, yet the test makes no exception for root: the answer has to come
  // from the file's mode and not from whether this process could write.
  EXPECT_TRUE(pf.writeProtected("kuplo.his"));
  EXPECT_TRUE(pf.writeProtected("his.lnk"));
  EXPECT_FALSE(pf.writeProtected("missing"));
  // Two missing identities would compare equal, so the first has to be there before the comparison
  // below means anything.
  ASSERT_TRUE(pf.identify("kuplo.box"));
  // Identity belongs to the file and not to its name: a hard link and a symbolic link both give
  // that of the file they lead to.
  EXPECT_EQ(pf.identify("kuplo.box"), pf.identify("box.use"));
  EXPECT_EQ(pf.identify("kuplo.his"), pf.identify("his.lnk"));
  EXPECT_NE(pf.identify("kuplo.box"), pf.identify("kuplo.his"));
  EXPECT_EQ(pf.identify("missing"), std::nullopt);
}

}  // namespace
}  // namespace kuplo
