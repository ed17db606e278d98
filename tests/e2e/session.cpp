// The pty, the emulator and the little world each run gets.
#include "e2e/session.h"
#include "e2e/expected_screen.h"
#include "e2e/stale_fake_time.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kuplo::e2e {
namespace {

// feedNew looks for these eight bytes in the raw output, because the emulator brings back the old
// screen as soon as it is fed them.
constexpr std::string_view kLeaveAltScreen = "\x1b[?1049l";

// The steady clock keeps the deadlines right when the machine's wall clock is set during a test.
std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Missing parent folders are made first, so a name such as "sub/a.txt" works. The stream is a
// temporary that closes at the end of its statement, so the bytes are on file before the
// permissions change.
void writeFile(const std::string& path, const std::string& bytes, bool executable = false) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  if (executable) fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::string fakeTimeLibrary() {
  // The package is asked once per process; later calls return the same path, or the same empty
  // string when nothing was found.
  static const std::string found = [] {
    std::string path;
    if (FILE* p = ::popen("dpkg -L libfaketime 2>/dev/null", "r")) {
      std::array<char, 512> line{};
      while (std::fgets(line.data(), line.size(), p)) {
        std::string l = line.data();
        while (!l.empty() && l.back() == '\n') l.pop_back();
        if (l.size() >= 17 && l.ends_with("/libfaketime.so.1")) path = l;
      }
      ::pclose(p);
    }
    return path;
  }();
  return found;
}

// libvterm numbers colours the ANSI way; the PC palette swaps red and blue
// and cyan and brown. The map is its own inverse.
int pcColourOf(int ansi) {
  constexpr std::array<int, 8> kSwap = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[ansi & 7] + (ansi & 8);
}

// Gives a PC colour from 0 to 15, or -1 for one outside the sixteen, which screen() turns into
// attribute 0xFF. Defaults count as light grey (7) on black (0). ANSI index 9, bright red, keeps
// its 8 and swaps 1 for 4, giving 12.
int colourOf(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return foreground ? 7 : 0;
  if (VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx < 16) return pcColourOf(c.indexed.idx);
  return -1;
}

// `user` is the session's cursorVisible_, handed over in the constructor, so the flag follows the
// output as it is fed. Returning 1 tells libvterm that the property was accepted.
int onSetTermProp(VTermProp prop, VTermValue* value, void* user) {
  if (prop == VTERM_PROP_CURSORVISIBLE) *static_cast<bool*>(user) = value->boolean != 0;
  return 1;
}

// Serves two callers: libvterm, whose replies to terminal queries must reach the program as input,
// and sendKeys. Short writes are continued and interrupted ones repeated; another error drops the
// rest silently.
void onOutput(const char* bytes, std::size_t length, void* user) {
  const int fd = *static_cast<int*>(user);
  while (length > 0) {
    ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

// A thread that runs, or sleeps in a write to the terminal (whose buffer is
// full), is still drawing; one asleep anywhere else waits for something.
bool threadIsDrawing(const std::string& task) {
  const std::string stat = test::readWholeFile(task + "/stat");
  // The thread's name stands in parentheses and may itself hold ") ", so the last one is searched
  // for: in "12 (a) b) S 1" the state is S.
  const auto close = stat.rfind(") ");
  if (close == std::string::npos || close + 2 >= stat.size()) return false;  // gone
  const char state = stat[close + 2];
  if (state == 'R' || state == 'D') return true;
  if (state != 'S') return false;  // stopped, traced, a zombie
  // The first word of this file is the number of the system call the thread sleeps in, or
  // "running"; it is "-1" when the thread is blocked outside a system call.
  std::istringstream call(test::readWholeFile(task + "/syscall"));
  std::string number;
  if (!(call >> number)) return false;  // not ours to read: the state alone
  if (number == "running" || number == "-1") return true;
  const long n = std::stol(number);
  return n == SYS_write || n == SYS_writev || n == SYS_pwrite64 || n == SYS_pwritev;
}

bool programIsDrawing(pid_t pid) {
  // The error code keeps a process that has already gone from throwing here; its missing folder
  // then counts as not drawing.
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
    if (threadIsDrawing(task.path().string())) return true;
  return false;
}

// The entries go by position; the fourth is the property callback. The cells need no callback,
// since screen() reads them when asked.
const VTermScreenCallbacks kScreenCallbacks = {nullptr, nullptr, nullptr, onSetTermProp,
                                               nullptr, nullptr, nullptr, nullptr};

}  // namespace

// Rows and columns count from 1 and `to` is included. The text is UTF-8, so a box-drawing
// character takes three bytes and a position found in it is not a column.
std::string ScreenShot::rowText(int row, int from, int to) const {
  std::string text;
  for (int c = from; c <= to; ++c) text += encodeUtf8(at(row, c).ch);
  return text;
}

std::string ScreenShot::rowAttrs(int row, int from, int to) const {
  std::string hex;
  // Two hex digits and the closing zero; an attribute is one byte, so "ff" is the longest.
  char two[3];
  for (int c = from; c <= to; ++c) {
    std::snprintf(two, sizeof two, "%02x", at(row, c).attr);
    hex += two;
  }
  return hex;
}

std::string ScreenShot::dump() const {
  return test::dumpScreen(glyphsOf(*this)) + (cursorVisible ? "cursor visible\n" : "cursor hidden\n");
}

Session::Session(SessionOptions options) {
  // The folders must exist before start(), which changes into the run directory and names the
  // others in the environment.
  makeWorld(options);
  vt_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(vt_, 1);
  // Bold text in one of the eight low colours gets its bright partner, as on a PC screen. screen()
  // does the same for bold text in the default colour, which this setting leaves alone.
  vterm_state_set_bold_highbright(vterm_obtain_state(vt_), 1);
  vs_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(vs_, &kScreenCallbacks, &cursorVisible_);
  vterm_screen_reset(vs_, 1);
  vterm_screen_enable_altscreen(vs_, 1);
  // The callback gets the address of master_, not its value, so it can be set here although
  // start() opens the terminal later.
  vterm_output_set_callback(vt_, onOutput, &master_);
  start(options);
}

Session::~Session() {
  // A program still running, or not yet waited for, is killed and reaped before its folder is
  // removed. Once status_ is set the process has been reaped and its number may belong to another,
  // so it is not signalled.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    forgetFakeTimeOf(pid_);
  }
  for (int fd : {master_, slave_, stderrPipe_})
    if (fd >= 0) ::close(fd);
  if (vt_) vterm_free(vt_);
  std::error_code ignored;
  if (!base_.empty()) fs::remove_all(base_, ignored);
}

void Session::makeWorld(const SessionOptions& options) {
  std::string pattern = (fs::temp_directory_path() / "kuplo-e2e-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in the string itself, so the pattern is the real
  // path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  base_ = pattern;
  runDir_ = base_ + "/run";
  binDir_ = base_ + "/bin";
  jobsDir_ = base_ + "/jobs";
  for (const auto& d : {runDir_, binDir_, jobsDir_, base_ + "/home"}) fs::create_directories(d);
  for (const auto& [name, bytes] : options.files) writeFile(runDir_ + "/" + name, bytes);
  installFakeLp(binDir_, options.printer);
}

void Session::start(const SessionOptions& options) {
  // The pty starts with the emulator's size; if the two differed, the program would lay out its
  // screen for another terminal.
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(options.rows);
  ws.ws_col = static_cast<unsigned short>(options.columns);
  if (::openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) throw std::runtime_error("openpty failed");
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  ::tcgetattr(slave_, &modesBefore_);
  // Both ends close on exec. The dup2 copy that becomes the child's standard error does not
  // inherit that flag and stays open.
  int errPipe[2] = {-1, -1};
  if (options.captureStderr && ::pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  std::vector<std::string> env = {
      "TERM=" + options.term,
      // The run's face is chosen here and never by the machine's environment:
      // LANG gives the Finnish one, and the variables that would outrank it
      // are empty unless a test sets them.
      "LANG=C.UTF-8",
      "LANGUAGE=",
      "LC_ALL=",
      "LC_MESSAGES=",
      "HOME=" + base_ + "/home",
      "PATH=" + binDir_ + (options.printer == Printer::Spooler ? ":/usr/bin:/bin" : ""),
      // No run reaches the machine's own print scheduler: the spooler cannot
      // be asked, and a job goes raw to the fake lp.
      "CUPS_SERVER=" + base_ + "/no-scheduler.sock",
      "TZ=UTC",
      "FAKETIME=@" + options.date,
      "FAKETIME_DONT_FAKE_MONOTONIC=1",
      "FAKE_LP_JOBS=" + jobsDir_,
      // For sanitizer builds: libfaketime comes first, and the leak check at
      // exit trips over its timed waits (the unit tests check for leaks).
      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
  };
  for (const std::string& more : options.environment) {
    // The name keeps its '=', so replacing "LANG=" leaves "LANGUAGE=" alone. An entry must
    // therefore contain a '='. The old value is taken out first, so the name does not stand in the
    // list twice.
    const std::string name = more.substr(0, more.find('=') + 1);
    std::erase_if(env, [&name](const std::string& e) { return e.starts_with(name); });
    env.push_back(more);
  }
  if (fakeTimeLibrary().empty())
    ADD_FAILURE() << "libfaketime.so.1 not found (dpkg -L libfaketime): the date is not fixed";
  // Libraries are joined with ':' in load order: libfaketime, then the slow reads, then the test's
  // own. With none at all, LD_PRELOAD is not set.
  std::string preload = fakeTimeLibrary();
  if (options.slowReads) preload += (preload.empty() ? "" : ":") + std::string(KUPLO_SLOW_READS);
  for (const std::string& library : options.preloads) preload += (preload.empty() ? "" : ":") + library;
  if (!preload.empty()) env.push_back("LD_PRELOAD=" + preload);
  std::vector<std::string> argv = {KUPLO_BINARY};
  argv.insert(argv.end(), options.args.begin(), options.args.end());
  // These arrays point into the strings of argv and env, so neither list may change from here
  // until the exec. The null pointers mark their ends, as execve requires.
  std::vector<char*> cargv, cenv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::setsid();
    // Works because of the setsid above: only a session leader without a controlling terminal can
    // take one. Without this step the program has none, even if its standard streams are the pty.
    if (options.controllingTerminal) ::ioctl(slave_, TIOCSCTTY, 0);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ::dup2(options.stdinTerminal ? slave_ : null, STDIN_FILENO);
    ::dup2(options.stdoutTerminal ? slave_ : null, STDOUT_FILENO);
    ::dup2(options.captureStderr ? errPipe[1] : slave_, STDERR_FILENO);
    // 126 means that the run directory could not be entered, 127 below that the program could not
    // be started.
    if (::chdir(runDir_.c_str()) != 0) ::_exit(126);
    forgetFakeTimeOf(::getpid());
    ::execve(cargv[0], cargv.data(), cenv.data());
    ::_exit(127);
  }
  if (options.captureStderr) {
    ::close(errPipe[1]);
    // The parent has closed its copy of the write end, so the pipe reports its end once the
    // program's side is closed; pump() relies on that. The slave stays open here, so modesNow()
    // works after the program has ended.
    stderrPipe_ = errPipe[0];
  }
}

void Session::feed(std::size_t from, std::size_t to) {
  if (to > from) vterm_input_write(vt_, raw_.data() + from, to - from);
}

// Feeds what has arrived, taking a picture of the screen just before each
// exit from the alternate screen; a possible start of that sequence at the
// end waits for the rest.
void Session::feedNew() {
  // One turn for each exit sequence: feed what precedes it, take the picture, then feed the
  // sequence itself. fed_ marks how far the emulator has got in raw_, and nothing is fed twice.
  for (;;) {
    const auto at = raw_.find(kLeaveAltScreen, fed_);
    if (at == std::string::npos) break;
    feed(fed_, at);
    beforeRestore_.push_back(screen());
    feed(at, at + kLeaveAltScreen.size());
    fed_ = at + kLeaveAltScreen.size();
  }
  std::size_t end = raw_.size();
  // Tries the longest possible start first, at most seven bytes. If the output ends in "\x1b[?10",
  // k = 5 matches and these five bytes are held back until the next call.
  for (std::size_t k = std::min(kLeaveAltScreen.size() - 1, end - fed_); k > 0; --k)
    if (raw_.compare(end - k, k, kLeaveAltScreen.substr(0, k)) == 0) {
      end -= k;
      break;
    }
  if (!status_ || end == raw_.size()) {
    feed(fed_, end);
    fed_ = end;
  } else {
    feed(fed_, raw_.size());  // the program has ended: nothing more will come
    fed_ = raw_.size();
  }
}

void Session::pump(int waitMs) {
  // When standard error is not captured or its pipe has closed, its descriptor is -1 and poll gets
  // the first entry alone.
  pollfd fds[2] = {{master_, POLLIN, 0}, {stderrPipe_, POLLIN, 0}};
  const nfds_t count = stderrPipe_ >= 0 ? 2 : 1;
  if (::poll(fds, count, waitMs) > 0) {
    char buf[8192];
    if (fds[0].revents & POLLIN) {
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n > 0) raw_.append(buf, static_cast<std::size_t>(n));
    }
    // A hangup counts as readable too: the read then gives the last bytes or 0. At 0 the pipe is
    // closed and set to -1, or each later poll would return at once without waiting.
    if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
      ssize_t n = ::read(stderrPipe_, buf, sizeof buf);
      if (n > 0) {
        stderr_.append(buf, static_cast<std::size_t>(n));
      } else {
        ::close(stderrPipe_);
        stderrPipe_ = -1;
      }
    }
  }
  // Called even when nothing was read, because the program may have ended since the last call,
  // which releases a held-back tail.
  feedNew();
}

bool Session::running() {
  if (status_) return false;
  int st = 0;
  // The process can be reaped just once, so its status is kept in status_ and later calls do not
  // wait again. Death by SIGKILL, number 9, is kept as 137.
  if (::waitpid(pid_, &st, WNOHANG) != pid_) return true;
  status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  if (WIFSIGNALED(st)) forgetFakeTimeOf(pid_);
  return false;
}

void Session::sendKeys(std::string_view bytes) { onOutput(bytes.data(), bytes.size(), &master_); }

void Session::sendSignal(int sig) { ::kill(pid_, sig); }

void Session::closeTerminal() {
  ::close(master_);
  // The destructor skips -1, so the descriptor is not closed twice, and poll ignores negative
  // ones.
  master_ = -1;
}

// The kernel tells the terminal's foreground group of a new size by itself; the signal sent at the
// end also reaches a program that has no controlling terminal. The emulator is resized before that
// signal, ahead of the redraw it asks for.
void Session::resize(int rows, int columns) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &ws);
  vterm_set_size(vt_, rows, columns);
  ::kill(pid_, SIGWINCH);
}

ScreenShot Session::screen() const {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  ScreenShot shot(rows, columns);
  shot.cursorVisible = cursorVisible_;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(vs_, VTermPos{r, c}, &cell);
      int fg = colourOf(cell.fg, true);
      int bg = colourOf(cell.bg, false);
      // Swapped before bold is applied, so bold brightens the colour that is really in front.
      // Plain reversed default text becomes 0 on 7, attribute 0x70.
      if (cell.attrs.reverse) std::swap(fg, bg);
      // Colours already bright are left as they are, so bold is not counted twice. Bold default
      // text goes from 7 to 15.
      if (cell.attrs.bold && fg >= 0 && fg < 8) fg += 8;
      // A colour the PC palette cannot hold shows as an impossible attribute.
      std::uint8_t attr =
          fg < 0 || bg < 0 || bg > 7 ? 0xFF : static_cast<std::uint8_t>(fg | bg << 4 | (cell.attrs.blink ? 0x80 : 0));
      // Kept beside the attribute, which is 0x07 both for default colours and for light grey on
      // black set outright.
      const bool defaultColours = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
      // The emulator counts cells from 0, a ScreenShot from 1. A cell never written holds
      // character 0 and is shown as a space.
      shot.at(r + 1, c + 1) = ShownCell{cell.chars[0] ? static_cast<char32_t>(cell.chars[0]) : U' ', attr,
                                        defaultColours, cell.attrs.reverse != 0, cell.attrs.bold != 0};
    }
  return shot;
}

// True when the program has ended, or when no thread is drawing and the terminal holds no unread
// output. The threads are looked at again after the poll, to catch one that woke in between.
bool Session::quiet() {
  if (!running()) {
    drain();
    return true;
  }
  if (programIsDrawing(pid_)) return false;
  pollfd in{master_, POLLIN, 0};
  return ::poll(&in, 1, 0) == 0 && !programIsDrawing(pid_);
}

bool Session::settle(int timeoutMs) {
  const std::int64_t deadline = nowMs() + timeoutMs;
  // Twice in a row, a few milliseconds apart, with nothing come in between:
  // a program that woke between two looks has written by the second.
  for (int quietLooks = 0; quietLooks < 2;) {
    if (nowMs() >= deadline) return false;
    const std::size_t before = raw_.size();
    const bool now = quiet();
    pump(now ? 3 : 1);
    // Output or a drawing thread sets the count back to 0. The length is compared after the pump,
    // so bytes arriving during its wait of up to 3 ms count as well.
    quietLooks = now && raw_.size() == before ? quietLooks + 1 : 0;
  }
  return true;
}

// Succeeds when `holds` is true both before and after the screen settles, so a state merely passed
// through is not taken. At the deadline a screen that never settles still counts if it holds.
bool Session::waitFor(const std::function<bool(const ScreenShot&)>& holds, const std::string& what, int timeoutMs) {
  const std::int64_t deadline = nowMs() + timeoutMs;
  for (;;) {
    // A screen that holds counts only once the program has drawn it whole.
    if (holds(screen()) &&
        (settle(static_cast<int>(std::max<std::int64_t>(0, deadline - nowMs()))) || nowMs() >= deadline) &&
        holds(screen()))
      return true;
    // Asked before the drain, since output may still be unread when the program ends. The last
    // look at the screen comes after it, so a program that draws and quits at once can still pass.
    const bool ended = !running();
    const std::int64_t left = deadline - nowMs();
    if (left <= 0 || ended) {
      if (ended) drain();
      if (holds(screen())) return true;
      ADD_FAILURE() << "the screen never showed " << what << (ended ? " (the program had ended)" : "") << "\n"
                    << screen().dump();
      return false;
    }
    // Waits at most 20 ms at a time, so an ended program is noticed soon even if it writes
    // nothing.
    pump(static_cast<int>(std::min<std::int64_t>(left, 20)));
  }
}

// After the end everything the program wrote is already in the pty and the
// stderr pipe; read until both are quiet.
void Session::drain() {
  // Three pumps in a row must bring nothing. The terminal and standard error are counted together,
  // so news on either one starts the count again.
  for (int quiet = 0; quiet < 3;) {
    const std::size_t before = raw_.size() + stderr_.size();
    pump(stderrPipe_ >= 0 ? 20 : 0);
    quiet = raw_.size() + stderr_.size() == before ? quiet + 1 : 0;
  }
  feedNew();
}

bool Session::waitForText(int row, std::string_view text, int timeoutMs) {
  // The row is checked first: on a screen with fewer rows the text is simply not there, and no
  // cell outside it is read.
  return waitFor([&](const ScreenShot& s) { return row <= s.rows() && s.rowText(row).find(text) != std::string::npos; },
                 "\"" + std::string(text) + "\" on row " + std::to_string(row), timeoutMs);
}

// Returns the exit status, or 128 plus the signal's number; when time runs out it records a
// failure and returns nothing, leaving the program running for the destructor to kill.
std::optional<int> Session::waitForExit(int timeoutMs) {
  const std::int64_t deadline = nowMs() + timeoutMs;
  while (running()) {
    if (nowMs() >= deadline) {
      ADD_FAILURE() << "the program did not end\n" << screen().dump();
      return std::nullopt;
    }
    // Reading goes on during the wait; otherwise a program with much left to write would block on
    // the full terminal and never end.
    pump(20);
  }
  drain();
  return status_;
}

std::vector<std::string> Session::printJobs() const { return readPrintJobs(jobsDir_); }

// The number is the shell's own, and since the script then execs sleep, it is also that of the
// process that hangs.
std::optional<pid_t> Session::hangingPrinter() const {
  const std::string text = test::readWholeFile(jobsDir_ + ".pid");
  if (text.empty() || text.back() != '\n') return std::nullopt;  // not yet written whole
  return static_cast<pid_t>(std::stol(text));
}

std::vector<std::string> Session::printerCommandLines() const {
  std::vector<std::string> lines;
  // The file lies beside the jobs folder, not in it, so readPrintJobs does not take it for a job.
  // With no job yet the text is empty and so is the list.
  std::istringstream in(test::readWholeFile(jobsDir_ + ".args"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Read through the slave, which the session keeps open, so the modes can be compared with
// modesBefore_ even after the program has ended.
termios Session::modesNow() const {
  termios t{};
  ::tcgetattr(slave_, &t);
  return t;
}

std::string Session::readFile(const std::string& name) const { return test::readWholeFile(runDir_ + "/" + name); }

bool Session::fileExists(const std::string& name) const { return fs::exists(runDir_ + "/" + name); }

// Each script sets its own PATH, because the run's may hold nothing but binDir. The failing one
// reads its whole input before it exits with 1, so the program sees a failed job and not a broken
// pipe. Other kinds of printer get no lp here.
void installFakeLp(const std::string& binDir, Printer printer) {
  // The fake spooler keeps each job in a file of its own, named by its
  // number, and its arguments one line per job beside the folder.
  if (printer == Printer::Capturing)
    writeFile(binDir + "/lp",
              "#!/bin/sh\nPATH=/usr/bin:/bin\nn=$(ls \"$FAKE_LP_JOBS\" | wc -l)\n"
              "echo \"$*\" >> \"$FAKE_LP_JOBS.args\"\ncat > \"$FAKE_LP_JOBS/$(printf %04d \"$n\")\"\n",
              true);
  else if (printer == Printer::Failing)
    writeFile(binDir + "/lp", "#!/bin/sh\nPATH=/usr/bin:/bin\ncat > /dev/null\nexit 1\n", true);
  else if (printer == Printer::Hanging)
    writeFile(binDir + "/lp", "#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ > \"$FAKE_LP_JOBS.pid\"\nexec sleep 600\n", true);
}

std::vector<std::string> readPrintJobs(const std::string& jobsDir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(jobsDir)) names.push_back(entry.path().string());
  // A folder is listed in no fixed order. The names are job numbers padded to four digits,
  // starting at 0000, so sorting by name gives the order of printing up to 9999.
  std::sort(names.begin(), names.end());
  std::vector<std::string> jobs;
  for (const auto& n : names) jobs.push_back(test::readWholeFile(n));
  return jobs;
}

bool sameModes(const termios& a, const termios& b) {
  // Compared field by field, since a comparison of the whole structure would also take in padding
  // bytes and fields that are not meant here.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace kuplo::e2e
