// A terminal type that cannot show the screen is refused in one line naming
// it, with exit status 1, before anything is drawn.
#include <gtest/gtest.h>

#include <string>

#include "e2e/endings_support.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

TEST(TerminalType, UnknownOrUnaddressableTerminalIsRefusedByName) {
  const struct {
    std::string term, message;
  } cases[] = {
      {"nosuchterm", "kuplo: päätetyyppiä nosuchterm ei tunneta (TERM)\n"},
      {"dumb", "kuplo: pääte dumb ei osaa siirtää kohdistinta, KUPLO tarvitsee kokoruudun päätteen\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    SessionOptions o;
    o.files = realisticFiles();
    o.term = c.term;
    o.captureStderr = true;
    Session session(o);
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_EQ(session.stderrText(), c.message);
    EXPECT_EQ(session.output(), "");  // not even the menu bar
    for (const auto& [name, bytes] : o.files) EXPECT_EQ(session.readFile(name), bytes) << name;
  }
}

}  // namespace
}  // namespace kuplo::e2e
