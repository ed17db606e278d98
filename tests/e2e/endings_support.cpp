// A pty run that the test can kill with precision, and the large data sets.
#include "e2e/endings_support.h"
#include "e2e/stale_fake_time.h"

#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kuplo::e2e {
namespace {

// Steady clock, so a change of the wall clock during a run cannot shift a kill point. Only
// differences between two results mean anything.
std::int64_t nowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reads whatever the program wrote, so that it never blocks on a full pty.
void drainFor(int master, int waitMs) {
  pollfd fd{master, POLLIN, 0};
  // Makes at most one read of up to 16 KB per call; the loop in runKilled comes back for the rest.
  // When the time runs out with nothing to read, it just returns.
  if (::poll(&fd, 1, waitMs) > 0 && (fd.revents & POLLIN)) {
    char buf[16384];
    (void)!::read(master, buf, sizeof buf);
  }
}

}  // namespace

std::string fakeTimeLibrary() {
  // The paths are tried once, in this order, and the answer is kept for the whole process, ""
  // included.
  static const std::string found = [] {
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1"})
      if (fs::exists(p)) return std::string(p);
    return std::string();
  }();
  return found;
}

bool localeMade(const char* name) {
  // Null unless every category of the locale can be loaded. Making the object does not change the
  // locale the test itself runs in.
  const locale_t made = ::newlocale(LC_ALL_MASK, name, nullptr);
  if (made == nullptr) return false;
  ::freelocale(made);
  return true;
}

bool faceLocalesMade() {
  for (const char* name : {"en_GB.UTF-8", "en_US.UTF-8", "fi_FI.UTF-8", "sv_FI.UTF-8", "sv_SE.UTF-8"})
    if (!localeMade(name)) return false;
  return true;
}

Command::Command(const std::vector<std::string>& args, std::vector<std::string> env) : env_(std::move(env)) {
  if (!fakeTimeLibrary().empty()) env_.push_back("LD_PRELOAD=" + fakeTimeLibrary());
  argv_ = {KUPLO_BINARY};
  argv_.insert(argv_.end(), args.begin(), args.end());
  // The char pointers point into the strings of argv_ and env_, so both vectors must be complete
  // by now: a later push_back could move the strings and leave the pointers dangling. execve needs
  // the null at the end of each array.
  for (auto& a : argv_) cargv_.push_back(a.data());
  cargv_.push_back(nullptr);
  for (auto& e : env_) cenv_.push_back(e.data());
  cenv_.push_back(nullptr);
}

void Command::exec() {
  forgetFakeTimeOf(::getpid());
  ::execve(cargv_[0], cargv_.data(), cenv_.data());
  ::_exit(127);
}

KilledRun runKilled(const std::string& directory, const std::vector<std::string>& args, const std::string& keys,
                    std::optional<std::int64_t> killAfterUs, int timeoutMs) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) throw std::runtime_error("openpty failed");
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave, F_SETFD, FD_CLOEXEC);

  // Made before the fork and before the clock starts, so the child finds its arrays ready and
  // their making does not count as run time.
  Command command(args, {"TERM=xterm-256color", "LANG=C.UTF-8", "TZ=UTC", "PATH=/nonexistent", "HOME=" + directory,
                         "FAKETIME=@1994-01-14 19:30:00", "FAKETIME_DONT_FAKE_MONOTONIC=1",
                         "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});

  const std::int64_t started = nowUs();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    // setsid has left the child without a controlling terminal, which lets it take the pty. The
    // copies made by dup2 do not inherit close-on-exec, so these three descriptors survive execve
    // while the original master and slave close.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(slave, fd);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    command.exec();
  }
  ::close(slave);

  KilledRun result;
  const std::int64_t giveUp = started + static_cast<std::int64_t>(timeoutMs) * 1000;
  std::int64_t nextKeys = started;
  for (;;) {
    int st = 0;
    // Asked before the deadline is looked at, so a run that has already ended reports its own
    // status. One ended by a signal of its own has neither a status nor `killed` set.
    if (::waitpid(pid, &st, WNOHANG) == pid) {
      result.elapsedUs = nowUs() - started;
      if (WIFEXITED(st)) result.status = WEXITSTATUS(st);
      break;
    }
    const std::int64_t now = nowUs();
    if ((killAfterUs && now - started >= *killAfterUs) || now >= giveUp) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &st, 0);
      result.elapsedUs = now - started;
      // The program may end between the waitpid above and the kill; the wait status tells which
      // came first. A run stopped at the timeout counts as killed too.
      result.killed = WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
      if (WIFEXITED(st)) result.status = WEXITSTATUS(st);  // it ended first after all
      break;
    }
    // Nothing is typed in the first 2 ms.
    if (!keys.empty() && now >= nextKeys && now - started > 2000) {
      (void)!::write(master, keys.data(), keys.size());
      nextKeys = now + 20000;
    }
    std::int64_t waitUs = 20000;
    // Rounding down to whole milliseconds keeps poll from sleeping past the kill point: with 5500
    // us left it waits 5 ms, and the last 500 us pass in waits of 0.
    if (killAfterUs) waitUs = std::min(waitUs, started + *killAfterUs - now);
    // A wait of 0 still reads what is there; below a millisecond, spin.
    drainFor(master, static_cast<int>(std::max<std::int64_t>(0, waitUs / 1000)));
  }
  ::close(master);
  forgetFakeTimeOf(pid);
  return result;
}

std::string fixtureFile(const std::string& name) {
  return test::readWholeFile(std::string(KUPLO_FIXTURES) + "/realistic-1/" + name);
}

std::vector<std::pair<std::string, std::string>> realisticFiles(int logCopies) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {"kuplo.tar", "kuplo.ap", "kuplo.box", "kuplo.his", "kuplo.prn"})
    files.emplace_back(name, fixtureFile(name));
  const std::string log = fixtureFile("TELIX.USE");
  // The first line is kept once and only the rest repeats. In a log without a newline, npos + 1
  // wraps to 0, so the whole text repeats.
  const std::size_t afterFirst = log.find('\n') + 1;
  std::string big = log.substr(0, afterFirst);
  big.reserve(log.size() * static_cast<std::size_t>(logCopies));
  for (int i = 0; i < logCopies; ++i) big.append(log, afterFirst, std::string::npos);
  files.emplace_back("TELIX.USE", std::move(big));
  return files;
}

void writeFiles(const std::string& directory, const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(directory) / name;
    fs::create_directories(path.parent_path());
    // Binary keeps the CR LF bytes as given. The temporary stream closes at the end of the
    // statement, so each file is flushed before the next is begun.
    std::ofstream(path, std::ios::binary) << bytes;
  }
}

}  // namespace kuplo::e2e
