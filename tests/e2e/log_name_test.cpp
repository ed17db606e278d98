// A log named on the command line in the user's letters: found whatever its
// letter case, and named correctly when it is missing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/endings_support.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

TEST(LogName, FinnishLettersOnTheCommandLine) {
  {
    SessionOptions o;
    o.files = realisticFiles();
    o.args = {"/FILE", "päivä.use"};
    Session session(o);
    EXPECT_TRUE(session.waitForText(1, "Tiedostoa PäIVä.USE ei löydy"));
    EXPECT_EQ(session.waitForExit(), 0);
  }
  SessionOptions o;
  for (auto& [name, bytes] : realisticFiles()) o.files.emplace_back(name == "TELIX.USE" ? "Päivä.use" : name, bytes);
  o.args = {"/file=päivä.use"};
  Session session(o);
  EXPECT_TRUE(session.waitForText(25, " VALITSE TOIMINTO: "));
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

// A name of a letter that code page 437 lacks: the file is found as the name
// was typed, trimmed under /O, and a missing one says why its name shows "?".
TEST(LogName, ALetterCodePage437LacksOnTheCommandLine) {
  {
    SessionOptions o;
    o.files = realisticFiles();
    o.args = {"/FILE", "€uro.use"};
    Session session(o);
    EXPECT_TRUE(
        session.waitForText(1, "Tiedostoa ?URO.USE ei löydy (nimessä on merkki, jota KUPLO ei osaa näyttää: ?)"));
    EXPECT_EQ(session.waitForExit(), 0);
  }
  SessionOptions o;
  for (auto& [name, bytes] : realisticFiles()) o.files.emplace_back(name == "TELIX.USE" ? "€uro.use" : name, bytes);
  o.args = {"/O", "/FILE", "€URO.USE"};
  Session session(o);
  EXPECT_TRUE(session.waitForText(25, " VALITSE TOIMINTO: "));
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_FALSE(session.fileExists("newuse"));
  const std::string trimmed = session.readFile("€uro.use");
  EXPECT_FALSE(trimmed.empty());
  EXPECT_EQ(trimmed.find("Telix started"), std::string::npos) << "the log was not trimmed";
}

}  // namespace
}  // namespace kuplo::e2e
