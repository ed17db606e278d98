// A pool of quiet threads with a bounded window of jobs.
#include "platform/ordered_jobs.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/thread_signals.h"

namespace kuplo {

OrderedJobs::OrderedJobs(int threads, int count, int window, Job job)
    : count_(count), window_(window < 1 ? 1 : window), job_(std::move(job)), ended_(count > 0 ? count : 0, 0) {
#if !KUPLO_PLAIN
  for (int i = 0; i < threads && i < count_; ++i) {
    try {
      threads_.push_back(startQuietThread([this] { work(); }));
    } catch (const std::system_error&) {  // no more threads to be had (address space, say): the ones started serve
      break;
    }
  }
#else
  (void)threads;
#endif
}

OrderedJobs::~OrderedJobs() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (QuietThread& t : threads_) t.join();
}

void OrderedJobs::work() {
  for (;;) {
    int k = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || next_ >= count_ || mayStart(); });
      if (stopping_ || next_ >= count_) return;
      k = next_++;
    }
    std::exception_ptr failure;
    try {
      job_(k, false);
    } catch (...) {  // memory ran out, say: it is the collecting thread's to end the run
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (failure && !failure_) failure_ = failure;
    ended_[static_cast<std::size_t>(k)] = 1;
    changed_.notify_all();
  }
}

int OrderedJobs::collected() {
  std::lock_guard lock(mutex_);
  return collected_;
}

bool OrderedJobs::collect(int timeoutMs) {
  std::unique_lock lock(mutex_);
  const int k = collected_;
  if (k >= count_) return true;
  if (threads_.empty() && next_ == k) {  // no thread to run it: it runs here
    ++next_;
    lock.unlock();
    job_(k, true);
    lock.lock();
    ended_[static_cast<std::size_t>(k)] = 1;
  }
  const bool ended = changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                       [&] { return ended_[static_cast<std::size_t>(k)] != 0 || failure_ != nullptr; });
  if (failure_) {
    stopping_ = true;
    changed_.notify_all();
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  if (!ended) return false;
  ++collected_;
  changed_.notify_all();  // the window moves on
  return true;
}

}  // namespace kuplo
