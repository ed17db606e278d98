// The log phase on a generated log of a million calls: calls per second, the
// same file's `wc -l` time and their ratio, and the peak memory of the log
// phase for a ten times smaller and the full log (each in a process of its own).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calllog/usage_log.h"
#include "support/log_generator.h"
#include "platform/memory_platform.h"

extern char** environ;

namespace kuplo::bench {
namespace {

using test::fillTables;
using test::generateLog;

constexpr std::int64_t kFullCalls = 1'000'000;
constexpr std::int64_t kSmallCalls = kFullCalls / 10;

const std::string kDataDirectory = KUPLO_BENCH_DATA;
std::string directoryFor(std::int64_t calls) { return kDataDirectory + "/log-" + std::to_string(calls); }

// No keys, no terminal; a real clock so that the view is refreshed and F10
// polled as often as in a real run.
class BenchPlatform : public MemoryPlatform {
 public:
  using MemoryPlatform::MemoryPlatform;
  std::int64_t monotonicMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void present(const CellGrid&, CursorState) override { ++presents; }
};

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Phase {
  std::int64_t calls = 0;
  double seconds = 0;
  double userSeconds = 0, systemSeconds = 0;  // CPU time: less moved by a busy machine than the wall clock
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

Phase runLogPhase(const std::string& directory) {
  BenchPlatform pf(directory);
  State st(pf);
  st.today = "94-01-14";
  st.currentMonth = 1;
  st.periodFirstMonth = 1;
  st.logFileName = st.logFileOnDisk = "TELIX.USE";
  st.console.f10Armed = true;
  fillTables(st);
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto t0 = std::chrono::steady_clock::now();
  readUsageLog(st);
  Phase phase;
  phase.seconds = secondsSince(t0);
  getrusage(RUSAGE_SELF, &after);
  phase.userSeconds = seconds(after.ru_utime) - seconds(before.ru_utime);
  phase.systemSeconds = seconds(after.ru_stime) - seconds(before.ru_stime);
  for (int i = 1; i <= st.boxCount; ++i) phase.calls += st.boxes[i].callCount;
  return phase;
}

struct Child {
  double seconds = 0;
  double cpuSeconds = 0;
  long maxRssKiB = 0;
  bool ok = false;
};

// Runs argv to its end with its output thrown away.
Child runChild(const std::vector<std::string>& args, bool searchPath) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int started = searchPath ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                                 : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Child child;
  if (started != 0) return child;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return child;
  child.seconds = secondsSince(t0);
  child.maxRssKiB = usage.ru_maxrss;
  child.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return child;
}

std::string selfPath() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

void LogPhase(benchmark::State& state) {
  const std::string full = directoryFor(kFullCalls);
  const std::string small = directoryFor(kSmallCalls);
  generateLog(full, kFullCalls);
  generateLog(small, kSmallCalls);
  runLogPhase(full);  // the file into the page cache, as for wc

  double best = 1e9, wcBest = 1e9, cpuBest = 1e9, wcCpuBest = 1e9;
  std::int64_t calls = 0;
  for (auto _ : state) {
    const Phase phase = runLogPhase(full);
    state.SetIterationTime(phase.seconds);
    best = std::min(best, phase.seconds);
    cpuBest = std::min(cpuBest, phase.userSeconds + phase.systemSeconds);
    calls = phase.calls;
    const Child wc = runChild({"wc", "-l", full + "/TELIX.USE"}, true);
    if (!wc.ok) state.SkipWithError("wc -l could not be run");
    wcBest = std::min(wcBest, wc.seconds);
    wcCpuBest = std::min(wcCpuBest, wc.cpuSeconds);
  }
  if (calls != kFullCalls) state.SkipWithError("not every call was found and priced");

  const std::string self = selfPath();
  long smallKiB = 0, fullKiB = 0;
  for (int i = 0; i < 3; ++i) {  // the largest of three runs of each
    smallKiB = std::max(smallKiB, runChild({self, "--log-phase", small}, false).maxRssKiB);
    fullKiB = std::max(fullKiB, runChild({self, "--log-phase", full}, false).maxRssKiB);
  }

  state.counters["calls_per_s"] = static_cast<double>(calls) / best;
  state.counters["log_ms"] = best * 1000;
  state.counters["wc_l_ms"] = wcBest * 1000;
  state.counters["log_per_wc"] = best / wcBest;
  state.counters["peak_KiB_100k"] = static_cast<double>(smallKiB);
  state.counters["peak_KiB_1M"] = static_cast<double>(fullKiB);
  state.counters["peak_diff_KiB"] = static_cast<double>(fullKiB - smallKiB);
  std::printf("log phase %.1f ms for %lld calls (%.0f calls/s); wc -l %.1f ms; ratio %.2f (target <= 4)\n",
              best * 1000, static_cast<long long>(calls), static_cast<double>(calls) / best, wcBest * 1000,
              best / wcBest);
  std::printf("CPU time: log phase %.1f ms, wc -l %.1f ms; ratio %.2f\n", cpuBest * 1000, wcCpuBest * 1000,
              cpuBest / wcCpuBest);
  std::printf("peak memory %ld KiB (100 000 calls), %ld KiB (1 000 000 calls): difference %ld KiB (target < 1024)\n",
              smallKiB, fullKiB, fullKiB - smallKiB);
}
BENCHMARK(LogPhase)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuplo::bench

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--log-phase") == 0) {
    const auto phase = kuplo::bench::runLogPhase(argv[2]);
    std::printf("%lld calls in %.1f ms (CPU: user %.1f ms, system %.1f ms)\n", static_cast<long long>(phase.calls),
                phase.seconds * 1000, phase.userSeconds * 1000, phase.systemSeconds * 1000);
    return phase.calls > 0 ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
