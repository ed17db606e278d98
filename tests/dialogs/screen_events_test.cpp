// The words about files on row 23 of the title screen.
#include "dialogs/screen_events.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_access.h"
#include "support/world.h"

namespace kuplo {
namespace {

// A message longer than the row (a long log name) is cut to the row's 78
// columns there, and only there.
TEST(ScreenEvents, AMessageIsCutToTheRow) {
  test::World w;
  const std::string message = "Tiedostoa " + std::string(90, 'A') + ".USE ei voitu lukea loppuun";
  tellFileTrouble(w.st, message);
  EXPECT_EQ(w.st.screen.rowText(23), message.substr(0, 78) + "  ");
}

}  // namespace
}  // namespace kuplo
