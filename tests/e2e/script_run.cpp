// A run without a terminal, as a script starts it.
#include "e2e/script_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "e2e/endings_support.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {

// Started without a controlling terminal, standard input from /dev/null.
Result runIn(const std::string& directory, const std::vector<std::string>& args, const RunSetup& setup) {
  // Captured output and HOME go into a directory of their own, so runIn itself puts nothing into
  // the run's `directory`.
  test::TempDir io;
  EXPECT_FALSE(fakeTimeLibrary().empty()) << "libfaketime.so.1 not found: the date is not fixed";
  std::vector<std::string> environment = {"LANG=" + setup.lang,
                                          "TZ=UTC",
                                          "PATH=/nonexistent",
                                          "HOME=" + io.path(),
                                          "FAKETIME=@1994-01-14 19:30:00",
                                          "FAKETIME_DONT_FAKE_MONOTONIC=1",
                                          "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
  environment.insert(environment.end(), setup.more.begin(), setup.more.end());
  // Built before the fork, which leaves the child little but system calls before it starts the
  // program.
  Command command(args, environment);
  const std::string outName = setup.stdoutTo.empty() ? io.file("out") : setup.stdoutTo, errName = io.file("err");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    const int in = ::open("/dev/null", O_RDONLY);
    // Opened before the chdir below, so a relative stdoutTo counts from the test's own working
    // directory, not from `directory`.
    const int out = ::open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    // Soft and hard limit are the same, so an ordinary process cannot raise it again. It is set
    // last before the start; a failure ends the child with 125, a failed chdir with 126.
    const rlimit limit{setup.memoryLimit, setup.memoryLimit};
    if (setup.memoryLimit > 0 && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(125);
    command.exec();
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  Result r;
  // A death by signal is told as a shell tells it: SIGABRT, number 6, gives 134.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  if (setup.stdoutTo.empty()) r.out = io.read("out");
  r.err = io.read("err");
  return r;
}

}  // namespace kuplo::e2e
