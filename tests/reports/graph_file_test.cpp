// The graph file: the dialog, the existing-file question, the exact bytes and
// files that cannot be written.
#include "reports/graph_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437_literal.h"
#include "support/memory_platform.h"
#include "support/screen_rows.h"
#include "support/world.h"

namespace kuplo {
namespace {

const std::string kFixture = test::fixturesDirectory() + "/realistic-1/expected/";

void typeLine(MemoryPlatform& pf, const std::string& text) {
  pf.type(text);
  pf.pushKey(keys::Enter);
}

std::vector<std::string> namesIn(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GraphFile, WritesTheGraphOfTheOutputModeUnderTheTrimmedName) {
  test::World w;
  w.files({{"kuplo.his", test::readWholeFile(kFixture + "kuplo.his")}});
  typeLine(w.pf, "  graafi.txt  ");
  writeGraphFile(w.st);
  const std::string written = w.dir.read("graafi.txt");
  EXPECT_EQ(written.size(), 1278u);
  EXPECT_EQ(written, test::readWholeFile(kFixture + "graph.txt"));
  EXPECT_EQ(namesIn(w.dir), (std::vector<std::string>{"graafi.txt", "kuplo.his"}));  // no temporary left
  EXPECT_EQ(w.st.screen.colour(), (Colour{15, 0}));
  EXPECT_EQ(w.pf.keysLeft(), 0u);
}

TEST(GraphFile, AnEmptyNameCancels) {
  test::World w;
  w.files({{"kuplo.his", test::readWholeFile(kFixture + "kuplo.his")}});
  w.st.screen.setColour(14, 1);
  w.pf.type("   ");
  w.pf.pushKey(keys::Backspace);
  w.pf.pushKey(keys::Enter);
  writeGraphFile(w.st);
  EXPECT_EQ(namesIn(w.dir), (std::vector<std::string>{"kuplo.his"}));
  EXPECT_EQ(w.st.screen.rowText(14, 24, 49), "Tiedosto (Enter=peruuta) :");
  EXPECT_EQ(w.st.screen.rowText(15, 24, 27), "?   ");
}

TEST(GraphFile, AnExistingFileIsReplacedOnlyAfterK) {
  test::World w;
  w.files({{"kuplo.his", test::readWholeFile(kFixture + "kuplo.his")}});
  std::filesystem::create_directory(w.dir.file("sub"));
  w.dir.write("sub/vanha.txt", "vanha sisältö\r\n"_cp437);
  // E: asked anew with a fresh frame; J, Y and Enter do nothing at the question.
  typeLine(w.pf, "sub/vanha.txt");
  w.pf.pushKeys({"J", "Y", keys::Enter, "e"});
  typeLine(w.pf, "");
  writeGraphFile(w.st);
  EXPECT_EQ(w.pf.keysLeft(), 0u);
  EXPECT_EQ(w.dir.read("sub/vanha.txt"), "vanha sisältö\r\n"_cp437);
  EXPECT_EQ(w.st.screen.rowText(17, 23, 57), std::string(35, ' '));  // the messages are gone
  EXPECT_EQ(w.st.screen.rowText(15, 24, 38), "?              ");     // and the typed name

  // k (any letter case): the file holds exactly the new graph.
  typeLine(w.pf, "sub/vanha.txt");
  w.pf.pushKey("k");
  writeGraphFile(w.st);
  EXPECT_EQ(w.dir.read("sub/vanha.txt"), test::readWholeFile(kFixture + "graph.txt"));
}

TEST(GraphFile, TheQuestionIsAskedBeforeReplacing) {
  test::World w;
  w.files({{"kuplo.his", test::readWholeFile(kFixture + "kuplo.his")}});
  w.dir.write("g.txt", "x");
  typeLine(w.pf, "g.txt");
  EXPECT_THROW(writeGraphFile(w.st), KeysExhausted);
  EXPECT_EQ(w.st.screen.rowText(17, 24, 47), "Tiedosto on jo olemassa!");
  EXPECT_EQ(w.st.screen.rowText(18, 24, 46), "Tuhoanko vanhan (k/e) ?");
  EXPECT_EQ(w.dir.read("g.txt"), "x");
}

TEST(GraphFile, AFileThatCannotBeWrittenIsSaidSoAndNothingIsLost) {
  test::World w;
  w.files({{"kuplo.his", test::readWholeFile(kFixture + "kuplo.his")}});
  // No such directory; the echo stops at the frame, 32 characters in.
  typeLine(w.pf, "puuttuva/" + std::string(40, 'a'));
  w.pf.pushKey("x");
  writeGraphFile(w.st);
  EXPECT_EQ(w.pf.keysLeft(), 0u);
  EXPECT_EQ(w.st.screen.rowText(14, 24, 49), "Tiedosto (Enter=peruuta) :");
  EXPECT_EQ(w.st.screen.rowText(17, 24, 46), "Tiedostoa ei voi luoda!");
  EXPECT_EQ(w.st.screen.rowText(15, 24, 58), "? puuttuva/" + std::string(23, 'a') + "│"_cp437);
  EXPECT_EQ(namesIn(w.dir), (std::vector<std::string>{"kuplo.his"}));

  // A directory of that name: the question, then no file is made, and the
  // directory stays as it was, without a temporary file beside it.
  std::filesystem::create_directory(w.dir.file("kansio"));
  typeLine(w.pf, "kansio");
  w.pf.pushKeys({"K", "x"});
  writeGraphFile(w.st);
  EXPECT_EQ(w.st.screen.rowText(17, 24, 46), "Tiedostoa ei voi luoda!");
  EXPECT_TRUE(std::filesystem::is_directory(w.dir.file("kansio")));
  EXPECT_EQ(namesIn(w.dir), (std::vector<std::string>{"kansio", "kuplo.his"}));
  EXPECT_EQ(w.st.screen.colour(), (Colour{15, 0}));
}

}  // namespace
}  // namespace kuplo
