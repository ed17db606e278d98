// cairo and fontconfig are loaded only when a page is drawn: the dynamic
// loader's own record of a run (LD_DEBUG) to the summary screen names
// neither, and that of a run that makes a PDF names the module and both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/session.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";

TEST(PdfModule, LoadedOnlyWhenAPageIsDrawn) {
  const struct {
    std::vector<std::string> args;
    bool draws;
  } cases[] = {{{}, false}, {{"--report", "month"}, false}, {{"--report", "month", "--pdf"}, true}};
  for (const auto& c : cases) {
    const std::string what = c.args.empty() ? "the run to the summary" : c.args.back();
    test::TempDir record;
    SessionOptions o;
    o.files = filesOf(kFixture);
    o.args = c.args;
    o.stdoutTerminal = c.args.empty();
    o.environment = {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + record.file("ld")};
    Session session(o);
    if (c.args.empty()) {
      expectRows(session, loadExpectedScreen(kFixture + "/expected/screen-S"), "the summary screen");
      session.sendKeys("Q");
    }
    EXPECT_EQ(session.waitForExit(), 0) << what;
    std::string loaded;  // a file for each process (the program's and its children's)
    for (const auto& entry : std::filesystem::directory_iterator(record.path()))
      loaded += readWholeFile(entry.path().string());
    ASSERT_NE(loaded.find("libc.so"), std::string::npos) << what << ": no record of the loader";
    for (const char* library : {"kuplo_pdf.so", "libcairo", "libfontconfig"})
      EXPECT_EQ(loaded.find(library) != std::string::npos, c.draws) << what << ": " << library;
  }
}

}  // namespace
}  // namespace kuplo::e2e
