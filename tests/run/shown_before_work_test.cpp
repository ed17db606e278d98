// What a step announces on the screen has reached the terminal before the
// step opens or writes its file, which may take long (a slow disk, a network
// drive).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/state.h"
#include "run/run_sequence.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

using test::crlf;

// The screen last presented, row by row, when each file was first opened.
class OpeningPlatform : public test::FaultPlatform {
 public:
  using FaultPlatform::FaultPlatform;
  std::unique_ptr<LineReader> openForReading(const std::string& path) override {
    note("read " + path);
    return FaultPlatform::openForReading(path);
  }
  std::unique_ptr<ByteReader> openBytes(const std::string& path) override {
    note("read " + path);
    return FaultPlatform::openBytes(path);
  }
  std::unique_ptr<FileWriter> createReplacing(const std::string& path) override {
    note("write " + path);
    return FaultPlatform::createReplacing(path);
  }
  std::string rowAt(const std::string& opening, int row) const {
    auto it = shown.find(opening);
    return it == shown.end() ? "(never opened)" : it->second[static_cast<std::size_t>(row - 1)];
  }

 private:
  void note(const std::string& opening) {
    if (!shown.count(opening)) shown[opening] = test::rowTexts(lastPresented);
  }
  std::map<std::string, std::vector<std::string>> shown;
};

TEST(ShownBeforeWork, EveryAnnouncedStepIsOnTheScreenBeforeItsFileIsOpened) {
  const std::string dashes(43, '-');
  test::BasicWorld<OpeningPlatform> w;
  const test::TempDir& dir = w.dir;
  dir.write("kuplo.tar", crlf({"Tariffit", std::string(40, '-'), "Paikallis", "12345678 00:00:00 23:59:59 0.25+0.15",
                               std::string(40, '-')}));
  dir.write("kuplo.ap", "94-01-06 Loppiainen\r\n");
  dir.write("kuplo.box", crlf({dashes, "Sauna BBS", "Paikallis", "90-1234567", dashes}));
  // A number of its own that no box has: the dialog, and kuplo.box written anew.
  dir.write("TELIX.USE",
            crlf({"94-01-14  00:00:01  Telix usage log", "94-01-14  20:00:00  Connected with : SAUNA BBS, 14400",
                  "94-01-14  20:00:00  Number #  : 555-0001", "94-01-14  20:10:00  Elapsed time 0:10:00"}));
  OpeningPlatform& pf = w.pf;
  ScreenState& st = w.st;
  pf.pushKeys({keys::Enter, "Q"});  // Sauna BBS, chosen for it by its name
  ASSERT_EQ(runProgram(st, {}), 0);
  ASSERT_EQ(pf.keysLeft(), 0u);

  const struct {
    const char* opening;
    int row;
    const char* text;
  } cases[] = {
      {"read kuplo.tar", 22, "Luen tariffit."}, {"read kuplo.ap", 22, "Luen arkipyhät."},
      {"read kuplo.box", 22, "Luen Boxit."},    {"read TELIX.USE", 22, "Luen logia."},
      {"write kuplo.box", 12, "O d o t a"},
  };
  for (const auto& c : cases)
    EXPECT_NE(pf.rowAt(c.opening, c.row).find(c.text), std::string::npos)
        << c.opening << ": row " << c.row << " showed \"" << pf.rowAt(c.opening, c.row) << "\"";
}

}  // namespace
}  // namespace kuplo
