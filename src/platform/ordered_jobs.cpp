// A pool of quiet threads with a bounded window of jobs.
#include "platform/ordered_jobs.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "platform/thread_signals.h"

namespace kuplo {

OrderedJobs::OrderedJobs(int threads, int count, int window, Job job)
    : count_(count),
      window_(window < 1 ? 1 : window),
      job_(std::move(job)),
      ended_(std::make_unique<std::atomic<char>[]>(static_cast<std::size_t>(count > 0 ? count : 0))),
      open_(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count > 0 ? count : 0))) {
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
  stop();
  for (QuietThread& t : threads_) t.join();
}

// Each job has a thread of its own waiting for it, if any: the window's
// move wakes that one thread, not every thread held back.
bool OrderedJobs::waitForWindow(int k) {
  std::atomic<int>& turn = open_[static_cast<std::size_t>(k)];
  while (!stopping_.load() && k >= collected_.load() + window_) turn.wait(0);
  return !stopping_.load();
}

void OrderedJobs::open(int k) {
  if (k < 0 || k >= count_) return;
  std::atomic<int>& flag = open_[static_cast<std::size_t>(k)];
  flag.store(1);
  flag.notify_one();  // no system call where no thread waits for it
}

// Every thread held back by the window waits for a job taken but not yet collected.
void OrderedJobs::stop() {
  stopping_.store(true);
  const int taken = std::min(next_.load(), count_);
  for (int k = collected_.load(); k < taken; ++k) open(k);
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

// Only from the window's first jobs, those the threads have not reached: while
// the caller runs a job nothing is collected and the window stands still,
// which the threads, when they keep up, would wait for.
int OrderedJobs::takeForCaller(int k) {
  const int reach = std::max(1, window_ - static_cast<int>(threads_.size()));
  int j = next_.load();
  while (j < count_ && j < k + reach)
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
    stop();
    std::lock_guard lock(mutex_);
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
    return false;
  }
  if (ended_[static_cast<std::size_t>(k)].load() == 0) return false;
  collected_.store(k + 1);
  open(k + window_);  // the window moves on by one job
  return true;
}

}  // namespace kuplo
