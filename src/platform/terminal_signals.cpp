// Signal handlers: flags and a raw terminal reset, nothing else (a handler
// may not touch ncurses or any container).
#include "platform/terminal_signals.h"

#include "platform/cp437.h"
#include "platform/out_of_memory.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace kuplo {
namespace {

// Signal handlers can reach only static storage.
volatile sig_atomic_t endSignal = 0;
volatile sig_atomic_t screenUp = 0;
termios crashModes{};
char crashReset[128];
std::size_t crashResetLength = 0;
// Made while memory is there: when it has run out, nothing more can be.
char outOfMemory[256];
std::size_t outOfMemoryLength = 0;

void onEndSignal(int) { endSignal = 1; }

void restoreTerminal() {
  if (!screenUp) return;
  ssize_t ignored = ::write(STDOUT_FILENO, crashReset, crashResetLength);
  (void)ignored;
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &crashModes);
}

void onCrash(int sig) {
  restoreTerminal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

[[noreturn]] void onTerminate() {
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
      restoreTerminal();
      ssize_t ignored = ::write(STDERR_FILENO, outOfMemory, outOfMemoryLength);
      (void)ignored;
      ::_exit(1);
    } catch (...) {
    }
  }
  std::abort();
}

void handle(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  ::sigaction(sig, &sa, nullptr);
}

}  // namespace

void installSignalHandlers(const termios& savedModes, const std::string& resetSequence) {
  crashModes = savedModes;
  crashResetLength = std::min(resetSequence.size(), sizeof crashReset);
  std::memcpy(crashReset, resetSequence.data(), crashResetLength);
  screenUp = 1;
  // No SA_RESTART: a wait in progress wakes up and sees the flag.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) handle(sig, onEndSignal, 0);
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGQUIT}) handle(sig, onCrash, SA_RESETHAND);
}

void screenStopped() { screenUp = 0; }

void installOutOfMemoryEnding() {
  const std::string line = cp437ToUtf8(tr(kOutOfMemoryText));
  outOfMemoryLength = std::min(line.size(), sizeof outOfMemory);
  std::memcpy(outOfMemory, line.data(), outOfMemoryLength);
  std::set_terminate(onTerminate);
}

bool takeEndSignal() {
  if (!endSignal) return false;
  endSignal = 0;
  return true;
}

SigpipeIgnored::SigpipeIgnored() {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGPIPE, &sa, &old_);
}

SigpipeIgnored::~SigpipeIgnored() { ::sigaction(SIGPIPE, &old_, nullptr); }

}  // namespace kuplo
