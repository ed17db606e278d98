// The in-memory platform of the tests.
#include "support/memory_platform.h"

namespace kuplo {

// Stands in for keyboard, screen and printer, so that a test can queue input first and look at the
// results afterwards. present() keeps the latest grid, readKey() stores it with each wait, and the
// two screensAt methods sort those waits by kind.
void MemoryPlatform::type(std::string_view cp437) {
  for (char c : cp437) keys_.push_back(Key(1, c));
}

bool MemoryPlatform::startScreen() {
  screenStarted = isTerminal;
  return isTerminal;
}

void MemoryPlatform::present(const CellGrid& cells, CursorState cursor) {
  ++presents;
  lastPresented = cells;
  lastCursor = cursor;
}

std::optional<Key> MemoryPlatform::readKey(int timeoutMs) {
  waits.push_back({timeoutMs, lastPresented});
  const bool pause = timeoutMs >= 0;
  // The count is never reset: with a limit of 2, the third pause without keys throws. The wait is
  // already recorded by then, so the last screen can still be examined.
  if (pause && keys_.empty() && idleWaitLimit > 0 && ++idleWaits_ > idleWaitLimit) throw KeysExhausted();
  // A wait for a key takes one even when pausesTakeKeys is false.
  if (!keys_.empty() && (pausesTakeKeys || !pause)) {
    Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  if (timeoutMs < 0) throw KeysExhausted();
  timeouts.push_back(timeoutMs);
  clockMs += timeoutMs;
  return std::nullopt;
}

std::vector<CellGrid> MemoryPlatform::screensAtKeys() const {
  std::vector<CellGrid> screens;
  for (const Wait& w : waits)
    if (w.forKey()) screens.push_back(w.shown);
  return screens;
}

std::vector<CellGrid> MemoryPlatform::screensAtPauses() const {
  std::vector<CellGrid> screens;
  for (const Wait& w : waits)
    if (!w.forKey()) screens.push_back(w.shown);
  return screens;
}

bool MemoryPlatform::endRequested() {
  // Only a key the program would read next counts as typed during the work.
  return !keys_.empty() && keys_.front() == keys::F10;
}

bool MemoryPlatform::print(const PrinterJob& job, int pageLength) {
  if (!printerWorks) return false;
  printJobs.push_back(job.printerBytes());
  printedJobs.push_back(job);
  printPageLengths.push_back(pageLength);
  return true;
}

}  // namespace kuplo
