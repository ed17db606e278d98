// Reads a file ahead on a thread of its own: while the caller works on one
// block, the next is read into the memory it lent, so the copy out of the
// system's file cache costs the caller no time. With one processor to run on
// there is no such thread, and start() reads at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>

#include "platform/platform.h"
#include "platform/thread_signals.h"

namespace kuplo {

class ReadAhead {
 public:
  // `threaded` false: no thread, start() reads at once (as in a build without threads).
  explicit ReadAhead(ByteReader& file, bool threaded = true);
  ~ReadAhead();  // waits for a read under way
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Starts reading up to `max` bytes into `into`, which stays the reader's until wait().
  void start(char* into, std::size_t max);
  // The bytes the started read gave, as ByteReader::read; 0 when none was
  // started. Throws what the read threw.
  std::size_t wait();

 private:
  void work();

  ByteReader& file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  char* into_ = nullptr;
  std::size_t max_ = 0;
  std::size_t result_ = 0;
  bool requested_ = false, running_ = false, stopping_ = false;
  std::exception_ptr failure_;
  QuietThread thread_;
};

}  // namespace kuplo
