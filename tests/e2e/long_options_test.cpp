// --help, -h, --version and an unknown "--" option through the real binary,
// run without a terminal: the output, the status, and a directory left as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

// Starts the built binary in a temporary directory with stdout and stderr on two pipes, and
// gathers both texts and an exit status for the tests to compare. The parent reads each pipe to
// its end before it reaps the child. One test also compares the directory's files from before and
// after each run; the other looks only at the usage text.
struct Ran {
  std::string out, err;
  int status = -1;
};

// Reads until end of file, which comes only once every write end is closed; the parent must
// therefore close its own copies first. Takes over `fd` and closes it.
std::string drain(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

Ran runIn(const std::string& dir, const std::vector<std::string>& args) {
  int out[2], err[2];
  // With no pipe the status stays -1, which no exit code can equal.
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(err[0]);
    // 126 marks a directory that could not be entered and 127 a binary that could not be started,
    // so neither passes for the expected 0 or 2.
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(KUPLO_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(KUPLO_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  Ran ran;
  ran.err = drain(err[0]);  // both are small: the pipes never fill
  ran.out = drain(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gives 128 plus its number, as in a shell: SIGSEGV (11) gives 139.
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

// Keyed by file name, so comparing two maps shows a file added, removed or changed.
std::map<std::string, std::string> contents(const test::TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files[entry.path().filename()] = test::readWholeFile(entry.path());
  return files;
}

TEST(LongOptions, AnswerWithoutTouchingTheDirectory) {
  struct Case {
    std::vector<std::string> args;
    std::string outStart;  // stdout begins with this ("" : stdout empty)
    std::string err;
    int status;
  };
  const std::vector<Case> cases = {
      {{"--help"}, "Käyttö: kuplo [/O] [/FILE nimi] [/DELBOX]\n", "", 0},
      {{"-h"}, "Käyttö: kuplo", "", 0},
      {{"/o", "--help"}, "Käyttö: kuplo", "", 0},
      {{"--version"}, "kuplo 1.1\n", "", 0},
      {{"--xyz"}, "", "kuplo: tuntematon valitsin --xyz (kuplo --help kertoo valitsimet)\n", 2},
      {{"/delbox", "--o"}, "", "kuplo: tuntematon valitsin --o (kuplo --help kertoo valitsimet)\n", 2},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    // A box file out of use order and no kuplo.his: a normal run would change both.
    dir.write("TELIX.USE", "log\r\n");
    dir.write("kuplo.box", "----------\r\nB\r\nT\r\n1\r\n----------\r\nA\r\nT\r\n2\r\n");
    const auto before = contents(dir);
    const Ran ran = runIn(dir.path(), c.args);
    const std::string what = c.args.back();
    EXPECT_EQ(ran.status, c.status) << what;
    EXPECT_EQ(ran.err, c.err) << what;
    // Every string starts with "", so an empty stdout needs its own exact check.
    if (c.outStart.empty())
      EXPECT_EQ(ran.out, "") << what;
    else
      EXPECT_TRUE(ran.out.starts_with(c.outStart)) << what << ":\n" << ran.out;
    EXPECT_EQ(contents(dir), before) << what;
  }
}

TEST(LongOptions, UsageNamesTheOptionsFilesKeysAndManual) {
  test::TempDir dir;
  const std::string out = runIn(dir.path(), {"--help"}).out;
  for (const char* part : {"/FILE", "/DELBOX", "--version", "kuplo.tar", "kuplo.ap", "kuplo.box", "F10", "man kuplo",
                           "--report", "--export", "--holidays", KUPLO_EXAMPLES})
    EXPECT_NE(out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace kuplo::e2e
