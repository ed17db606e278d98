// The read-ahead thread, which takes none of the terminal's signals.
#include "platform/read_ahead.h"

#include <sched.h>

#include <system_error>
#include <utility>

#include "platform/thread_signals.h"

namespace kuplo {

namespace {

// With one processor a thread of its own only adds switches: the reads are done in start().
bool oneProcessor() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) <= 1;
}

}  // namespace

ReadAhead::ReadAhead(ByteReader& file, bool threaded) : file_(file) {
#if KUPLO_PLAIN
  threaded = false;
#endif
  if (!threaded || oneProcessor()) return;
  try {
    thread_ = startQuietThread([this] { work(); });
  } catch (const std::system_error&) {  // no thread to be had (the address space, say): the reads are done in start()
  }
}

ReadAhead::~ReadAhead() {
  if (!thread_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !requested_ && !running_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ReadAhead::start(char* into, std::size_t max) {
  if (!thread_.joinable()) {
    result_ = file_.read(into, max);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    into_ = into;
    max_ = max;
    requested_ = true;
  }
  changed_.notify_all();
}

std::size_t ReadAhead::wait() {
  if (!thread_.joinable()) return std::exchange(result_, 0);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !requested_ && !running_; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  const std::size_t n = result_;
  result_ = 0;
  return n;
}

void ReadAhead::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return requested_ || stopping_; });
    if (stopping_) return;
    requested_ = false;
    running_ = true;
    char* into = into_;
    const std::size_t max = max_;
    lock.unlock();
    std::size_t n = 0;
    std::exception_ptr failure;
    try {
      n = file_.read(into, max);
    } catch (...) {  // thrown on in wait(), on the reader's own thread
      failure = std::current_exception();
    }
    lock.lock();
    failure_ = failure;
    result_ = n;
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace kuplo
