// The in-memory world of the tests: keys from a queue, a fixed date, a clock
// that moves only when the program waits, printer jobs and output captured,
// and the screen kept at every wait. Files are real, in a directory of the
// test's own.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/directory_platform.h"
#include "platform/reading_knobs.h"

namespace kuplo {

// Thrown when the program waits for a key that the test did not queue.
struct KeysExhausted : std::logic_error {
  KeysExhausted() : std::logic_error("the program waits for a key that the test did not give") {}
};

class MemoryPlatform : public DirectoryPlatform {
 public:
  explicit MemoryPlatform(std::string directory) : DirectoryPlatform(std::move(directory)) {}

  // Test side.
  void pushKey(const Key& key) { keys_.push_back(key); }
  void pushKeys(std::initializer_list<Key> keys) { keys_.insert(keys_.end(), keys); }
  // Each byte of `cp437` becomes one key.
  void type(std::string_view cp437);
  std::size_t keysLeft() const { return keys_.size(); }

  LocalDate date{1994, 1, 14};
  bool isTerminal = true;
  bool printerWorks = true;
  std::vector<std::string> printJobs;   // as a printer that obeys codes gets them
  std::vector<PrinterJob> printedJobs;  // the same, text and codes apart
  std::vector<int> printPageLengths;    // one for each job, as given with it
  std::string out, err;                 // as the program wrote them, CP437
  std::string outBytes;                 // written as bytes
  std::string stdoutFailure;            // what closing standard output reports ("": nothing)
  bool utf8Locale = true;
  int beeps = 0;
  int presents = 0;
  bool screenStarted = false;
  CellGrid lastPresented{};
  CursorState lastCursor{};
  std::int64_t clockMs = 0;
  std::vector<int> timeouts;  // every timed wait, in milliseconds
  int clockTickMs = 0;        // how far the clock moves each time it is read
  // False: a timed pause passes without taking a key, so that the keys meant
  // for the menus are not spent on messages.
  bool pausesTakeKeys = true;
  // More than this many timed waits with no key left end the input, as a wait
  // for a key with none left does (0: no limit); for a user who gives up.
  int idleWaitLimit = 0;

  // Every wait for a key (timeoutMs < 0) or timed pause, with the screen as
  // it was presented then.
  struct Wait {
    int timeoutMs;
    CellGrid shown;
    bool forKey() const { return timeoutMs < 0; }
  };
  std::vector<Wait> waits;
  std::vector<CellGrid> screensAtKeys() const;    // of the waits for a key
  std::vector<CellGrid> screensAtPauses() const;  // of the timed pauses

  // Platform.
  bool startScreen() override;
  void stopScreen() override { screenStarted = false; }
  void present(const CellGrid& cells, CursorState cursor) override;
  void beep() override { ++beeps; }
  std::optional<Key> readKey(int timeoutMs) override;
  bool endRequested() override;
  LocalDate today() override { return date; }
  std::int64_t monotonicMs() override { return clockMs += clockTickMs; }
  bool print(const PrinterJob& job, int pageLength) override;
  void writeStdout(std::string_view cp437) override { out += cp437; }
  void writeStderr(std::string_view cp437) override { err += cp437; }
  void writeStdoutBytes(std::string_view bytes) override { outBytes += bytes; }
  std::string closeStdout() override { return stdoutFailure; }
  bool localeIsUtf8() override { return utf8Locale; }

 private:
  std::deque<Key> keys_;
  int idleWaits_ = 0;
};

namespace test {

// The log read in ranges on `threads` threads, every range of `rangeSize`
// bytes at the most, however few bytes the log has.
inline ReadingKnobs rangedReading(int threads, std::int64_t rangeSize = std::int64_t{1} << 20,
                                  std::int64_t bytesPerThread = 1) {
  return {threads, bytesPerThread, rangeSize, rangeSize};
}

}  // namespace test
}  // namespace kuplo
