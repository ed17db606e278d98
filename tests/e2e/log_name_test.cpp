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
    o.args = {"/FILE", "p\u00e4iv\u00e4.use"};
    Session session(o);
    EXPECT_TRUE(session.waitForText(1, "Tiedostoa P\u00e4IV\u00e4.USE ei l\u00f6ydy"));
    EXPECT_EQ(session.waitForExit(), 0);
  }
  SessionOptions o;
  for (auto& [name, bytes] : realisticFiles())
    o.files.emplace_back(name == "TELIX.USE" ? "P\u00e4iv\u00e4.use" : name, bytes);
  o.args = {"/file=p\u00e4iv\u00e4.use"};
  Session session(o);
  EXPECT_TRUE(session.waitForText(25, " VALITSE TOIMINTO: "));
  session.sendKeys("\x1b[21~");
  EXPECT_EQ(session.waitForExit(), 0);
}

}  // namespace
}  // namespace kuplo::e2e
