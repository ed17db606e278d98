// A pool of quiet threads with a bounded window of jobs.
#include "platform/ordered_jobs.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "platform/thread_signals.h"

namespace kuplo {

OrderedJobs::OrderedJobs(int threads, int count, int window, Job job)
    : count_(count),
      window_(window < 1 ? 1 : window),
      job_(std::move(job)),
      ended_(std::make_unique<std::atomic<char>[]>(static_cast<std::size_t>(count > 0 ? count : 0))) {
#if !KUPLO_PLAIN
  for (int i = 0; i < threads && i < count_; ++i) {
    try {
      threads_.push_back(startQuietThread([this, i] { work(i); }));
    } catch (const std::system_error&) {  // no more threads to be had (address space, say): the ones started serve
      break;
    }
  }
#else
  (void)threads;
#endif
}

OrderedJobs::~OrderedJobs() {
  stopping_.store(true);
  collected_.fetch_add(1);  // a thread held back by the window looks again, and sees the stop
  collected_.notify_all();
  for (QuietThread& t : threads_) t.join();
}

bool OrderedJobs::waitForWindow(int k) {
  for (;;) {
    const int c = collected_.load();
    if (stopping_.load()) return false;
    if (k < c + window_) return true;
    collected_.wait(c);
  }
}

void OrderedJobs::work(int worker) {
  for (;;) {
    const int k = next_.fetch_add(1);
    if (k >= count_ || !waitForWindow(k)) return;
    try {
      job_(k, worker);
    } catch (...) {  // memory ran out, say: it is the collecting thread's to end the run
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      failed_.store(true);
    }
    ended(k);
  }
}

void OrderedJobs::ended(int k) {
  ended_[static_cast<std::size_t>(k)].store(1);
  // The caller set waitingFor_ before it looked at the flag, under the lock it sleeps with.
  if (waitingFor_.load() != k && !failed_.load()) return;
  { const std::lock_guard lock(mutex_); }
  callerWakes_.notify_one();
}

int OrderedJobs::takeForCaller(int k) {
  int j = next_.load();
  while (j < count_ && j < k + window_)
    if (next_.compare_exchange_weak(j, j + 1)) return j;
  return -1;
}

bool OrderedJobs::collect(int timeoutMs) {
  const int k = collected_.load();
  if (k >= count_) return true;
  auto done = [&] { return ended_[static_cast<std::size_t>(k)].load() != 0 || failed_.load(); };
  // Rather than sleep while job k is under way, the caller runs the next job
  // not yet taken (job k itself where there is no thread to take it).
  while (!done()) {
    const int j = takeForCaller(k);
    if (j < 0) break;
    job_(j, kCaller);
    ended_[static_cast<std::size_t>(j)].store(1);
  }
  if (!done()) {
    std::unique_lock lock(mutex_);
    waitingFor_.store(k);
    callerWakes_.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    waitingFor_.store(-1);
  }
  if (failed_.load()) {
    stopping_.store(true);
    collected_.notify_all();
    std::lock_guard lock(mutex_);
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
    return false;
  }
  if (ended_[static_cast<std::size_t>(k)].load() == 0) return false;
  collected_.store(k + 1);
  collected_.notify_all();  // the window moves on; no system call where no thread waits for it
  return true;
}

}  // namespace kuplo
