// Jobs run on threads of their own, collected in order: job k is handed to
// the next free thread only while it is fewer than `window` jobs ahead of the
// first job not yet collected, so that what the jobs hold stays bounded. The
// threads take no signal (the starting thread keeps the screen and the
// keyboard). A build with KUPLO_PLAIN has no such threads, and a job whose
// thread could not be started runs on the caller, when it is collected.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/thread_signals.h"

namespace kuplo {

class OrderedJobs {
 public:
  // job(k, onCaller) for k = 0 .. count - 1, on up to `threads` threads.
  // `onCaller` is true where the job runs on the thread that collects it.
  using Job = std::function<void(int k, bool onCaller)>;
  OrderedJobs(int threads, int count, int window, Job job);
  ~OrderedJobs();  // no job starts any more; waits for those under way
  OrderedJobs(const OrderedJobs&) = delete;
  OrderedJobs& operator=(const OrderedJobs&) = delete;

  // Collects the next job in order: true once it has ended, after waiting at
  // most `timeoutMs` for that. Throws what a job threw (the first one).
  bool collect(int timeoutMs);
  // The jobs collected so far; a job may ask too.
  int collected();

 private:
  void work();
  bool mayStart() const { return next_ < count_ && next_ < collected_ + window_; }

  const int count_, window_;
  const Job job_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int next_ = 0;       // the next job to start
  int collected_ = 0;  // jobs collected; the next one is job collected_
  bool stopping_ = false;
  std::vector<char> ended_;  // not vector<bool>: threads set neighbouring elements at once
  std::exception_ptr failure_;
  std::vector<QuietThread> threads_;
};

}  // namespace kuplo
