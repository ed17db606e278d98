// Worker threads start with every signal blocked: the terminal's signals must
// reach the thread that draws the screen.
#include "platform/worker_threads.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>

namespace kuplo {

WorkerThreads::WorkerThreads(int count, const std::function<void(int)>& job) {
#if KUPLO_PLAIN
  for (int i = 0; i < count; ++i) job(i);  // no thread of its own: one job after the other
  return;
#endif
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);  // a new thread starts with this mask
  running_ = count;
  for (int i = 0; i < count; ++i) {
    threads_.emplace_back([this, job, i] {
      job(i);
      std::lock_guard lock(mutex_);
      --running_;
      ended_.notify_all();
    });
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

WorkerThreads::~WorkerThreads() {
  for (std::thread& t : threads_) t.join();
}

bool WorkerThreads::waitAll(int timeoutMs) {
  std::unique_lock lock(mutex_);
  return ended_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return running_ == 0; });
}

}  // namespace kuplo
