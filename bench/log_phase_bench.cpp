// The log phase on generated logs, in one run: the reading in one go and in
// ranges with the process held to 1, 2, 4, 8 and all processors, beside
// `wc -l` and `cat > /dev/null` of the same file; the whole program from its
// start to the summary screen; and the peak memory of the log phase at
// 100 000, 1 000 000 and 10 000 000 calls (each in a process of its own).
// Then the runs without the screen on the million calls, side by side with
// `wc -l`: `--report month` and `--export calls` (CSV and JSON) to
// /dev/null, their wall clock and their peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calllog/usage_log.h"
#include "run/screen_run.h"
#include "support/log_generator.h"
#include "support/memory_platform.h"

extern char** environ;

namespace kuplo::bench {
namespace {

using test::fillTables;
using test::generateLog;

constexpr std::int64_t kFullCalls = 1'000'000;
constexpr int kRuns = 7;  // the best of these

// KUPLO_BENCH_DATA in the environment puts the generated logs elsewhere (a
// tmpfs, say, to leave the disk's fsync out of the whole program's figure).
std::string dataDirectory() {
  const char* given = std::getenv("KUPLO_BENCH_DATA");
  return given && *given ? given : KUPLO_BENCH_DATA;
}
std::string directoryFor(std::int64_t calls) { return dataDirectory() + "/log-" + std::to_string(calls); }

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
  std::int64_t calls = 0, cost = 0;
  double seconds = 0;
  double cpuSeconds = 0;  // of every thread: less moved by a busy machine than the wall clock
};

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// threads 1: the reading in one go.
Phase runLogPhase(const std::string& directory, int threads) {
  BenchPlatform pf(directory);
  ScreenRun run(pf);
  ScreenState& st = run.st;
  st.knobs.processors = threads;
  st.knobs.bytesPerTotalsRange = st.knobs.bytesPerRowsRange;  // 1 MiB ranges, as these figures were measured
  st.today = "94-01-14";
  st.currentMonth = 1;
  st.periodFirstMonth = 1;
  st.logFileName = st.logFileOnDisk = "TELIX.USE";
  st.console.f10Armed = true;
  fillTables(st);
  const double cpu0 = cpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  readUsageLog(st);
  Phase phase;
  phase.seconds = secondsSince(t0);
  phase.cpuSeconds = cpuSeconds() - cpu0;
  for (int i = 1; i <= st.boxCount; ++i) phase.calls += st.boxes[i].callCount;
  phase.cost = st.logCost;
  return phase;
}

struct Child {
  double seconds = 0;
  bool ok = false;
  std::string output;  // when asked for
  long peakKiB = 0;    // the child's own peak resident memory
  double cpuSeconds = 0;
};

// Runs argv to its end with its output thrown away, in `directory` when given.
Child runChild(const std::vector<std::string>& args, bool searchPath, const char* input = nullptr,
               bool captured = false, const char* directory = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeEnds[2] = {-1, -1};
  if (captured && pipe(pipeEnds) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (input) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
  if (directory) posix_spawn_file_actions_addchdir_np(&actions, directory);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int started = searchPath ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                                 : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Child child;
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (started != 0) return child;
  char buf[4096];
  for (ssize_t n; pipeEnds[0] >= 0 && (n = read(pipeEnds[0], buf, sizeof buf)) > 0;)
    child.output.append(buf, static_cast<std::size_t>(n));
  if (pipeEnds[0] >= 0) close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return child;
  child.seconds = secondsSince(t0);
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  child.peakKiB = usage.ru_maxrss;
  child.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return child;
}

// The whole program in a terminal of its own, from its start to the summary
// screen's first text; then it is ended as by F10. 0 when it did not get there.
double wholeProgram(const std::string& directory) {
  int master = -1;
  winsize size{25, 80, 0, 0};
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return 0;
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    execl(KUPLO_BINARY, "kuplo", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  double at = 0;
  char buf[65536];
  while (at == 0 && secondsSince(t0) < 30) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
    if (seen.find("Log ajalta") != std::string::npos) at = secondsSince(t0);
    if (seen.size() > (1 << 20)) seen.erase(0, seen.size() - 64);
  }
  kill(pid, SIGTERM);
  while (waitpid(pid, nullptr, WNOHANG) == 0) {  // the terminal is read until the program has gone
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 10) > 0 && read(master, buf, sizeof buf) <= 0) break;
  }
  waitpid(pid, nullptr, 0);
  close(master);
  return at;
}

std::string selfPath() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
}

// The process (and what it starts from now on) held to its first `n` processors.
void holdTo(int n, const cpu_set_t& all) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &set);
      ++taken;
    }
  sched_setaffinity(0, sizeof set, &set);
}

template <typename F>
double best(F f) {
  double b = 1e9;
  for (int i = 0; i < kRuns; ++i) b = std::min(b, f());
  return b;
}

void LogPhase(benchmark::State& state) {
  const std::string full = directoryFor(kFullCalls);
  generateLog(full, kFullCalls);
  test::writeDataFiles(full);
  const std::string log = full + "/TELIX.USE";
  const Phase reference = runLogPhase(full, 1);  // the file into the page cache, as for wc
  if (reference.calls != kFullCalls) state.SkipWithError("not every call was found and priced");

  cpu_set_t all;
  sched_getaffinity(0, sizeof all, &all);
  const int processors = CPU_COUNT(&all);
  std::vector<int> counts{1, 2, 4, 8};
  if (processors > 8) counts.push_back(processors);
  counts.erase(std::remove_if(counts.begin(), counts.end(), [&](int n) { return n > processors; }), counts.end());

  std::printf("%lld calls, %s\n", static_cast<long long>(kFullCalls), log.c_str());
  std::printf("%4s %9s %9s %9s %9s %9s %9s %8s %8s\n", "cpus", "one go", "ranges", "wc -l", "cat", "whole", "ranges/wc",
              "whole/wc", "one/wc");
  for (auto _ : state) {
    for (int n : counts) {
      holdTo(n, all);
      bool same = true;
      const double once = best([&] { return runLogPhase(full, 1).seconds; });
      const double ranged = best([&] {
        const Phase p = runLogPhase(full, n);
        same = same && p.calls == reference.calls && p.cost == reference.cost;
        return p.seconds;
      });
      const double wc = best([&] { return runChild({"wc", "-l", log}, true).seconds; });
      const double cat = best([&] { return runChild({"cat"}, true, log.c_str()).seconds; });
      const double whole = best([&] { return wholeProgram(full); });
      std::printf("%4d %7.1fms %7.1fms %7.1fms %7.1fms %7.1fms %9.2f %8.2f %8.2f%s\n", n, once * 1000, ranged * 1000,
                  wc * 1000, cat * 1000, whole * 1000, ranged / wc, whole / wc, once / wc,
                  same ? "" : "  TOTALS DIFFER");
      state.counters["ranges_ms_" + std::to_string(n)] = ranged * 1000;
      state.counters["whole_per_wc_" + std::to_string(n)] = whole / wc;
    }
    holdTo(processors, all);
  }

  const std::string self = selfPath();
  for (std::int64_t calls : {kFullCalls / 10, kFullCalls, kFullCalls * 10}) {
    generateLog(directoryFor(calls), calls);
    long once = 0, ranged = 0;
    auto peak = [&](int threads) {
      const Child c =
          runChild({self, "--log-phase", directoryFor(calls), std::to_string(threads)}, false, nullptr, true);
      const std::size_t at = c.output.find("peak ");
      return at == std::string::npos ? 0L : std::atol(c.output.c_str() + at + 5);
    };
    for (int i = 0; i < 3; ++i) {  // the largest of three runs of each
      once = std::max(once, peak(1));
      ranged = std::max(ranged, peak(processors));
    }
    std::printf("peak memory at %lld calls: %ld KiB in one go, %ld KiB in ranges on %d threads\n",
                static_cast<long long>(calls), once, ranged, processors);
    state.counters["peak_KiB_" + std::to_string(calls)] = static_cast<double>(ranged);
  }
}
BENCHMARK(LogPhase)->Iterations(1)->Unit(benchmark::kMillisecond);

// The batch runs on the million calls on all processors, each beside the
// `wc -l` of the same file in the same round, so that the machine's load
// moves both: the best of seven rounds of each, and the largest peak memory.
void BatchRuns(benchmark::State& state) {
  const std::string full = directoryFor(kFullCalls);
  generateLog(full, kFullCalls);
  test::writeDataFiles(full);
  const std::string log = full + "/TELIX.USE";
  // The totals and a selection of one month (the log runs from 1992 for some 30 years).
  const std::vector<std::vector<std::string>> runs = {
      {"--report", "month"},
      {"--export", "calls"},
      {"--export", "calls", "--json"},
      {"--export", "totals", "--by", "month,box"},
      {"--export", "totals", "--by", "month,box", "--period", "2005-06"},
      {"--export", "calls", "--period", "2005-06"},
      {"--export", "totals", "--by", "year,weekday,hour", "--compare", "kuplo.tar"},
      {"--report", "calls", "--sort", "cost", "--top", "10"}};
  std::vector<double> seconds(runs.size(), 1e9);
  std::vector<long> peak(runs.size(), 0);
  double wc = 1e9;
  bool ok = true;
  for (auto _ : state) {
    runChild({KUPLO_BINARY, "--report", "month"}, false, nullptr, false, full.c_str());  // the page cache, warm
    for (int round = 0; round < kRuns; ++round) {
      wc = std::min(wc, runChild({"wc", "-l", log}, true).seconds);
      for (std::size_t r = 0; r < runs.size(); ++r) {
        std::vector<std::string> args{KUPLO_BINARY};
        args.insert(args.end(), runs[r].begin(), runs[r].end());
        const Child c = runChild(args, false, nullptr, false, full.c_str());
        ok = ok && c.ok;
        seconds[r] = std::min(seconds[r], c.seconds);
        peak[r] = std::max(peak[r], c.peakKiB);
      }
    }
  }
  std::printf("batch runs on %lld calls, output to /dev/null; wc -l %.1f ms\n", static_cast<long long>(kFullCalls),
              wc * 1000);
  std::printf("%-60s %9s %8s %10s\n", "run", "wall", "/wc", "peak");
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string name;
    for (const auto& a : runs[r]) name += (name.empty() ? "" : " ") + a;
    std::printf("%-60s %7.1fms %8.2f %6.1f MiB%s\n", name.c_str(), seconds[r] * 1000, seconds[r] / wc,
                static_cast<double>(peak[r]) / 1024, ok ? "" : "  A RUN FAILED");
    state.counters["per_wc_" + std::to_string(r)] = seconds[r] / wc;
    state.counters["peak_MiB_" + std::to_string(r)] = static_cast<double>(peak[r]) / 1024;
  }
  // A month of the log is never dearer than the whole of it.
  std::printf("one month / whole log: totals %.2f, calls %.2f\n", seconds[4] / seconds[3], seconds[5] / seconds[1]);
  if (!ok) state.SkipWithError("a batch run did not end with status 0");
}
BENCHMARK(BatchRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuplo::bench

namespace kuplo::bench {
namespace {

std::string loadAverage() {
  std::string text;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    char line[128] = {};
    if (std::fgets(line, sizeof line, f)) text.assign(line, std::strcspn(line, " "));
    std::fclose(f);
  }
  return text;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The log phase on the million-call log, `runs` times in this process after
// one run that fills the page cache: every run and the medians, for holding
// two builds against each other (run them in turn, the machine's load moves).
int logPhaseRuns(int runs, int threads) {
  const std::string full = directoryFor(kFullCalls);
  generateLog(full, kFullCalls);
  test::writeDataFiles(full);
  const Phase reference = runLogPhase(full, threads);
  std::vector<double> wall, cpu;
  for (int i = 0; i < runs; ++i) {
    const Phase p = runLogPhase(full, threads);
    if (p.calls != reference.calls || p.cost != reference.cost || p.calls != kFullCalls) {
      std::printf("run %d: %lld calls, cost %lld: not the totals of the first run\n", i,
                  static_cast<long long>(p.calls), static_cast<long long>(p.cost));
      return 1;
    }
    wall.push_back(p.seconds * 1000);
    cpu.push_back(p.cpuSeconds * 1000);
    std::printf("run %d: %.1f ms, CPU %.1f ms\n", i, wall.back(), cpu.back());
  }
  cpu_set_t all;
  sched_getaffinity(0, sizeof all, &all);
  std::printf("%lld calls, cost %lld, %d threads, %d processors: median %.1f ms, CPU %.1f ms\n",
              static_cast<long long>(reference.calls), static_cast<long long>(reference.cost), threads, CPU_COUNT(&all),
              median(wall), median(cpu));
  return 0;
}

// Processes that only spin, as a busy desktop's builds do; ended by their ids.
class BusyLoops {
 public:
  explicit BusyLoops(int n) {
    for (int i = 0; i < n; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        for (;;) asm volatile("");
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~BusyLoops() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  BusyLoops(const BusyLoops&) = delete;
  BusyLoops& operator=(const BusyLoops&) = delete;

 private:
  std::vector<pid_t> pids_;
};

// The figures, each a ratio to `wc -l` of the million-call log taken
// in the same round: the whole program to the summary on every processor and
// beside busy loops on all but one, the log phase's CPU time held to one
// processor, the batch runs, and their peak memory. Medians of the rounds.
// KUPLO_BENCH_HISTORY=DIR: the history file a link into DIR (a tmpfs, say),
// so that its two fsync calls leave the disk out of the whole program's
// figure while the log is read from the same file cache as wc's. Without
// it, a link left by an earlier run goes.
void placeHistory(const std::string& directory) {
  namespace fs = std::filesystem;
  const fs::path history = fs::path(directory) / "kuplo.his";
  std::error_code ignored;
  const char* elsewhere = std::getenv("KUPLO_BENCH_HISTORY");
  if (fs::is_symlink(history, ignored) || (elsewhere && *elsewhere)) fs::remove(history, ignored);
  if (elsewhere && *elsewhere) {
    fs::create_directories(elsewhere, ignored);
    fs::create_symlink(fs::path(elsewhere) / "kuplo.his", history, ignored);
  }
}

int targets(int rounds) {
  const std::string full = directoryFor(kFullCalls);
  generateLog(full, kFullCalls);
  test::writeDataFiles(full);
  placeHistory(full);
  const std::string log = full + "/TELIX.USE";
  cpu_set_t all;
  sched_getaffinity(0, sizeof all, &all);
  const int processors = CPU_COUNT(&all);
  const int loops = std::min(14, processors - 1);
  runChild({KUPLO_BINARY, "--report", "month"}, false, nullptr, false, full.c_str());  // the page cache, warm
  std::vector<double> wcMs, wcCpuMs, whole, busy, oneCpu, month, csv, json;
  long peak = 0;
  bool ok = true;
  for (int round = 0; round < rounds; ++round) {
    const Child wc = runChild({"wc", "-l", log}, true);
    wcMs.push_back(wc.seconds * 1000);
    wcCpuMs.push_back(wc.cpuSeconds * 1000);
    whole.push_back(wholeProgram(full) / wc.seconds);
    {
      const BusyLoops spinning(loops);
      const Child busyWc = runChild({"wc", "-l", log}, true);
      busy.push_back(wholeProgram(full) / busyWc.seconds);
    }
    holdTo(1, all);
    const Child oneWc = runChild({"wc", "-l", log}, true);
    const Phase p = runLogPhase(full, 1);
    ok = ok && p.calls == kFullCalls;
    oneCpu.push_back(p.cpuSeconds / std::max(oneWc.cpuSeconds, 1e-4));
    holdTo(processors, all);
    auto batch = [&](std::vector<std::string> args, std::vector<double>& into) {
      args.insert(args.begin(), KUPLO_BINARY);
      const Child c = runChild(args, false, nullptr, false, full.c_str());
      ok = ok && c.ok;
      peak = std::max(peak, c.peakKiB);
      into.push_back(c.seconds / wc.seconds);
    };
    batch({"--report", "month"}, month);
    batch({"--export", "calls"}, csv);
    batch({"--export", "calls", "--json"}, json);
  }
  std::printf("%lld calls, %d processors, load %s; medians of %d rounds, each a ratio to wc -l in its round\n",
              static_cast<long long>(kFullCalls), processors, loadAverage().c_str(), rounds);
  if (const char* elsewhere = std::getenv("KUPLO_BENCH_HISTORY")) std::printf("the history file in %s\n", elsewhere);
  std::printf("wc -l %.1f ms wall, %.1f ms CPU\n", median(wcMs), median(wcCpuMs));
  std::printf("%-44s %6.2f x wc -l\n", "whole program to the summary", median(whole));
  std::printf("%-44s %6.2f x wc -l\n", ("the same beside " + std::to_string(loops) + " busy loops").c_str(),
              median(busy));
  std::printf("%-44s %6.2f x wc -l\n", "log phase on one processor, CPU time", median(oneCpu));
  std::printf("%-44s %6.2f x wc -l\n", "--report month", median(month));
  std::printf("%-44s %6.2f x wc -l\n", "--export calls", median(csv));
  std::printf("%-44s %6.2f x wc -l\n", "--export calls --json", median(json));
  std::printf("%-44s %6.1f MiB%s\n", "peak memory of the batch runs", static_cast<double>(peak) / 1024,
              ok ? "" : "  A RUN FAILED");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace kuplo::bench

int main(int argc, char** argv) {
  if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "--targets") == 0)
    return kuplo::bench::targets(argc == 3 ? std::max(std::atoi(argv[2]), 1) : 9);
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--log-phase-runs") == 0)
    return kuplo::bench::logPhaseRuns(std::max(std::atoi(argv[2]), 1), argc == 4 ? std::max(std::atoi(argv[3]), 1) : 1);
  if (argc == 4 && std::strcmp(argv[1], "--log-phase") == 0) {
    const auto phase = kuplo::bench::runLogPhase(argv[2], std::atoi(argv[3]));
    // The peak of this program's own memory since it started (not of the one that started it).
    long peakKiB = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) peakKiB = std::atol(line + 6);
      std::fclose(status);
    }
    std::printf("%lld calls in %.1f ms, CPU %.1f ms, peak %ld KiB\n", static_cast<long long>(phase.calls),
                phase.seconds * 1000, phase.cpuSeconds * 1000, peakKiB);
    return phase.calls > 0 ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
