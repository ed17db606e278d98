// Printing from a real terminal to a real CUPS scheduler of the test's own:
// a queue with a driver prints pages whose text reads back, a raw queue gets
// the job's own bytes, and a queue that takes nothing leaves the job in
// kuplo.prt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/cups_scheduler.h"
#include "e2e/endings_support.h"
#include "e2e/expected_screen.h"
#include "e2e/pdf_text.h"
#include "e2e/session.h"

namespace kuplo::e2e {
namespace {

const std::string kFixture = std::string(KUPLO_FIXTURES) + "/realistic-1";
// A driver that cups-filters ships: the device gets PDF from the filters.
const std::string kDriver = "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// The print menu's K and G, and the jobs the fixture expects of them.
const struct {
  const char* keys;
  const char* job;
} kJobs[] = {{"TK", "print_K.bin"}, {"TG", "print_G.bin"}};

SessionOptions spoolerRun(const CupsScheduler& cups, const std::string& destination) {
  SessionOptions o;
  o.files = filesOf(kFixture);
  o.printer = Printer::Spooler;
  o.environment = {"CUPS_SERVER=" + cups.server()};
  if (!destination.empty()) o.environment.push_back("LPDEST=" + destination);
  return o;
}

void waitForSummary(Session& session) { session.waitForText(25, "VALITSE TOIMINTO"); }

void quit(Session& session) {
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// The queue is the scheduler's default, as a desktop sets it up; its paper
// is Letter, so the page is Letter too.
TEST(Spooler, MonthReportAndGraphOnADriverQueueArePagesWhoseTextReadsBack) {
  CupsScheduler cups;
  if (!cups.trouble().empty()) GTEST_SKIP() << cups.trouble();
  ASSERT_TRUE(cups.addQueue("sivut", kDriver, "-o media-default=na_letter_8.5x11in"));
  ASSERT_TRUE(cups.tool("lpadmin -d sivut"));
  Session session(spoolerRun(cups, ""));
  waitForSummary(session);
  for (std::size_t n = 0; n < std::size(kJobs); ++n) {
    SCOPED_TRACE(kJobs[n].keys);
    session.sendKeys(kJobs[n].keys);
    const std::vector<int> done = cups.completedJobs("sivut", n + 1);
    ASSERT_EQ(done.size(), n + 1) << "the job did not come through; scheduler log:\n"
                                  << readWholeFile(cups.file("log/error_log"));
    const std::string sent = cups.spooledDocument(done.back());
    EXPECT_TRUE(sent.starts_with("%PDF-")) << sent.substr(0, 40);
    const PdfReading ours = readPdf(sent);
    EXPECT_NE(ours.info.find("Pages:           1\n"), std::string::npos) << ours.info;
    EXPECT_NE(ours.info.find("Page size:       612 x 792 pts"), std::string::npos) << ours.info;
    const PdfReading printed = readPdf(cups.deviceOutput("sivut"));
    EXPECT_EQ(inkedLines(printed.text), jobInkedLines(fixtureFile(std::string("expected/") + kJobs[n].job)))
        << printed.text;
    waitForSummary(session);
  }
  EXPECT_FALSE(session.fileExists("kuplo.prt"));
  quit(session);
}

TEST(Spooler, RawQueueGetsTodaysJobByteForByte) {
  CupsScheduler cups;
  if (!cups.trouble().empty()) GTEST_SKIP() << cups.trouble();
  ASSERT_TRUE(cups.addQueue("raaka", "raw"));
  Session session(spoolerRun(cups, "raaka"));
  waitForSummary(session);
  for (std::size_t n = 0; n < std::size(kJobs); ++n) {
    SCOPED_TRACE(kJobs[n].keys);
    session.sendKeys(kJobs[n].keys);
    const std::vector<int> done = cups.completedJobs("raaka", n + 1);
    ASSERT_EQ(done.size(), n + 1);
    EXPECT_TRUE(cups.spooledDocument(done.back()) == fixtureFile(std::string("expected/") + kJobs[n].job));
    waitForSummary(session);
  }
  quit(session);
}

// A class is judged by its members: of raw queues (dot-matrix printers
// pooled) it gets the job's own bytes, of driver queues pages; when its
// members differ, KUPLO cannot tell which one prints and sends the bytes.
TEST(Spooler, ClassGetsWhatItsMembersTake) {
  CupsScheduler cups;
  if (!cups.trouble().empty()) GTEST_SKIP() << cups.trouble();
  // lpadmin puts a queue in a class once the queue stands.
  const auto inClass = [&cups](const std::string& queue, const std::string& model, const std::string& classes) {
    bool ok = cups.addQueue(queue, model, model == "raw" ? "" : "-o media-default=iso_a4_210x297mm");
    for (std::size_t at = 0; ok && at < classes.size(); at = classes.find(' ', at) + 1) {
      ok = cups.tool("lpadmin -p " + queue + " -c " + classes.substr(at, classes.find(' ', at) - at)).has_value();
      if (classes.find(' ', at) == std::string::npos) break;
    }
    return ok;
  };
  ASSERT_TRUE(inClass("matriisi1", "raw", "matriisit"));
  ASSERT_TRUE(inClass("matriisi2", "raw", "matriisit"));
  ASSERT_TRUE(inClass("laser", kDriver, "laserit sekalaiset"));
  ASSERT_TRUE(inClass("matriisi3", "raw", "sekalaiset"));
  for (const char* name : {"matriisit", "laserit", "sekalaiset"})  // a new class takes no jobs
    ASSERT_TRUE(cups.tool(std::string("cupsenable ") + name) && cups.tool(std::string("cupsaccept ") + name));
  const struct {
    const char* queue;
    bool pages;
  } cases[] = {{"matriisit", false}, {"laserit", true}, {"sekalaiset", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    Session session(spoolerRun(cups, c.queue));
    waitForSummary(session);
    session.sendKeys("TK");
    const std::vector<int> done = cups.completedJobs(c.queue, 1);
    ASSERT_EQ(done.size(), 1u) << "the job did not come through; scheduler log:\n"
                               << readWholeFile(cups.file("log/error_log"));
    const std::string sent = cups.spooledDocument(done.back());
    if (c.pages)
      EXPECT_TRUE(sent.starts_with("%PDF-")) << sent.substr(0, 40);
    else
      EXPECT_TRUE(sent == fixtureFile("expected/print_K.bin")) << sent.substr(0, 40);
    waitForSummary(session);
    quit(session);
  }
}

// A driver queue that accepts no jobs, and a destination the scheduler does
// not know: lp fails, and the job's own bytes are kept in kuplo.prt.
TEST(Spooler, JobThatLpCannotHandOverIsKeptInKuploPrt) {
  CupsScheduler cups;
  if (!cups.trouble().empty()) GTEST_SKIP() << cups.trouble();
  ASSERT_TRUE(cups.addQueue("kiinni", kDriver, "-o media-default=iso_a4_210x297mm"));
  ASSERT_TRUE(cups.tool("cupsreject kiinni"));
  for (const char* destination : {"kiinni", "puuttuva"}) {
    SCOPED_TRACE(destination);
    Session session(spoolerRun(cups, destination));
    waitForSummary(session);
    session.sendKeys("TK");
    EXPECT_TRUE(session.waitForText(25, "Tulostin ei ottanut tulostetta: se on lisätty tiedostoon kuplo.prt"));
    EXPECT_TRUE(session.readFile("kuplo.prt") == fixtureFile("expected/print_K.bin"));
    session.sendKeys(" ");
    waitForSummary(session);
    quit(session);
  }
}

}  // namespace
}  // namespace kuplo::e2e
