// Whole runs in a directory shared with another run, with links among the
// files, with write-protected files and with logs that are not logs: no
// file is lost or overwritten, and the user is told what was not done.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/state.h"
#include "platform/cp437.h"
#include "run/run_sequence.h"
#include "run/screen_run.h"
#include "support/memory_platform.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// How many pauses showed `text` (UTF-8) on row 23.
long paused(const MemoryPlatform& pf, const std::string& text) {
  long n = 0;
  for (const CellGrid& shown : pf.screensAtPauses()) n += test::rowTexts(shown)[22].find(text) != std::string::npos;
  return n;
}

std::string lines(std::initializer_list<std::string> ls) { return test::crlf(ls); }

const std::string kDashes(43, '-');
const std::string kHead = "93-11-01  00:00:01  Telix usage log\r\n";
std::string call(const std::string& day, const std::string& number) {
  return lines({"93-11-" + day + "  20:00:00  Connected with : SAUNA BBS, 14400",
                "93-11-" + day + "  20:00:00  Number #  : " + number,
                "93-11-" + day + "  20:10:00  Elapsed time 0:10:00"});
}
// Two calls to the known number between lines that "/O" drops.
const std::string kLog =
    kHead + "93-11-02  19:00:00  Telix started\r\n" + call("02", "90-1234567") + call("03", "90-1234567");
const std::string kTrimmed = kHead + call("02", "90-1234567") + call("03", "90-1234567");

Files world() {
  return {{"kuplo.tar", lines({"Tariffit", "----------------------------------------", "Paikallispuhelu",
                               "12345 00:00:00 23:59:59 0.25+0.15", "678 00:00:00 23:59:59 0.25+0.10",
                               "----------------------------------------"})},
          {"kuplo.ap", "93-12-24 Jouluaatto\r\n"},
          {"kuplo.box", lines({kDashes, "Sauna BBS", "Paikallispuhelu", "90-1234567", kDashes})},
          {"kuplo.his", "94-01-14, 0 \r\n"},
          {"TELIX.USE", kLog}};
}

void place(const test::TempDir& dir, const Files& files) {
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
}

TEST(SharedDirectory, SecondRunEndsAtOnceTouchingNothing) {
  test::World w;
  const test::TempDir& dir = w.dir;
  place(dir, world());
  MemoryPlatform& first = w.pf;
  ASSERT_TRUE(first.lockDirectory(true, {}).taken());  // a run under way
  const Files before = dir.snapshot();
  for (const std::vector<std::string>& args : {std::vector<std::string>{"/O"}, {"/O", "/FILE", "b.use"}, {}}) {
    test::FaultPlatform pf(dir.path());  // a second run in the same directory
    pf.pausesTakeKeys = false;
    ScreenRun run(pf);
    ScreenState& st = run.st;
    EXPECT_EQ(runProgram(st, args), 1);
    EXPECT_FALSE(pf.screenStarted);
    const std::string err = cp437ToUtf8(pf.err);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("toinen KUPLO on jo käynnissä hakemistossa " + dir.path()), std::string::npos) << err;
    EXPECT_EQ(dir.snapshot(), before);
  }
  first.unlockDirectory();
  w.pf.pausesTakeKeys = false;
  w.pf.pushKey("Q");
  EXPECT_EQ(runProgram(w.st, {"/O"}), 0) << "the lock outlived the run that held it";
  EXPECT_EQ(dir.read("TELIX.USE"), kTrimmed);
}

// Two directories sharing one box file through a link: while a run in one
// of them may write it, a run in the other is refused, as in one directory;
// afterwards the second run adds its box to the file the first left.
TEST(SharedDirectory, ARunWhoseFilesLinkIntoABusyDirectoryIsRefused) {
  test::World owner;
  place(owner.dir, world());
  test::TempDir linking;
  Files files = world();
  files.erase("kuplo.box");
  files["TELIX.USE"] += call("04", "90-7654321");  // the dialog adds a number to the shared file
  place(linking, files);
  fs::create_symlink(owner.dir.file("kuplo.box"), linking.file("kuplo.box"));
  ASSERT_TRUE(owner.pf.lockDirectory(true, {}).taken());  // a run under way in the owner's directory
  const Files ownerBefore = owner.dir.snapshot(), linkingBefore = linking.snapshot();
  {
    test::FaultPlatform pf(linking.path());
    pf.pausesTakeKeys = false;
    ScreenRun run(pf);
    ScreenState& st = run.st;
    EXPECT_EQ(runProgram(st, {}), 1);
    EXPECT_FALSE(pf.screenStarted);
    EXPECT_EQ(cp437ToUtf8(pf.err), "kuplo: toinen KUPLO on jo käynnissä hakemistossa " +
                                       fs::canonical(owner.dir.path()).string() + ", mitään ei muutettu\n");
  }
  EXPECT_EQ(owner.dir.snapshot(), ownerBefore);
  EXPECT_EQ(linking.snapshot(), linkingBefore);

  owner.pf.unlockDirectory();
  test::FaultPlatform pf(linking.path());
  pf.pausesTakeKeys = false;
  ScreenRun run(pf);
  ScreenState& st = run.st;
  pf.pushKeys({keys::Enter, "Q"});
  EXPECT_EQ(runProgram(st, {}), 0);
  EXPECT_NE(owner.dir.read("kuplo.box").find("90-1234567\r\n90-7654321\r\n"), std::string::npos);
}

// kuplo.his and kuplo.box linked to a FIFO or a null device (made by the test
// in its own directory): the run goes its whole way, says once of each that
// it is not kept, and the targets stay what they were, with nothing beside them.
TEST(SharedDirectory, LinksToWhatIsNoFileAreLeftAndSaidOnce) {
  test::TempDir devices;
  ASSERT_EQ(::mkfifo(devices.file("fifo").c_str(), 0600), 0);
  std::vector<std::string> targets = {"fifo"};
  if (::geteuid() == 0 && ::mknod(devices.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.emplace_back("null");
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    test::World w;
    Files files = world();
    files.erase("kuplo.his");
    files.erase("kuplo.box");
    place(w.dir, files);
    fs::create_symlink(devices.file(target), w.dir.file("kuplo.his"));
    fs::create_symlink(devices.file(target), w.dir.file("kuplo.box"));
    struct stat before {};
    ASSERT_EQ(::stat(devices.file(target).c_str(), &before), 0);
    w.pf.pausesTakeKeys = false;
    // The number is unknown: the dialog makes a box, which the box file would have kept.
    w.pf.pushKeys({keys::Enter, keys::Down, keys::Enter, "Q"});
    EXPECT_EQ(runProgram(w.st, {"/O"}), 0);
    EXPECT_EQ(w.pf.keysLeft(), 0u);
    EXPECT_EQ(paused(w.pf, "kuplo.his ei ole tavallinen tiedosto: sitä ei kirjoiteta"), 1);
    EXPECT_EQ(paused(w.pf, "kuplo.box ei ole tavallinen tiedosto: sitä ei kirjoiteta"), 1);
    struct stat after {};
    ASSERT_EQ(::stat(devices.file(target).c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_TRUE(fs::is_symlink(w.dir.file("kuplo.his")));
    EXPECT_EQ(w.dir.read("TELIX.USE"), kTrimmed);
    EXPECT_EQ(std::distance(fs::directory_iterator(devices.path()), fs::directory_iterator()),
              static_cast<long>(targets.size()));
  }
}

TEST(SharedDirectory, RunRemovesWhatKilledRunsLeftHalfWritten) {
  test::World w;
  const test::TempDir& dir = w.dir;
  place(dir, world());
  dir.write(".kuplo.box.kuplo-a1B2c3", "half a box file");
  dir.write(".kuplo.his.kuplo-000000", "");
  dir.write(".kuplo.box.a1B2c3", "someone else's");
  test::FaultPlatform& pf = w.pf;
  pf.pausesTakeKeys = false;
  ScreenState& st = w.st;
  pf.pushKey("Q");
  EXPECT_EQ(runProgram(st, {}), 0);
  EXPECT_FALSE(dir.exists(".kuplo.box.kuplo-a1B2c3"));
  EXPECT_FALSE(dir.exists(".kuplo.his.kuplo-000000"));
  EXPECT_TRUE(dir.exists(".kuplo.box.a1B2c3"));
}

struct OddLog {
  const char* name;
  std::vector<std::string> args;
  std::function<void(const test::TempDir&)> make;
  int status;
  std::string told;  // UTF-8, on standard error
  // The directory after the run, from the one before it.
  std::function<void(Files&)> after;
};

TEST(OddLogs, TrimmedCopyNeverSharesAFileWithTheLog) {
  const std::string own = " on KUPLOn oma tiedosto ";
  const OddLog cases[] = {
      {"log called newuse",
       {"/O", "/FILE", "newuse"},
       [](const test::TempDir& d) { fs::rename(d.file("TELIX.USE"), d.file("newuse")); },
       0,
       "",
       [](Files& f) { f["newuse"] = kTrimmed; }},
      {"newuse a link to the log",
       {"/O"},
       [](const test::TempDir& d) { fs::create_symlink("TELIX.USE", d.file("newuse")); },
       0,
       "",
       [](Files& f) { f["TELIX.USE"] = kTrimmed; }},
      {"newuse a link to another file",
       {"/O"},
       [](const test::TempDir& d) {
         d.write("precious", "keep me");
         fs::create_symlink("precious", d.file("newuse"));
       },
       0,
       "",
       [](Files& f) {
         f["TELIX.USE"] = kTrimmed;
         f.erase("newuse");
       }},
      {"the box file as the log", {"/FILE", "kuplo.box", "/O"}, nullptr, 1, "KUPLO.BOX" + own + "kuplo.box", nullptr},
      {"a link to the history file as the log",
       {"/O", "/FILE", "his.use"},
       [](const test::TempDir& d) { fs::create_symlink("kuplo.his", d.file("his.use")); },
       1,
       "HIS.USE" + own + "kuplo.his",
       nullptr},
      {"a hard link to the tariff file as the log",
       {"/o", "/file", "Tar.Use"},
       [](const test::TempDir& d) { fs::create_hard_link(d.file("kuplo.tar"), d.file("Tar.Use")); },
       1,
       "TAR.USE" + own + "kuplo.tar",
       nullptr},
  };
  for (const OddLog& c : cases) {
    SCOPED_TRACE(c.name);
    test::World w;
    const test::TempDir& dir = w.dir;
    place(dir, world());
    if (c.make) c.make(dir);
    Files expected = dir.snapshot();
    if (c.after) c.after(expected);
    test::FaultPlatform& pf = w.pf;
    pf.pausesTakeKeys = false;
    ScreenState& st = w.st;
    pf.pushKey("Q");
    EXPECT_EQ(runProgram(st, c.args), c.status);
    if (c.told.empty()) {
      EXPECT_EQ(pf.err, "");
      EXPECT_EQ(st.logCost, 2 * (250 + 10 * 150));  // both calls counted
    } else {
      EXPECT_NE(cp437ToUtf8(pf.err).find(c.told), std::string::npos) << pf.err;
    }
    EXPECT_EQ(dir.snapshot(), expected);
  }
}

// The files kept on another disk, the directory holding links to them.
TEST(LinkedFiles, StayLinksAndTheirTargetsAreUpdated) {
  test::World w;
  const test::TempDir& dir = w.dir;
  test::TempDir disk;
  Files files = world();
  files["TELIX.USE"] += call("04", "90-7654321");  // an unknown number: the dialog writes the box file
  files["kuplo.his"] = "94-01-13, 0 \r\n";         // today's line is added
  for (const char* name : {"kuplo.box", "kuplo.his", "TELIX.USE"}) {
    disk.write(name, files[name]);
    files.erase(name);
    fs::create_symlink(disk.file(name), dir.file(name));
  }
  ::chmod(disk.file("TELIX.USE").c_str(), 0600);
  place(dir, files);
  const Files before = dir.snapshot();
  test::FaultPlatform& pf = w.pf;
  pf.pausesTakeKeys = false;
  ScreenState& st = w.st;
  pf.pushKeys({keys::Enter, "Q"});
  EXPECT_EQ(runProgram(st, {"/O"}), 0);
  EXPECT_EQ(dir.snapshot(), before);
  EXPECT_EQ(disk.read("TELIX.USE"), kTrimmed + call("04", "90-7654321"));
  EXPECT_EQ(fs::status(disk.file("TELIX.USE")).permissions(), fs::perms(0600));
  EXPECT_NE(disk.read("kuplo.box").find("90-1234567\r\n90-7654321\r\n"), std::string::npos) << disk.read("kuplo.box");
  EXPECT_EQ(disk.read("kuplo.his"), "94-01-13, 0 \r\n94-01-14, 0 \r\n");
  EXPECT_EQ(disk.snapshot().size(), 3u);
}

TEST(WriteProtected, FilesAreKeptAndNamedOnceAndTheRunGoesOn) {
  test::World w;
  const test::TempDir& dir = w.dir;
  Files files = world();
  // Two unknown numbers: the dialog would write the box file twice.
  files["TELIX.USE"] = kLog + call("04", "90-1111111") + call("05", "90-2222222");
  place(dir, files);
  for (const char* name : {"kuplo.box", "kuplo.his", "TELIX.USE"}) ::chmod(dir.file(name).c_str(), 0444);
  test::FaultPlatform& pf = w.pf;
  pf.pausesTakeKeys = false;
  ScreenState& st = w.st;
  pf.pushKeys({keys::Enter, keys::Enter, "Q"});  // the box named by the connect line, twice
  EXPECT_EQ(runProgram(st, {"/O"}), 0);
  EXPECT_EQ(pf.keysLeft(), 0u);
  EXPECT_EQ(st.boxes[1].callCount, 4);
  for (const char* name : {"kuplo.box", "kuplo.his", "TELIX.USE"}) {
    EXPECT_EQ(paused(pf, "Tiedosto " + std::string(name) + " on kirjoitussuojattu: sitä ei päivitetty"), 1) << name;
    EXPECT_EQ(dir.read(name), files[name]) << name;
  }
  EXPECT_EQ(dir.snapshot().size(), files.size()) << "newuse or a temporary file was left";
}

// A log of a long name: the message is cut to the row, as the log's other messages are.
TEST(WriteProtected, ALongLogNameIsCutToTheRow) {
  test::World w;
  Files files = world();
  const std::string name = std::string(70, 'l') + ".use";
  files[name] = files["TELIX.USE"];
  files.erase("TELIX.USE");
  place(w.dir, files);
  ::chmod(w.dir.file(name).c_str(), 0444);
  w.pf.pausesTakeKeys = false;
  w.pf.pushKeys({"Q"});
  EXPECT_EQ(runProgram(w.st, {"/O", "/FILE", name}), 0);
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string told = "Tiedosto " + upper + " on kirjoitussuojattu: sitä ei päivitetty";
  EXPECT_EQ(paused(w.pf, told.substr(0, 78)), 1);
  for (const CellGrid& shown : w.pf.screensAtPauses())
    EXPECT_EQ(test::rowTexts(shown)[23].find("suojattu"), std::string::npos) << "the message ran on past its row";
  EXPECT_EQ(w.dir.read(name), files[name]);
}

}  // namespace
}  // namespace kuplo
