// fork + execvp with a pipe; SIGPIPE is ignored while the job is written,
// and the writing and the waiting look up every few milliseconds.
#include "platform/print_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/terminal_signals.h"

namespace kuplo {
namespace {

constexpr int kLookMs = 20;  // longest wait between two looks at `stop`

[[noreturn]] void execChild(const std::vector<std::string>& argv, int input) {
  ::signal(SIGPIPE, SIG_DFL);
  ::setpgid(0, 0);
  int null = ::open("/dev/null", O_RDWR);
  if (input < 0 || null < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(null, STDOUT_FILENO) < 0 ||
      ::dup2(null, STDERR_FILENO) < 0)
    ::_exit(127);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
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

Ending await(pid_t pid, int& status, const std::function<bool()>& stop) {
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return Ending::Exited;
    if (got < 0 && errno != EINTR) return Ending::Failed;
    if (stopped(stop)) return Ending::GivenUp;
    ::poll(nullptr, 0, kLookMs);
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
  if (pid == 0) execChild(argv, fds[0]);
  ::close(fds[0]);
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const bool written = feed(fds[1], input, stop);
  ::close(fds[1]);
  int status = 0;
  if (await(pid, status, stop) != Ending::Exited) return false;
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kuplo
