// Helpers of the ending and crash tests: a kuplo run in a pty of its own that
// can be killed at a chosen moment, and large data sets built from the
// realistic fixture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kuplo::e2e {

struct KilledRun {
  bool killed = false;         // SIGKILL reached it before it ended
  std::optional<int> status;   // exit status when it ended by itself
  std::int64_t elapsedUs = 0;  // from the start to the end or the kill
};

// Runs build/kuplo in `directory` on an 80 x 25 pty dated 94-01-14, typing
// `keys` once its screen is up (again every 20 ms, so that a key read late
// still finds one), reading and dropping its output, and sending SIGKILL
// `killAfterUs` after the start (never, when nullopt). Gives up after
// `timeoutMs` and then kills it too.
KilledRun runKilled(const std::string& directory, const std::vector<std::string>& args, const std::string& keys,
                    std::optional<std::int64_t> killAfterUs, int timeoutMs = 20000);

// The realistic fixture's files; `logCopies` > 1 repeats the log's calls
// (everything after its first line) that many times.
std::vector<std::pair<std::string, std::string>> realisticFiles(int logCopies = 1);

std::string fixtureFile(const std::string& name);

// libfaketime's library, "" when it is not installed.
std::string fakeTimeLibrary();

// True when the machine has the locale `name` (such as "en_GB.UTF-8").
bool localeMade(const char* name);
// True when the machine has the English and the Finnish locales that the runs
// in either face need (scripts/deps.sh makes them).
bool faceLocalesMade();

// The kuplo binary with `args`, in the environment `env` with libfaketime
// preloaded when it is installed, as execve takes them.
class Command {
 public:
  Command(const std::vector<std::string>& args, std::vector<std::string> env);
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  [[noreturn]] void exec();  // in a child process: _exit(127) when execve fails

 private:
  std::vector<std::string> argv_, env_;
  std::vector<char*> cargv_, cenv_;
};
void writeFiles(const std::string& directory, const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace kuplo::e2e
