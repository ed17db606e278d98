// fork + execvp with a pipe; SIGPIPE is ignored while the job is written,
// and the writing and the waiting look up every few milliseconds.
#include "platform/print_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/descriptor_io.h"
#include "platform/terminal_signals.h"

extern char** environ;

namespace kuplo {
namespace {

constexpr int kLookMs = 20;                   // longest wait between two looks at `stop`
constexpr std::size_t kMostOutput = 1 << 20;  // a helper's answer is a few lines

// What the child's standard input and output become; -1 is /dev/null.
struct ChildEnds {
  int input = -1;
  int output = -1;
};

// The environment prepared before the fork, so that the child only execs.
struct Environment {
  std::vector<std::string> entries;
  std::vector<char*> pointers;

  static Environment inCLocale() {
    Environment env;
    for (char** e = environ; e && *e; ++e)
      if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.entries.emplace_back(*e);
    env.entries.emplace_back("LC_ALL=C");
    for (auto& entry : env.entries) env.pointers.push_back(entry.data());
    env.pointers.push_back(nullptr);
    return env;
  }
};

[[noreturn]] void execChild(const std::vector<std::string>& argv, ChildEnds ends, Environment* env) {
  ::signal(SIGPIPE, SIG_DFL);
  ::setpgid(0, 0);
  int null = ::open("/dev/null", O_RDWR);
  const int input = ends.input >= 0 ? ends.input : null;
  const int output = ends.output >= 0 ? ends.output : null;
  if (null < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
      ::dup2(null, STDERR_FILENO) < 0)
    ::_exit(127);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  if (env)
    ::execvpe(args[0], args.data(), env->pointers.data());
  else
    ::execvp(args[0], args.data());
  ::_exit(127);
}

bool stopped(const std::function<bool()>& stop) { return stop && stop(); }

// False when the program stopped reading or `stop` gave up on it.
bool feed(int fd, std::string_view bytes, const std::function<bool()>& stop) {
  for (;;) {
    bytes.remove_prefix(writeAll(fd, bytes));
    if (bytes.empty()) return true;
    if (errno != EAGAIN) return false;
    if (stopped(stop)) return false;
    pollfd out{fd, POLLOUT, 0};
    ::poll(&out, 1, kLookMs);
  }
}

enum class Ending { Exited, Failed, GivenUp };

// The looks come quickly at first: a helper that has written its answer, or
// an lp that has handed its job on, is gone within a millisecond or two.
Ending await(pid_t pid, int& status, const std::function<bool()>& stop) {
  for (int wait = 1;; wait = std::min(2 * wait, kLookMs)) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return Ending::Exited;
    if (got < 0 && errno != EINTR) return Ending::Failed;
    if (stopped(stop)) return Ending::GivenUp;
    ::poll(nullptr, 0, wait);
  }
}

std::int64_t nowMs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Reads the pipe to its end; false when `stop` gave up first.
bool collect(int fd, std::string& out, const std::function<bool()>& stop) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = readSome(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n > 0) {
      if (out.size() < kMostOutput) out.append(buffer, std::min(static_cast<std::size_t>(n), kMostOutput - out.size()));
      continue;
    }
    if (errno != EAGAIN) return true;
    if (stopped(stop)) return false;
    pollfd in{fd, POLLIN, 0};
    ::poll(&in, 1, kLookMs);
  }
}

}  // namespace

bool runWithInput(const std::vector<std::string>& argv, std::string_view input, const std::function<bool()>& stop) {
  if (argv.empty() || stopped(stop)) return false;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  SigpipeIgnored guard;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) execChild(argv, {fds[0], -1}, nullptr);
  ::close(fds[0]);
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const bool written = feed(fds[1], input, stop);
  ::close(fds[1]);
  int status = 0;
  if (await(pid, status, stop) != Ending::Exited) return false;
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::string> runForOutput(const std::vector<std::string>& argv, int timeLimitMs,
                                        const std::function<bool()>& stop) {
  if (argv.empty() || stopped(stop)) return std::nullopt;
  Environment env = Environment::inCLocale();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) execChild(argv, {-1, fds[1]}, &env);
  ::setpgid(pid, pid);  // the group stands before any kill, whoever runs first
  ::close(fds[1]);
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  const std::int64_t deadline = nowMs() + timeLimitMs;
  const std::function<bool()> giveUp = [&] { return nowMs() >= deadline || stopped(stop); };
  std::string out;
  const bool whole = collect(fds[0], out, giveUp);
  ::close(fds[0]);
  int status = 0;
  const Ending ending = whole ? await(pid, status, giveUp) : Ending::GivenUp;
  if (ending == Ending::GivenUp) {
    // An answer no longer waited for. The whole group, since a helper that
    // is a script would leave its children running.
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  if (ending != Ending::Exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

}  // namespace kuplo
