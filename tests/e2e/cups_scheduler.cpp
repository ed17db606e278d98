// cupsd in the foreground with two configuration files of the test's own.
#include "e2e/cups_scheduler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/command_output.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kuplo::e2e {
namespace {

// Runs a private cupsd out of one temporary directory, dir_, and talks to it through the socket
// there. The constructor makes the directory, checks for root and the binary, then has start()
// write both configuration files, fork cupsd and poll until lpstat answers. A start that fails
// leaves its reason in trouble_. Queues are then added and jobs awaited through tool(), while
// documents and device output are read straight from files under dir_. The destructor stops the
// child before it deletes the directory.
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr int kStartMs = 15000;

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void pause(int ms) { ::poll(nullptr, 0, ms); }

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Steps back one newline more than `count`, because the newline that ends the text is the first
// one found. For "a\nb\nc\n" and 2 it stops at the newline after "a" and returns "b\nc\n".
std::string lastLines(const std::string& text, std::size_t count) {
  std::size_t at = text.size();
  for (std::size_t n = 0; n <= count && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

CupsScheduler::CupsScheduler() {
  // Not test::TempDir: it prefers /dev/shm, where the filters do not get a job through.
  std::string pattern = (fs::temp_directory_path() / "kuplo-cups-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    trouble_ = "mkdtemp failed";
    return;
  }
  // Set only once the directory exists, so after a failed mkdtemp the destructor has nothing to
  // remove.
  dir_ = pattern;
  // The filters run as the scheduler's own user, who must reach the spool.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  for (const char* d : {"root", "spool", "cache", "state", "tmp", "log", "out", "home"})
    fs::create_directories(dir_ + "/" + d);
  // The first obstacle found is the one reported. start() sets its own reason except when fork
  // fails, which is when the general message is used.
  if (::geteuid() != 0)
    trouble_ = "cupsd needs root to start (the CI runs as root)";
  else if (::access(kCupsd, X_OK) != 0)
    trouble_ = std::string(kCupsd) + " is missing (scripts/deps.sh installs cups)";
  else if (!start() && trouble_.empty())
    trouble_ = "cupsd did not start";
}

CupsScheduler::~CupsScheduler() {
  // pid_ is positive only while there is a child to reap; a cupsd that started but never answered
  // is stopped here too.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    const std::int64_t deadline = nowMs() + 5000;
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (nowMs() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        break;
      }
      pause(20);
    }
  }
  // With an error code remove_all reports failure instead of throwing out of a destructor.
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

bool CupsScheduler::start() {
  // PreserveJobFiles keeps the documents that spooledDocument() reads after a job is done.
  writeText(file("cupsd.conf"), "Listen " + server() +
                                    "\nLogLevel info\nBrowsing Off\nPreserveJobFiles Yes\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  std::ostringstream files;
  files << "ServerRoot " << file("root") << "\nRequestRoot " << file("spool") << "\nCacheDir " << file("cache")
        << "\nStateDir " << file("state") << "\nTempDir " << file("tmp") << "\nErrorLog " << file("log/error_log")
        << "\nAccessLog " << file("log/access_log") << "\nPageLog " << file("log/page_log") << "\nPrintcap "
        << file("state/printcap") << "\nFileDevice Yes\n";
  writeText(file("cups-files.conf"), files.str());
  // The -f below keeps cupsd in the foreground, so pid_ stays the process to wait for and signal.
  // If exec fails the child exits with 127, which the loop sees as an early end.
  pid_ = ::fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(null, fd);
    const std::string c = file("cupsd.conf"), s = file("cups-files.conf");
    ::execl(kCupsd, kCupsd, "-f", "-c", c.c_str(), "-s", s.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const std::int64_t deadline = nowMs() + kStartMs;
  while (nowMs() < deadline) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // The child has been reaped, so its number may be reused; the destructor must not signal it.
      pid_ = -1;
      trouble_ = "cupsd ended at its start: " + lastLines(test::readWholeFile(file("log/error_log")), 3);
      return false;
    }
    if (fs::exists(server()) && tool("lpstat -r")) return true;
    pause(20);
  }
  trouble_ = "cupsd did not answer within " + std::to_string(kStartMs / 1000) + " s";
  return false;
}

// `command` reaches the shell unquoted, so arguments with spaces need their own quotes. LC_ALL=C
// keeps the output in the form completedJobs() parses.
std::optional<std::string> CupsScheduler::tool(const std::string& command) const {
  const std::string line = "CUPS_SERVER='" + server() + "' HOME='" + file("home") + "' LC_ALL=C " + command + " 2>&1";
  test::CommandOutput run = test::runCommand(line);
  if (run.status != 0) return std::nullopt;
  return run.out;
}

bool CupsScheduler::addQueue(const std::string& name, const std::string& model, const std::string& more) const {
  return tool("lpadmin -p " + name + " -E -v file://" + file("out/" + name) + " -m " + model + " " + more).has_value();
}

std::vector<int> CupsScheduler::completedJobs(const std::string& queue, std::size_t count, int timeoutMs) const {
  const std::int64_t deadline = nowMs() + timeoutMs;
  // Asks at least once, even with a timeout of 0.
  do {
    std::vector<int> ids;
    std::istringstream lines(tool("lpstat -W completed -o " + queue).value_or(""));
    // The first word of a line is the job, such as "raw-12" for queue "raw", which gives 12; the
    // rest of the line is skipped.
    for (std::string id; lines >> id; lines.ignore(1 << 20, '\n'))
      if (id.starts_with(queue + "-")) ids.push_back(std::stoi(id.substr(queue.size() + 1)));
    if (ids.size() >= count) {
      std::sort(ids.begin(), ids.end());
      return ids;
    }
    pause(50);
  } while (nowMs() < deadline);
  return {};
}

std::string CupsScheduler::spooledDocument(int id) const {
  char name[32];
  // Job 7 is spool/d00007-001, the job's first document.
  std::snprintf(name, sizeof name, "spool/d%05d-001", id);
  return test::readWholeFile(file(name));
}

std::string CupsScheduler::deviceOutput(const std::string& queue) const {
  return test::readWholeFile(file("out/" + queue));
}

}  // namespace kuplo::e2e
