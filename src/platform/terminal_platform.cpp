// The ncursesw view of the cell array, the keyboard with its signals, the
// local clock and the printer through lp.
#include "platform/terminal_platform.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

#include "platform/cp437.h"
#include "platform/descriptor_io.h"
#include "platform/pdf_pages.h"
#include "platform/print_process.h"
#include "platform/spooler_query.h"
#include "platform/system_words.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_signals.h"
#include "platform/translation.h"

namespace kuplo {
namespace {

constexpr int kSliceMs = 50;  // longest wait before a signal is noticed
// A spooler that takes longer to describe a queue counts as one that cannot
// be asked; its helpers answer in milliseconds.
constexpr int kSpoolerAnswerMs = 5000;

// The notice of a terminal too small for the screen, naming both sizes.
std::string tooSmallNotice(int width, int height) {
  return fill(_("Pääte on %s x %s, KUPLO tarvitsee vähintään 80 x 25"),
              {std::to_string(width), std::to_string(height)});
}

// Why the terminal named by TERM cannot show the screen; empty when it can.
std::string terminalTypeTrouble(const char* term) {
  if (term == nullptr || *term == '\0') return L_("TERM puuttuu, päätteen tyyppiä ei tiedetä");
  int err = 0;
  if (setupterm(term, STDOUT_FILENO, &err) != OK)
    return fill(L_("päätetyyppiä %s ei tunneta (TERM)"), {utf8ToCp437(term)});
  const char* cup = tigetstr(const_cast<char*>("cup"));
  // terminfo answers -1 for a name that is not a string capability.
  const bool addressable =
      cup != nullptr && cup != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
  del_curterm(cur_term);
  if (!addressable)
    return fill(L_("pääte %s ei osaa siirtää kohdistinta, KUPLO tarvitsee kokoruudun päätteen"), {utf8ToCp437(term)});
  return {};
}

std::string capability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};  // NOLINT(performance-no-int-to-ptr)
  return s;
}

FunctionKey functionKeyOf(int code) {
  switch (code) {
    case KEY_UP: return FunctionKey::Up;
    case KEY_DOWN: return FunctionKey::Down;
    case KEY_LEFT: return FunctionKey::Left;
    case KEY_RIGHT: return FunctionKey::Right;
    case KEY_ENTER: return FunctionKey::Enter;
    case KEY_BACKSPACE: return FunctionKey::Backspace;
    default: return code == KEY_F(10) ? FunctionKey::F10 : FunctionKey::Other;
  }
}

}  // namespace

struct TerminalPlatform::Impl {
  SCREEN* screen = nullptr;
  termios savedModes{};
  bool unicode = true;
  int colours = 0;
  int pairs = 0;
  int cursorShown = -1;
  CellGrid last{};
  CursorState lastCursor{};
  bool presented = false;
  bool gone = false;  // the terminal hung up: every read from now on is an ending
  std::deque<Key> queue;
  std::string failure;
  int stdoutError = 0;  // errno of the first write to standard output that failed
  bool wroteStdout = false;

  void toStdout(std::string_view bytes) {
    wroteStdout = wroteStdout || !bytes.empty();
    if (writeAll(STDOUT_FILENO, bytes) < bytes.size() && stdoutError == 0) stdoutError = errno != 0 ? errno : EIO;
  }

  bool tooSmall() const { return LINES < kRows || COLS < kColumns; }

  // Without colours (NO_COLOR, or a terminal that has none) the screen is
  // drawn with bold and reverse alone, in the terminal's own colours.
  void setUpColours() {
    if (noColourAsked(std::getenv("NO_COLOR")) || !has_colors() || start_color() == ERR) return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    colours = COLORS;
    pairs = COLOR_PAIRS;
    for (int attr = 0; attr < 0x80; ++attr) {
      TerminalStyle s = styleOf(static_cast<std::uint8_t>(attr), colours, pairs);
      if (s.pair > 0 && init_pair(static_cast<short>(s.pair), static_cast<short>(s.foreground),
                                  static_cast<short>(s.background)) == ERR) {
        colours = pairs = 0;  // fall back to bold and reverse only
        return;
      }
    }
  }

  void drawCell(int row, int column, Cell cell) {
    const TerminalStyle s = styleOf(cell.attr, colours, pairs);
    attr_t attrs = A_NORMAL;
    if (s.bold) attrs |= A_BOLD;
    if (s.blink) attrs |= A_BLINK;
    if (s.reverse) attrs |= A_REVERSE;
    wchar_t text[2] = {static_cast<wchar_t>(glyphOf(cell.ch, unicode)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(s.pair), nullptr);
    // The terminal's last cell cannot be added (the cursor cannot advance
    // past it); anywhere else an insert would push the row's tail right.
    if (row == LINES - 1 && column == COLS - 1)
      mvins_wch(row, column, &cc);
    else
      mvadd_wch(row, column, &cc);
  }

  void showCursor(bool visible) {
    if (cursorShown == static_cast<int>(visible)) return;
    curs_set(visible ? 1 : 0);
    cursorShown = visible;
  }

  void drawNotice() {
    erase();
    const std::string notice = tooSmallNotice(COLS, LINES);
    // Wrapped on a narrow terminal, so that both sizes can be read.
    const std::size_t fits = static_cast<std::size_t>(COLS) * static_cast<std::size_t>(LINES);
    for (std::size_t i = 0; i < notice.size() && i < fits; ++i)
      drawCell(static_cast<int>(i) / COLS, static_cast<int>(i) % COLS,
               Cell{static_cast<std::uint8_t>(notice[i]), 0x0F});
    showCursor(false);
  }

  void draw() {
    if (tooSmall()) {
      drawNotice();
    } else {
      for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
          drawCell(r, c, last[static_cast<std::size_t>(r) * kColumns + static_cast<std::size_t>(c)]);
      showCursor(lastCursor.visible);
      if (lastCursor.visible) move(lastCursor.row - 1, lastCursor.column - 1);
    }
    wnoutrefresh(stdscr);
    doupdate();
  }

  void resized() {
    erase();
    clearok(curscr, TRUE);
    if (presented || tooSmall()) {
      draw();
    } else {
      wnoutrefresh(stdscr);
      doupdate();
    }
  }

  // One key from the terminal within `waitMs` (0: only what is pending).
  // False when nothing was read.
  bool readInput(int waitMs) {
    if (gone) return false;
    wtimeout(stdscr, waitMs);
    wint_t ch = 0;
    const int rc = wget_wch(stdscr, &ch);
    if (rc == ERR) {
      gone = hungUp();
      return false;
    }
    if (rc == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        resized();
      } else if (auto key = keyOfFunctionKey(functionKeyOf(static_cast<int>(ch)))) {
        queue.push_back(*key);
      }
      return true;
    }
    TypedKey typed = keyOfCharacter(static_cast<char32_t>(ch));
    if (typed.key) queue.push_back(*typed.key);
    if (typed.refused) ::beep();
    return true;
  }

  // A terminal closed without a SIGHUP reaching us (its reads give end of
  // file at once, again and again) ends the run as SIGHUP would, instead of
  // spinning on it.
  static bool hungUp() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return ::poll(&in, 1, 0) > 0 && (in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }

  void noticeSignal() {
    const bool ending = takeEndSignal() || gone;
    if (ending && (queue.empty() || queue.front() != keys::F10)) queue.push_front(keys::F10);
  }
};

TerminalPlatform::TerminalPlatform() : impl_(std::make_unique<Impl>()) { installOutOfMemoryEnding(); }

TerminalPlatform::~TerminalPlatform() { TerminalPlatform::stopScreen(); }

bool TerminalPlatform::startScreen() {
  if (impl_->screen) return true;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return false;
  if (::tcgetattr(STDIN_FILENO, &impl_->savedModes) != 0) return false;
  std::setlocale(LC_CTYPE, "");
  impl_->unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  impl_->failure = terminalTypeTrouble(std::getenv("TERM"));
  if (!impl_->failure.empty()) return false;
  // Our handlers first: ncurses then keeps its hands off SIGINT and SIGTERM.
  installSignalHandlers(impl_->savedModes, "");
  impl_->screen = newterm(nullptr, stdout, stdin);
  if (impl_->screen == nullptr) {
    screenStopped();
    return false;
  }
  installSignalHandlers(impl_->savedModes, capability("sgr0") + capability("cnorm") + capability("rmcup"));
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  keypad(stdscr, TRUE);
  noecho();
  cbreak();
  nonl();
  impl_->showCursor(false);
  impl_->setUpColours();
  if (impl_->tooSmall()) {
    // The standard window-size request: a terminal that honours it grows
    // (and reports the new size); the others ignore it.
    writeAll(STDOUT_FILENO, "\x1b[8;25;80t");
    impl_->drawNotice();
    wnoutrefresh(stdscr);
    doupdate();
  }
  return true;
}

std::string TerminalPlatform::screenFailure() { return impl_->failure; }

void TerminalPlatform::stopScreen() {
  if (!impl_->screen) return;
  // Otherwise endwin blanks the bottom row in the terminal's own colours,
  // and the last frame left behind would not be the one the program drew.
  if (impl_->colours > 0) assume_default_colors(-1, -1);
  endwin();
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &impl_->savedModes);
  screenStopped();
  delscreen(impl_->screen);
  impl_->screen = nullptr;
}

void TerminalPlatform::present(const CellGrid& cells, CursorState cursor) {
  if (!impl_->screen) return;
  impl_->last = cells;
  impl_->lastCursor = cursor;
  impl_->presented = true;
  impl_->draw();
}

void TerminalPlatform::beep() {
  if (impl_->screen) ::beep();
}

std::optional<Key> TerminalPlatform::readKey(int timeoutMs) {
  const std::int64_t deadline = monotonicMs() + (timeoutMs < 0 ? 0 : timeoutMs);
  // Even a zero timeout looks once at what has been typed.
  for (bool first = true;; first = false) {
    impl_->noticeSignal();
    if (!impl_->queue.empty()) {
      Key key = impl_->queue.front();
      impl_->queue.pop_front();
      return key;
    }
    if (!impl_->screen) return std::nullopt;
    std::int64_t left = timeoutMs < 0 ? kSliceMs : deadline - monotonicMs();
    if (left <= 0) {
      if (!first) return std::nullopt;
      left = 0;
    }
    impl_->readInput(static_cast<int>(left < kSliceMs ? left : kSliceMs));
  }
}

bool TerminalPlatform::endRequested() {
  if (impl_->screen)
    while (impl_->readInput(0)) {
    }
  impl_->noticeSignal();
  for (const Key& key : impl_->queue)
    if (key == keys::F10) return true;
  return false;
}

LocalDate TerminalPlatform::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t TerminalPlatform::monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// F10 or an ending signal while lp is fed or awaited gives up on lp (it is
// left to finish on its own) and the job goes to kuplo.prt like a refused one.
// A raw queue, and a spooler that cannot be asked, get the job's own bytes;
// any other queue has a driver, which would print those bytes as nothing or
// as garbage, and gets the job drawn as PDF pages.
bool TerminalPlatform::print(const PrinterJob& job, int pageLength) {
  const auto stop = [this] { return endRequested(); };
  const SpoolerQueue queue =
      askSpooler([&stop](const std::vector<std::string>& argv) { return runForOutput(argv, kSpoolerAnswerMs, stop); },
                 [](const char* name) -> std::optional<std::string> {
                   const char* value = std::getenv(name);
                   return value ? std::optional<std::string>(value) : std::nullopt;
                 });
  if (!queue.rendered) return runWithInput({"lp", "-s", "-o", "raw"}, job.printerBytes(), stop);
  const std::string pdf = renderPdfPages(job, pageLength, queue.paper);
  return !pdf.empty() && runWithInput({"lp", "-s", "-o", "document-format=application/pdf"}, pdf, stop);
}

// A message may quote a file's bytes (a box name, the log's name): its
// control characters are shown, never obeyed.
void TerminalPlatform::writeStdout(std::string_view cp437) { impl_->toStdout(cp437ToVisibleUtf8(cp437)); }

void TerminalPlatform::writeStderr(std::string_view cp437) { writeAll(STDERR_FILENO, cp437ToVisibleUtf8(cp437)); }

void TerminalPlatform::writeStdoutBytes(std::string_view bytes) { impl_->toStdout(bytes); }

// As coreutils' close_stdout: a full disk may show only at the close. A
// standard output closed from the start is no error while nothing went to it.
std::string TerminalPlatform::closeStdout() {
  int error = impl_->stdoutError;
  if (error == 0 && ::close(STDOUT_FILENO) != 0 && (errno != EBADF || impl_->wroteStdout)) error = errno;
  return error != 0 ? systemWords(error) : "";
}

bool TerminalPlatform::stdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

bool TerminalPlatform::localeIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace kuplo
