// Printing from the print menu's key to the job handed to the spooler (lp
// has exited): the month report and the graph of the realistic data set,
// to a raw queue and to a queue with a driver of a CUPS scheduler of the
// benchmark's own; beside them the pieces of the rendered path alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "calllog/usage_log.h"
#include "e2e/cups_scheduler.h"
#include "frame/command_line.h"
#include "frame/state.h"
#include "platform/pdf_pages.h"
#include "platform/print_process.h"
#include "platform/spooler_query.h"
#include "platform/terminal_platform.h"
#include "reports/graph.h"
#include "reports/printed_reports.h"
#include "support/world.h"

namespace kuplo::bench {
namespace {

// The in-memory world, but the printer is the real one.
class SpoolingPlatform : public test::FaultPlatform {
 public:
  using test::FaultPlatform::FaultPlatform;
  bool print(const PrinterJob& job, int pageLength) override { return real_.print(job, pageLength); }

 private:
  TerminalPlatform real_;
};

struct Run {
  test::BasicWorld<SpoolingPlatform> w;
  Run() {
    w.fixture("realistic-1");
    w.st.logFileOnDisk = takeCommandLine(w.st, {}).value_or("TELIX.USE");
    readDataAndLog(w.st);
  }
};

// What the print menu does for K and for G once the key is read.
void printFromTheMenu(benchmark::State& state, const char* queue, PrintedReport report) {
  ::setenv("LPDEST", queue, 1);
  Run run;
  for (auto _ : state) {
    if (report == PrintedReport::Graph) drawGraph(run.w.st, GraphMode::Output);
    const auto notices = runPrintJob(run.w.st, report);
    if (!notices.empty()) state.SkipWithError("the job was not handed over");
  }
}

void askOnly(benchmark::State& state, const char* queue) {
  ::setenv("LPDEST", queue, 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(askSpooler([](const std::vector<std::string>& argv) { return runForOutput(argv, 5000); },
                                        [](const char* name) -> std::optional<std::string> {
                                          const char* v = std::getenv(name);
                                          return v ? std::optional<std::string>(v) : std::nullopt;
                                        }));
}

// What printing cost before the spooler was asked: lp -s -o raw alone.
void rawLpOnly(benchmark::State& state, PrintedReport report) {
  ::setenv("LPDEST", "raaka", 1);
  Run run;
  if (report == PrintedReport::Graph) drawGraph(run.w.st, GraphMode::Output);
  const PrintJob job = wholePrintJob(run.w.st, report);
  for (auto _ : state)
    if (!runWithInput({"lp", "-s", "-o", "raw"}, job.bytes.printerBytes())) state.SkipWithError("lp failed");
}

void renderOnly(benchmark::State& state, PrintedReport report) {
  Run run;
  if (report == PrintedReport::Graph) drawGraph(run.w.st, GraphMode::Output);
  const PrintJob job = wholePrintJob(run.w.st, report);
  for (auto _ : state) benchmark::DoNotOptimize(renderPdfPages(job.bytes, pageLines(job), kA4));
}

}  // namespace
}  // namespace kuplo::bench

int main(int argc, char** argv) {
  using namespace kuplo::bench;
  kuplo::e2e::CupsScheduler cups;
  if (!cups.trouble().empty()) {
    std::fprintf(stderr, "no scheduler of our own: %s\n", cups.trouble().c_str());
    return 1;
  }
  if (!cups.addQueue("raaka", "raw") ||
      !cups.addQueue("sivut", "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd", "-o media-default=iso_a4_210x297mm")) {
    std::fprintf(stderr, "the queues could not be made\n");
    return 1;
  }
  ::setenv("CUPS_SERVER", cups.server().c_str(), 1);
  ::setenv("HOME", cups.file("home").c_str(), 1);
  benchmark::RegisterBenchmark("key to lp/month/raw", printFromTheMenu, "raaka", kuplo::PrintedReport::Month)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("key to lp/month/rendered", printFromTheMenu, "sivut", kuplo::PrintedReport::Month)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("key to lp/graph/raw", printFromTheMenu, "raaka", kuplo::PrintedReport::Graph)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("key to lp/graph/rendered", printFromTheMenu, "sivut", kuplo::PrintedReport::Graph)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("lp -o raw alone/month", rawLpOnly, kuplo::PrintedReport::Month)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ask the spooler/raw", askOnly, "raaka")->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ask the spooler/driver", askOnly, "sivut")->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("render PDF/month", renderOnly, kuplo::PrintedReport::Month)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("render PDF/graph", renderOnly, kuplo::PrintedReport::Graph)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
