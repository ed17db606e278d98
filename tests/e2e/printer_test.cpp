// The real platform's printer: lp found on PATH gets the job, and a failing
// or missing lp is reported as a failure.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/session.h"
#include "platform/cp437_literal.h"
#include "platform/terminal_platform.h"

namespace kuplo::e2e {
namespace {

namespace fs = std::filesystem;

// PATH and FAKE_LP_JOBS of this process point at a fake lp while it lives.
class FakePrinter {
 public:
  explicit FakePrinter(Printer printer) {
    std::string pattern = (fs::temp_directory_path() / "kuplo-lp-XXXXXX").string();
    base_ = ::mkdtemp(pattern.data());
    fs::create_directories(base_ + "/bin");
    fs::create_directories(jobs());
    installFakeLp(base_ + "/bin", printer);
    oldPath_ = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (base_ + "/bin").c_str(), 1);
    ::setenv("FAKE_LP_JOBS", jobs().c_str(), 1);
  }
  ~FakePrinter() {
    ::setenv("PATH", oldPath_.c_str(), 1);
    ::unsetenv("FAKE_LP_JOBS");
    fs::remove_all(base_);
  }
  std::string jobs() const { return base_ + "/jobs"; }
  std::string args() const {
    std::ifstream in(jobs() + ".args");
    std::string line, all;
    while (std::getline(in, line)) all += line + "\n";
    return all;
  }

 private:
  std::string base_, oldPath_;
};

TEST(Printer, JobGoesWholeToLpAsRawData) {
  FakePrinter fake(Printer::Capturing);
  TerminalPlatform pf;
  const std::string head =
      "\x1b"
      "Eäö\r\n\x0c"_cp437;  // seven bytes
  const std::string first = head + std::string(300000, 'x') + std::string(1, '\0');
  EXPECT_TRUE(pf.print(PrinterJob::ofPrinterBytes(first), 72));
  EXPECT_TRUE(pf.print(PrinterJob::ofPrinterBytes("toinen\r\n"), 72));
  EXPECT_EQ(readPrintJobs(fake.jobs()), (std::vector<std::string>{first, "toinen\r\n"}));
  EXPECT_EQ(fake.args(), "-s -o raw\n-s -o raw\n");
}

TEST(Printer, FailingOrMissingLpIsAFailure) {
  for (Printer printer : {Printer::Failing, Printer::Missing}) {
    FakePrinter fake(printer);
    TerminalPlatform pf;
    EXPECT_FALSE(pf.print(PrinterJob::ofPrinterBytes("job\r\n"), 72))
        << (printer == Printer::Failing ? "failing" : "missing");
  }
}

}  // namespace
}  // namespace kuplo::e2e
