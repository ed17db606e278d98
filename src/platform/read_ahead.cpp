// The read-ahead thread takes no signal: the terminal's signals must reach
// the thread that draws the screen.
#include "platform/read_ahead.h"

#include <pthread.h>
#include <signal.h>

namespace kuplo {

ReadAhead::ReadAhead(ByteReader& file) : file_(file) {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);  // the new thread starts with this mask
  thread_ = std::thread([this] { work(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ReadAhead::~ReadAhead() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !requested_ && !running_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ReadAhead::start(char* into, std::size_t max) {
  {
    std::lock_guard lock(mutex_);
    into_ = into;
    max_ = max;
    requested_ = true;
  }
  changed_.notify_all();
}

std::size_t ReadAhead::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !requested_ && !running_; });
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
    const std::size_t n = file_.read(into, max);
    lock.lock();
    result_ = n;
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace kuplo
