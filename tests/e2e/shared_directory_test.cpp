// Other processes in the run's directory: a second KUPLO started while the
// first one waits in its dialog, and a terminal program that goes on
// appending to the log while "/O" trims it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/endings_support.h"
#include "e2e/session.h"
#include "support/temp_dir.h"

namespace kuplo::e2e {
namespace {

struct PlainRun {
  int status = -1;
  std::string stderrText;
};

// The binary in `directory` without a terminal, its standard error kept;
// `preload` is preloaded into it when given.
PlainRun runWithoutTerminal(const std::string& directory, std::vector<std::string> args,
                            const std::string& preload = "") {
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return {};
  std::vector<std::string> argv = {KUPLO_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::string preloading = "LD_PRELOAD=" + preload;  // made before the fork: the child only execs
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    char path[] = "PATH=/nonexistent", lang[] = "LANG=C.UTF-8";
    char* env[] = {path, lang, preload.empty() ? nullptr : preloading.data(), nullptr};
    ::execve(cargv[0], cargv.data(), env);
    ::_exit(127);
  }
  ::close(err[1]);
  PlainRun run;
  char buf[4096];
  for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) run.stderrText.append(buf, static_cast<std::size_t>(n));
  ::close(err[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return run;
}

const std::string kTariffs = "----------\r\nPaikallis\r\n12345 00:00:00 23:59:59 0.25+0.10\r\n----------\r\n";
const std::string kBoxes =
    "-------------------------------------------\r\nAlfa BBS\r\nPaikallis\r\n111-1111\r\n"
    "-------------------------------------------\r\n";
std::string call(const std::string& time, const std::string& name, const std::string& number) {
  return "94-01-14  " + time + "  Connected with : " + name + ", 2400\r\n94-01-14  " + time +
         "  Number #  : " + number + "\r\n94-01-14  " + time.substr(0, 3) + "59:00  Elapsed time 0:05:00\r\n";
}
const std::string kHead = "94-01-14  00:00:01  Telix usage log\r\n";

TEST(SharedDirectory, SecondRunWhileTheFirstWaitsInItsDialogTouchesNothing) {
  SessionOptions o;
  const std::string aLog = kHead + "94-01-14  09:00:00  Telix started\r\n" + call("10:00:00", "Alfa BBS", "111-1111") +
                           call("11:00:00", "DELTA BBS", "444-4444");
  const std::string bLog = kHead + call("12:00:00", "Alfa BBS", "111-1111") + "94-01-14  13:00:00  Telix started\r\n";
  o.args = {"/O", "/FILE", "a.use"};
  o.files = {
      {"kuplo.tar", kTariffs}, {"kuplo.box", kBoxes}, {"kuplo.ap", "94-01-06\r\n"}, {"a.use", aLog}, {"b.use", bLog}};
  Session first(o);
  ASSERT_TRUE(first.waitForText(7, "Tunnistamaton puh.nro"));
  const std::string newuse = first.readFile("newuse");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/O", "/FILE", "b.use"}, {}, {"--report", "box", "/FILE", "b.use"}}) {
    const PlainRun second = runWithoutTerminal(first.directory(), args);
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.stderrText,
              "kuplo: toinen KUPLO on jo käynnissä hakemistossa " + first.directory() + ", mitään ei muutettu\n");
  }
  EXPECT_EQ(first.readFile("newuse"), newuse);
  EXPECT_EQ(first.readFile("kuplo.box"), kBoxes);

  first.sendKeys("\x1bOB\r");  // the call goes to Alfa BBS, and its number with it
  ASSERT_TRUE(first.waitForText(25, "VALITSE TOIMINTO"));
  first.sendKeys("Q");
  EXPECT_EQ(first.waitForExit(), 0);
  EXPECT_EQ(first.readFile("a.use"),
            kHead + call("10:00:00", "Alfa BBS", "111-1111") + call("11:00:00", "DELTA BBS", "444-4444"));
  EXPECT_EQ(first.readFile("b.use"), bLog);
  EXPECT_NE(first.readFile("kuplo.box").find("111-1111\r\n444-4444\r\n"), std::string::npos);
  EXPECT_FALSE(first.fileExists("newuse"));
}

// The data files of one box, Alfa BBS, and a log.
std::vector<std::pair<std::string, std::string>> oneBoxWith(const std::string& log) {
  return {{"kuplo.tar", kTariffs}, {"kuplo.box", kBoxes}, {"kuplo.ap", "94-01-06\r\n"}, {"TELIX.USE", log}};
}

TEST(SharedDirectory, ReportsShareTheDirectoryWithEachOtherButNotWithARunThatWrites) {
  test::TempDir dir;
  for (const auto& [name, text] : oneBoxWith(kHead + call("10:00:00", "Alfa BBS", "111-1111"))) dir.write(name, text);
  const int held = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_SH), 0);  // as a report running beside them holds it
  const PlainRun report = runWithoutTerminal(dir.path(), {"--report", "box"});
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.stderrText, "");
  const PlainRun interactive = runWithoutTerminal(dir.path(), {});
  EXPECT_EQ(interactive.status, 1);
  EXPECT_NE(interactive.stderrText.find("toinen KUPLO on jo käynnissä"), std::string::npos) << interactive.stderrText;
  ::close(held);
}

// Two directories share one box file through a link. The run in the other
// directory is refused while the first may still write it, so the number
// the first one's dialog adds is never lost.
TEST(SharedDirectory, ARunWhoseBoxFileLinksToABusyDirectoryIsRefused) {
  SessionOptions o;
  o.files = oneBoxWith(kHead + call("11:00:00", "DELTA BBS", "444-4444"));
  Session first(o);
  ASSERT_TRUE(first.waitForText(7, "Tunnistamaton puh.nro"));
  test::TempDir other;
  for (const char* name : {"kuplo.tar", "kuplo.ap"}) other.write(name, first.readFile(name));
  other.write("TELIX.USE", kHead + call("12:00:00", "Alfa BBS", "111-1111"));
  ASSERT_EQ(::symlink((first.directory() + "/kuplo.box").c_str(), other.file("kuplo.box").c_str()), 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"/DELBOX"}}) {
    const PlainRun second = runWithoutTerminal(other.path(), args);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.stderrText.find("toinen KUPLO on jo käynnissä hakemistossa "), std::string::npos)
        << second.stderrText;
  }
  first.sendKeys("\x1bOB\r");  // the number goes to Alfa BBS
  ASSERT_TRUE(first.waitForText(25, "VALITSE TOIMINTO"));
  first.sendKeys("Q");
  EXPECT_EQ(first.waitForExit(), 0);
  EXPECT_NE(first.readFile("kuplo.box").find("111-1111\r\n444-4444\r\n"), std::string::npos)
      << first.readFile("kuplo.box");
  const PlainRun afterwards = runWithoutTerminal(other.path(), {"/DELBOX"});
  EXPECT_EQ(afterwards.status, 1);  // no terminal: it ends before it reads anything
  EXPECT_EQ(afterwards.stderrText.find("toinen KUPLO"), std::string::npos) << afterwards.stderrText;
  EXPECT_NE(first.readFile("kuplo.box").find("111-1111\r\n444-4444\r\n"), std::string::npos);
}

// A file system that cannot lock: the interactive run refuses and says how
// to run anyway, --no-lock runs it, and a report goes on saying so.
TEST(SharedDirectory, ALockThatCannotBeTakenIsTold) {
  SessionOptions o;
  o.files = oneBoxWith(kHead + call("10:00:00", "Alfa BBS", "111-1111"));
  o.preloads = {KUPLO_NO_LOCKS};
  o.args = {"--no-lock"};
  Session session(o);
  ASSERT_TRUE(session.waitForText(25, "VALITSE TOIMINTO"));
  const PlainRun refused = runWithoutTerminal(session.directory(), {}, KUPLO_NO_LOCKS);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.stderrText, "kuplo: hakemistoa " + session.directory() +
                                    " ei voitu lukita (No locks available), mitään ei muutettu; jos toista KUPLOa ei "
                                    "ole käynnissä, kuplo --no-lock käynnistyy ilman lukkoa\n");
  const PlainRun report = runWithoutTerminal(session.directory(), {"--report", "box"}, KUPLO_NO_LOCKS);
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.stderrText, "kuplo: hakemistoa " + session.directory() +
                                   " ei voitu lukita (No locks available), jatketaan ilman lukkoa\n");
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// Writes one call at a time until stopped: through a descriptor of its own
// each time (the new log once renamed), or through one kept open (the old
// file, which KUPLO empties into the new one).
class Appender {
 public:
  Appender(std::string path, bool keepOpen, std::string tag) : path_(std::move(path)), tag_(std::move(tag)) {
    if (keepOpen) fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    thread_ = std::thread([this] { run(); });
  }
  ~Appender() { stop(); }
  void stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Waits until `n` calls are written (some during the reading, the rest while the menu waits).
  void waitForCalls(int n) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (written_ < n && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The calls written, each as its three lines.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (int i = 0; i < written_; ++i) out.push_back(callText(i));
    return out;
  }

 private:
  std::string callText(int i) const {
    return call("20:00:00", tag_ + " " + std::to_string(i), "90-4524132");  // a known number: no dialog
  }
  void run() {
    for (int i = 0; !stopping_; ++i) {
      const std::string text = callText(i);
      const int fd = fd_ >= 0 ? fd_ : ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) break;
      if (fd != fd_) ::close(fd);
      written_ = i + 1;
      // Slower than the slowed reads, so that the reading meets the log's end.
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  std::string path_, tag_;
  int fd_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<int> written_{0};
  std::thread thread_;
};

TEST(GrowingLog, EveryCallAppendedDuringATrimmingRunIsInTheLog) {
  SessionOptions o;
  o.args = {"/O"};
  o.files = realisticFiles(20);
  o.files.back().second += "94-01-14  21:25:00  Elapsed time 0:08:30\r\n";  // the call in progress ends first
  o.slowReads = true;  // the reading lasts, and calls arrive during it
  Session session(o);
  const std::string log = session.directory() + "/TELIX.USE";
  Appender byName(log, false, "BYNAME");
  Appender keptOpen(log, true, "KEPTOPEN");
  ASSERT_TRUE(session.waitForText(25, "VALITSE TOIMINTO"));
  byName.waitForCalls(12);
  keptOpen.waitForCalls(12);
  keptOpen.stop();  // its last calls went to the replaced file
  session.sendKeys("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  byName.stop();

  const std::string after = session.readFile("TELIX.USE");
  int missing = 0;
  for (const Appender* a : {&byName, &keptOpen}) {
    const auto calls = a->calls();
    EXPECT_GT(calls.size(), 10u);
    for (const std::string& c : calls)
      if (after.find(c) == std::string::npos && ++missing <= 3) ADD_FAILURE() << "lost:\n" << c;
  }
  EXPECT_EQ(missing, 0);
  EXPECT_FALSE(session.fileExists("newuse"));
}

}  // namespace
}  // namespace kuplo::e2e
