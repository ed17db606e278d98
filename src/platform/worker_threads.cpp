// Worker threads that take none of the terminal's signals.
#include "platform/worker_threads.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/thread_signals.h"

namespace kuplo {

WorkerThreads::WorkerThreads(int count, const std::function<void(int)>& job) {
#if KUPLO_PLAIN
  for (int i = 0; i < count; ++i) job(i);  // no thread of its own: one job after the other
#else
  running_ = count;
  for (int i = 0; i < count; ++i) {
    threads_.push_back(startQuietThread([this, job, i] {
      std::exception_ptr failure;
      try {
        job(i);
      } catch (...) {  // memory ran out, say: it is the starting thread's to end the run
        failure = std::current_exception();
      }
      std::lock_guard lock(mutex_);
      if (failure && !failure_) failure_ = failure;
      --running_;
      ended_.notify_all();
    }));
  }
#endif
}

WorkerThreads::~WorkerThreads() {
  for (std::thread& t : threads_) t.join();
}

bool WorkerThreads::waitAll(int timeoutMs) {
  std::unique_lock lock(mutex_);
  const bool ended = ended_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return running_ == 0; });
  if (ended && failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return ended;
}

}  // namespace kuplo
