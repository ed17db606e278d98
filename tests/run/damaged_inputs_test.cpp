// Whole runs over damaged, unreadable and unwritable files: what the user is
// told, and that every data file is byte for byte what it was (or what a
// sound run makes of it).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/cp437_literal.h"
#include "run/run_sequence.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Some screen that the run waited on showed `text`.
bool seen(const MemoryPlatform& pf, const std::string& text) {
  const std::vector<std::string> rows = test::rowsAtWaits(pf);
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::string lines(std::initializer_list<std::string> ls) { return test::crlf(ls); }

const std::string kDashes(43, '-');
const std::string kTariffs = lines({"Tariffit", "----------------------------------------", "Paikallispuhelu",
                                    "12345 00:00:00 23:59:59 0.25+0.15", "678 00:00:00 23:59:59 0.25+0.10",
                                    "----------------------------------------"});
const std::string kBoxes = lines({kDashes, "Sauna BBS", "Paikallispuhelu", "90-1234567", kDashes});
const std::string kLogHead = "93-11-01  00:00:01  Telix usage log\r\n";
const std::string kCalls =
    lines({"93-11-02  20:00:00  Connected with : SAUNA BBS, 14400", "93-11-02  20:00:00  Number #  : 90-1234567",
           "93-11-02  20:10:00  Elapsed time 0:10:00", "93-11-03  21:00:00  Connected with : SAUNA BBS, 14400",
           "93-11-03  21:00:00  Number #  : 90-1234567", "93-11-03  21:10:00  Elapsed time 0:10:00"});

// A world that a sound run under "/O" leaves exactly as it found it: the
// calls lie outside the billing period (forecast 0, today's line already
// there), the log is already trimmed and the box file already in order.
Files soundWorld() {
  return {{"kuplo.tar", kTariffs},
          {"kuplo.ap", "93-12-24 Jouluaatto\r\n"},
          {"kuplo.box", kBoxes},
          {"kuplo.his", "94-01-14, 0 \r\n"},
          {"TELIX.USE", kLogHead + kCalls}};
}

std::string garbage(std::size_t n) {
  std::string g;
  unsigned x = 12345;
  for (std::size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    const char c = static_cast<char>(x >> 16);
    g += c == '\n' || c == '\r' ? '\0' : c;  // no line ends at all
  }
  return g;
}

std::string crOnly(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\n') out += c;
  return out;
}

struct Case {
  const char* name = "";
  std::function<void(Files&)> damage = nullptr;
  std::vector<test::Fault> faults = {};
  std::vector<std::string> messages = {};  // UTF-8, each seen on the screen
  // Files a sound run rewrites from the damaged input, with what it writes;
  // every other file stays byte for byte as it was.
  std::function<void(const Files& before, Files& expected)> rewrites = nullptr;
  bool newuseLeft = false;  // the log was not read whole: newuse stays beside it
  std::string halt = {};    // UTF-8 message of a fatal ending, also on standard error
  std::vector<Key> keys = {"Q"};
};

std::string utf16le(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (char c : text) out += std::string{c, '\0'};
  return out;
}

// A UTF-8 byte-order mark at the start of line `line` (from 1), as where
// two files were joined, the second saved with a mark.
std::string markAt(std::string text, int line) {
  std::size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
  return text.insert(at, "\xEF\xBB\xBF");
}

std::string nineDashes(std::string text) {
  for (auto at = text.find(kDashes); at != std::string::npos; at = text.find(kDashes))
    text.replace(at, kDashes.size(), 9, '-');
  return text;
}

// Every number unknown: the dialog makes a box of the first call's (name
// suggested, the first tariff), which would have rewritten kuplo.box.
const std::vector<Key> kNewBoxThenQuit = {keys::Enter, keys::Down, keys::Enter, "Q"};
const std::string kNotWritten = "Tiedostoa kuplo.box ei kirjoiteta: sitä ei voitu lukea kokonaan";

const std::string kAllCalls = "Kaikki yhteensä:            0 h  20 min   0 sek";

// A box file in which no box is found: it is not written, and the dialog
// makes a box of the first call's number.
Case boxesNotFound(const char* name, std::function<void(Files&)> damage, const std::string& reason) {
  return {.name = name,
          .damage = std::move(damage),
          .messages = {"kuplo.box: yhtään boxia ei löytynyt (" + reason + "), ei muuteta", kNotWritten, kAllCalls},
          .keys = kNewBoxThenQuit};
}

TEST(DamagedInputs, UserIsToldAndNoDataFileIsDamaged) {
  const Case cases[] = {
      {.name = "sound files", .messages = {kAllCalls}},
      {.name = "tariff file cut in the middle of a row",
       .damage = [](Files& f) { f["kuplo.tar"] = f["kuplo.tar"].substr(0, f["kuplo.tar"].find("0.25+0.15") + 2); },
       .newuseLeft = true,
       .halt = "kuplo.tar rivi 4: virheellinen tariffirivi"},
      {.name = "tariff file of binary garbage",
       .damage = [](Files& f) { f["kuplo.tar"] = garbage(5000); },
       .newuseLeft = true,
       .halt = "Sauna BBS:  määrittelemätön tariffi!!!"},
      {.name = "tariff file with CR-only line ends",
       .damage = [](Files& f) { f["kuplo.tar"] = crOnly(f["kuplo.tar"]); },
       .messages = {"kuplo.tar: rivinvaihtoina pelkkä CR, tariffit voivat olla väärin"},
       .newuseLeft = true,
       .halt = "Sauna BBS:  määrittelemätön tariffi!!!"},
      {.name = "tariff file in UTF-16 with its byte-order mark",
       .damage = [](Files& f) { f["kuplo.tar"] = utf16le(f["kuplo.tar"]); },
       .messages = {"kuplo.tar: UTF-16-tavujärjestysmerkki, tariffit voivat olla väärin"},
       .newuseLeft = true,
       .halt = "Sauna BBS:  määrittelemätön tariffi!!!"},
      {.name = "tariff file with a UTF-8 byte-order mark: read whole",
       .damage = [](Files& f) { f["kuplo.tar"] = "\xEF\xBB\xBF" + f["kuplo.tar"]; },
       .messages = {"kuplo.tar: UTF-8-tavujärjestysmerkki, tariffit voivat olla väärin", kAllCalls}},
      {.name = "holiday file with CR-only line ends",
       .damage = [](Files& f) { f["kuplo.ap"] = "93-12-24 Jouluaatto\r93-12-25 Joulupäivä\r"_cp437; },
       .messages = {"kuplo.ap: rivinvaihtoina pelkkä CR, arkipyhät voivat olla väärin", kAllCalls}},
      {.name = "holiday file in UTF-16 without a byte-order mark",
       .damage = [](Files& f) { f["kuplo.ap"] = utf16le(f["kuplo.ap"]).substr(2); },
       .messages = {"kuplo.ap: UTF-16?, arkipyhät voivat olla väärin", kAllCalls}},
      // Each would lose the period's other days if it were rewritten from what was read.
      {.name = "history file with CR-only line ends",
       .damage = [](Files& f) { f["kuplo.his"] = "94-01-13, 12.5 \r94-01-14, 0 \r"; },
       .messages = {"kuplo.his: rivinvaihtoina pelkkä CR, historiaa ei päivitetty", kAllCalls}},
      {.name = "history file in UTF-16 with its byte-order mark",
       .damage = [](Files& f) { f["kuplo.his"] = utf16le("94-01-13, 12.5 \r\n"); },
       .messages = {"kuplo.his: UTF-16-tavujärjestysmerkki, historiaa ei päivitetty", kAllCalls}},
      {.name = "history file with a UTF-8 byte-order mark",
       .damage =
           [](Files& f) {
             f["kuplo.his"] =
                 "\xEF\xBB\xBF"
                 "94-01-13, 12.5 \r\n";
           },
       .messages = {"kuplo.his: UTF-8-tavujärjestysmerkki, historiaa ei päivitetty", kAllCalls}},
      {.name = "tariff file with a comment line of nearly 1 MiB",
       .damage = [](Files& f) { f["kuplo.tar"] = std::string((1 << 20) - 1000, 'x') + "\r\n" + f["kuplo.tar"]; },
       .messages = {kAllCalls}},
      {.name = "tariff file of more than 1 MiB",
       .damage = [](Files& f) { f["kuplo.tar"] = std::string(1 << 20, 'x') + "\r\n" + f["kuplo.tar"]; },
       .messages = {"Tiedosto kuplo.tar on liian suuri (yli 1 MiB), sitä ei lueta"},
       .newuseLeft = true,
       .halt = "Sauna BBS:  määrittelemätön tariffi!!!"},
      // A mark inside a file: what follows it is read as it stands, and the line is named.
      {.name = "tariff file with a UTF-8 byte-order mark before a group's name",
       .damage = [](Files& f) { f["kuplo.tar"] = markAt(f["kuplo.tar"], 3); },
       .messages = {"kuplo.tar: UTF-8-tavujärjestysmerkki rivillä 3, tariffit voivat olla väärin", kAllCalls}},
      {.name = "box file with a UTF-8 byte-order mark before a box's name: read, but not reordered",
       .damage = [](Files& f) { f["kuplo.box"] = markAt(f["kuplo.box"], 2); },
       .messages = {"kuplo.box: UTF-8-tavujärjestysmerkki rivillä 2, ei muuteta", kAllCalls,
                    "Tiedostoa kuplo.box ei järjestetty: sitä ei voitu lukea kokonaan"}},
      {.name = "history file with a UTF-8 byte-order mark on its second line",
       .damage = [](Files& f) { f["kuplo.his"] = markAt("94-01-13, 12.5 \r\n94-01-14, 0 \r\n", 2); },
       .messages = {"kuplo.his: UTF-8-tavujärjestysmerkki rivillä 2, historiaa ei päivitetty", kAllCalls}},
      {.name = "two holiday files joined, the second with a UTF-8 byte-order mark",
       .damage =
           [](Files& f) {
             f["kuplo.ap"] = std::string("93-11-01 Pyhäinpäivä\r\n"_cp437) +
                             "\xEF\xBB\xBF"
                             "93-11-02 X\r\n";
           },
       .messages = {"kuplo.ap: UTF-8-tavujärjestysmerkki rivillä 2, arkipyhät voivat olla väärin", kAllCalls}},
      {.name = "history file of random bytes",
       .damage = [](Files& f) { f["kuplo.his"] = garbage(4000); },
       .messages = {"kuplo.his: ei tekstiä, historiaa ei päivitetty",
                    "Uusi historia alkaa, kun kuplo.his poistetaan tai nimetään uudelleen", kAllCalls}},
      {.name = "NUL bytes inside the log's lines",
       .damage =
           [](Files& f) {
             std::string& log = f["TELIX.USE"];
             log.replace(log.find("SAUNA"), 5, std::string("SA\0\0A", 5));
           },
       .messages = {kAllCalls}},
      {.name = "a 6 MB line in the log between the calls",
       .damage = [](Files& f) { f["TELIX.USE"] = kLogHead + std::string(6 << 20, 'y') + "\r\n" + kCalls; },
       .messages = {kAllCalls},
       // "/O" keeps only the calls.
       .rewrites = [](const Files&, Files& e) { e["TELIX.USE"] = kLogHead + kCalls; }},
      {.name = "log with CR-only line ends",
       .damage = [](Files& f) { f["TELIX.USE"] = crOnly(f["TELIX.USE"]); },
       .messages = {"Kaikki yhteensä:            0 h   0 min   0 sek"},
       // One line, never a call: kept whole as the first line.
       .rewrites = [](const Files& b, Files& e) { e["TELIX.USE"] = b.at("TELIX.USE") + "\r\n"; }},
      {.name = "box file of binary garbage and NUL bytes",
       .damage =
           [](Files& f) {
             f["kuplo.box"] = garbage(3000) + "\r\n" + std::string(100, '\0') + "\r\n";
             f["TELIX.USE"] = kLogHead;
           },
       .messages = {"Kaikki yhteensä:            0 h   0 min   0 sek"}},
      boxesNotFound(
          "box file in UTF-16 with its byte-order mark", [](Files& f) { f["kuplo.box"] = utf16le(f["kuplo.box"]); },
          "UTF-16-tavujärjestysmerkki"),
      boxesNotFound(
          "box file with CR-only line ends", [](Files& f) { f["kuplo.box"] = crOnly(f["kuplo.box"]); },
          "rivinvaihtoina pelkkä CR"),
      boxesNotFound(
          "box file with separators of nine dashes", [](Files& f) { f["kuplo.box"] = nineDashes(f["kuplo.box"]); },
          "erotin ei ala 10 viivalla"),
      {.name = "box file with a UTF-8 byte-order mark: read, but not reordered",
       .damage = [](Files& f) { f["kuplo.box"] = "\xEF\xBB\xBF" + f["kuplo.box"]; },
       .messages = {"kuplo.box: UTF-8-tavujärjestysmerkki, ei muuteta", kAllCalls,
                    "Tiedostoa kuplo.box ei järjestetty: sitä ei voitu lukea kokonaan"}},
      {.name = "holiday file missing",
       .damage = [](Files& f) { f.erase("kuplo.ap"); },
       .messages = {"Ei arkipyhä-tiedostoa!", kAllCalls}},
      {.name = "tariff and box files missing",
       .damage =
           [](Files& f) {
             f.erase("kuplo.tar");
             f.erase("kuplo.box");
             f["TELIX.USE"] = kLogHead;
           },
       .messages = {"Ei tariffi-tiedostoa!"}},
      {.name = "a directory where the holiday file should be",
       .damage =
           [](Files& f) {
             f.erase("kuplo.ap");
             f["kuplo.ap/"] = "";
           },
       .messages = {"Ei arkipyhä-tiedostoa!", kAllCalls}},
      {.name = "box file unreadable",
       .damage = [](Files& f) { f["TELIX.USE"] = kLogHead; },
       .faults = {{test::Op::OpenBytes, "kuplo.box"}},
       .messages = {"Tiedostoa kuplo.box ei voi lukea!",
                    "Tiedostoa kuplo.box ei järjestetty: sitä ei voitu lukea kokonaan"}},
      {.name = "box file breaks while it is reordered",
       .faults = {{test::Op::ReadBytes, "kuplo.box", 2, 2}},  // the reordering's reading
       .messages = {"Tiedostoa kuplo.box ei voi lukea, järjestys ennallaan"}},
      {.name = "history file unreadable",
       .faults = {{test::Op::OpenBytes, "kuplo.his"}},
       .messages = {"Tiedostoa kuplo.his ei voi lukea, historiaa ei päivitetty"}},
      {.name = "log breaks in the middle",
       .faults = {{test::Op::ReadBytes, "TELIX.USE", 0, 200}},
       .messages = {"Tiedostoa TELIX.USE ei voitu lukea loppuun"},
       .newuseLeft = true},
      {.name = "read-only directory",
       .faults = {{test::Op::Create}, {test::Op::Append}, {test::Op::Rename}},
       .messages = {"Tiedostoa newuse ei voitu kirjoittaa, TELIX.USE jäi ennalleen",
                    "Tiedostoa kuplo.his ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan",
                    "Tiedostoa kuplo.box ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan"}},
      {.name = "full disk",
       .faults = {{test::Op::Write, "", 0, 10}, {test::Op::Append}},
       .messages = {"Tiedostoa newuse ei voitu kirjoittaa, TELIX.USE jäi ennalleen",
                    "Tiedostoa kuplo.his ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan",
                    "Tiedostoa kuplo.box ei voitu kirjoittaa, vanha tiedosto säilyi ennallaan"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = soundWorld();
    if (c.damage) c.damage(files);
    test::World w;
    const test::TempDir& dir = w.dir;
    for (const auto& [name, bytes] : files) {
      if (name.ends_with("/"))
        fs::create_directory(dir.file(name));
      else
        dir.write(name, bytes);
    }
    Files expected = files;
    if (c.rewrites) c.rewrites(files, expected);

    test::FaultPlatform& pf = w.pf;
    pf.pausesTakeKeys = false;
    for (const test::Fault& fault : c.faults) pf.fail(fault);
    for (const Key& key : c.keys) pf.pushKey(key);
    EXPECT_EQ(runProgram(w.st, {"/O"}), 0);

    for (const std::string& message : c.messages) EXPECT_TRUE(seen(pf, message)) << "never shown: " << message;
    if (!c.halt.empty()) {
      EXPECT_NE(cp437ToUtf8(pf.err).find(c.halt), std::string::npos) << pf.err;
      EXPECT_EQ(pf.keysLeft(), 1u) << "the run went on after the fatal error";
    } else {
      EXPECT_EQ(pf.keysLeft(), 0u) << "the run did not reach the menu";
      EXPECT_EQ(pf.err, "");
    }

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    for (const auto& [name, bytes] : expected) {
      if (name.ends_with("/")) continue;
      EXPECT_TRUE(dir.exists(name)) << name << " is gone";
      EXPECT_TRUE(dir.read(name) == bytes)
          << name << " was changed: " << dir.read(name).size() << " bytes, " << bytes.size() << " before";
      names.erase(name);
    }
    names.erase("kuplo.ap");  // the directory of that case
    if (c.newuseLeft) {
      EXPECT_EQ(names.erase("newuse"), 1u) << "newuse is not beside the log";
    }
    for (const auto& name : names)
      ADD_FAILURE() << "left behind: " << name << " (" << dir.read(name).size() << " bytes)";
  }
}

// What was read of a broken log is no ground for the history or for dropping
// boxes: a box whose calls stood in the part not read had calls all the same.
TEST(DamagedInputs, ALogNotReadToItsEndChangesNeitherHistoryNorBoxes) {
  Files files = soundWorld();
  files["kuplo.box"] += lines({"Kuu BBS", "Paikallispuhelu", "90-7654321", kDashes});
  files["kuplo.his"] = "94-01-13, 0 \r\n";  // a sound run adds today's line
  files["TELIX.USE"] =
      kLogHead + kCalls +
      lines({"93-11-04  20:00:00  Connected with : KUU BBS, 14400", "93-11-04  20:00:00  Number #  : 90-7654321",
             "93-11-04  20:10:00  Elapsed time 0:10:00"});
  test::World w;
  for (const auto& [name, bytes] : files) w.dir.write(name, bytes);
  w.pf.pausesTakeKeys = false;
  w.pf.fail({test::Op::ReadBytes, "TELIX.USE", 0, kLogHead.size() + kCalls.size()});
  w.pf.pushKey("Q");
  EXPECT_EQ(runProgram(w.st, {"/DELBOX"}), 0);
  EXPECT_TRUE(seen(w.pf, "Tiedostoa TELIX.USE ei voitu lukea loppuun, historiaa ei päivitetty"));
  EXPECT_EQ(w.dir.read("kuplo.his"), files["kuplo.his"]);
  EXPECT_NE(w.dir.read("kuplo.box").find("Kuu BBS"), std::string::npos) << w.dir.read("kuplo.box");
}

// Root reads whatever the mode says, so this one only shows something for
// an ordinary user; the faults above cover the same path.
TEST(DamagedInputs, UnreadableByItsModeIsReportedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files of mode 000";
  test::World w;
  for (const auto& [name, bytes] : soundWorld()) w.dir.write(name, bytes);
  ::chmod(w.dir.file("kuplo.his").c_str(), 0);
  w.pf.pausesTakeKeys = false;
  w.pf.pushKey("Q");
  EXPECT_EQ(runProgram(w.st, {}), 0);
  ::chmod(w.dir.file("kuplo.his").c_str(), 0644);
  EXPECT_TRUE(seen(w.pf, "Tiedostoa kuplo.his ei voi lukea, historiaa ei päivitetty"));
  EXPECT_EQ(w.dir.read("kuplo.his"), soundWorld()["kuplo.his"]);
}

}  // namespace
}  // namespace kuplo
