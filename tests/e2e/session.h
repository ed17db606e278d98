// The real kuplo binary in a pseudo-terminal, its output read through
// libvterm: start it with arguments, files and a date, send keys and
// signals, poll the screen, and look at what it left behind.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace kuplo::e2e {

// One cell as the program means it: the character and the PC attribute
// (bits 0-3 fg, 4-6 bg, 7 blink) that the terminal shows.
struct ShownCell {
  char32_t ch = U' ';
  std::uint8_t attr = 0x07;
  // How the terminal shows it: in its own colours, reversed, bold.
  bool defaultColours = true;
  bool reverse = false;
  bool bold = false;
};

class ScreenShot {
 public:
  ScreenShot(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool cursorVisible = true;
  // Rows and columns count from 1.
  ShownCell& at(int row, int column) { return cells_[index(row, column)]; }
  const ShownCell& at(int row, int column) const { return cells_[index(row, column)]; }
  // UTF-8 text of the row, or of columns from..to of it.
  std::string rowText(int row) const { return rowText(row, 1, columns_); }
  std::string rowText(int row, int from, int to) const;
  // Two hex digits per cell, as in the fixtures' expected .attr files.
  std::string rowAttrs(int row) const { return rowAttrs(row, 1, columns_); }
  std::string rowAttrs(int row, int from, int to) const;
  // The screen in the tests' expected-screen text, ready to paste into a
  // test, and whether the cursor shows.
  std::string dump() const;

 private:
  std::size_t index(int row, int column) const { return static_cast<std::size_t>((row - 1) * columns_ + column - 1); }
  int rows_, columns_;
  std::vector<ShownCell> cells_;
};

// Hanging: an lp that never reads its job nor ends; it writes its process id
// to FAKE_LP_JOBS.pid. Spooler: the machine's own lp, lpstat and lpoptions
// on PATH, for a test that sets CUPS_SERVER to a scheduler of its own.
enum class Printer { Capturing, Failing, Missing, Hanging, Spooler };

struct SessionOptions {
  std::vector<std::string> args;
  // Files placed in the program's current directory (a name may hold a
  // sub-directory); bytes as they are.
  std::vector<std::pair<std::string, std::string>> files;
  std::string date = "1994-01-14 19:30:00";  // libfaketime start, local time
  int rows = 25;
  int columns = 80;
  std::string term = "xterm-256color";
  Printer printer = Printer::Capturing;
  bool stdinTerminal = true;
  bool stdoutTerminal = true;
  bool captureStderr = false;  // else standard error goes to the terminal
  bool slowReads = false;      // large reads wait 10 ms each, so the log's reading lasts
  // False: the pty is not the program's controlling terminal, so that its
  // closing sends no SIGHUP.
  bool controllingTerminal = true;
  // More "NAME=value" entries; one of a name set by default replaces it.
  // "LANG=en_GB.UTF-8" chooses the English face (LANGUAGE, LC_ALL and
  // LC_MESSAGES are otherwise empty).
  std::vector<std::string> environment;
  std::vector<std::string> preloads;  // more libraries preloaded into the program
};

class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void sendKeys(std::string_view bytes);
  void sendSignal(int sig);
  // Closes the terminal's far end, as a terminal window closed or a network
  // connection lost would; the program's reads then give end of file.
  void closeTerminal();
  // The terminal's new size, as a user's terminal window would report it.
  void resize(int rows, int columns);

  // Polls until `holds` is true of a whole screen (see settle) or the
  // deadline passes; on failure records a test failure with `what` and the
  // whole screen. A screen taken after it returns is the one that held.
  bool waitFor(const std::function<bool(const ScreenShot&)>& holds, const std::string& what,
               int timeoutMs = kDeadlineMs);
  // Row `row` (from 1) contains `text` (UTF-8).
  bool waitForText(int row, std::string_view text, int timeoutMs = kDeadlineMs);
  ScreenShot screen() const;
  // Reads the terminal until what the program draws is whole: every thread
  // of it asleep, none in a write to the terminal, nothing unread, twice
  // running. False when that did not come before `timeoutMs`.
  bool settle(int timeoutMs = kDeadlineMs);
  // The screen just before each exit from the alternate screen, last one last.
  const std::vector<ScreenShot>& screensBeforeRestore() const { return beforeRestore_; }

  // Waits for the program to end; its exit status (128 + signal when killed),
  // or nullopt (and a test failure) at the deadline.
  std::optional<int> waitForExit(int timeoutMs = kDeadlineMs);
  bool running();

  const std::string& output() const { return raw_; }  // every byte the terminal got
  const std::string& stderrText() const { return stderr_; }
  std::vector<std::string> printJobs() const;
  std::vector<std::string> printerCommandLines() const;
  // The process id a hanging fake lp wrote, once it is running.
  std::optional<pid_t> hangingPrinter() const;
  termios modesBefore() const { return modesBefore_; }
  termios modesNow() const;

  const std::string& directory() const { return runDir_; }
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;

  static constexpr int kDeadlineMs = 10000;

 private:
  void makeWorld(const SessionOptions& options);
  void start(const SessionOptions& options);
  void pump(int waitMs);
  void feed(std::size_t from, std::size_t to);
  void feedNew();
  void drain();
  bool quiet();

  std::string base_, runDir_, binDir_, jobsDir_;
  int master_ = -1, slave_ = -1, stderrPipe_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  termios modesBefore_{};
  VTerm* vt_ = nullptr;
  VTermScreen* vs_ = nullptr;
  bool cursorVisible_ = true;
  std::string raw_, stderr_;
  std::size_t fed_ = 0;
  std::vector<ScreenShot> beforeRestore_;
};

// The fake lp in `binDir` for `printer` (none when Missing). It reads
// FAKE_LP_JOBS for the folder of jobs; the run's environment sets it.
void installFakeLp(const std::string& binDir, Printer printer);
std::vector<std::string> readPrintJobs(const std::string& jobsDir);

// Same input, output, control and local modes and control characters.
bool sameModes(const termios& a, const termios& b);

}  // namespace kuplo::e2e
