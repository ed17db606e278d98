// Jobs run on threads of their own, collected in order: job k is taken by
// the next free thread only while it is fewer than `window` jobs ahead of the
// first job not yet collected, so that what the jobs hold stays bounded. The
// threads take no signal (the starting thread keeps the screen and the
// keyboard). A build with KUPLO_PLAIN has no such threads, and a job whose
// thread could not be started runs on the caller, when it is collected.
//
// The hand-offs are few: a thread takes its next job from a counter, and the
// one that ends the job the caller waits for wakes the caller, no one else;
// a thread held back by the window waits for its own job's turn, and the
// caller's collecting wakes only the thread whose job it lets start. The caller
// runs jobs too while the one it waits for is under way, so that a thread
// the machine has put aside holds the caller up the less; only the window's
// first jobs, which the threads have not reached.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/thread_signals.h"

namespace kuplo {

class OrderedJobs {
 public:
  // The worker a job runs on when it runs on the thread that collects it.
  static constexpr int kCaller = -1;
  // job(k, worker) for k = 0 .. count - 1, on up to `threads` threads:
  // `worker` is the thread's own number, 0 .. threads - 1, or kCaller. No
  // two jobs run on one worker at once, so what a worker keeps is its own.
  using Job = std::function<void(int k, int worker)>;
  OrderedJobs(int threads, int count, int window, Job job);
  ~OrderedJobs();  // no job starts any more; waits for those under way
  OrderedJobs(const OrderedJobs&) = delete;
  OrderedJobs& operator=(const OrderedJobs&) = delete;

  // Collects the next job in order: true once it has ended, after running
  // the jobs not yet taken while it is under way, and then waiting at most
  // `timeoutMs` for it. Throws what a job threw (the first one).
  bool collect(int timeoutMs);
  // The jobs collected so far; a job may ask too.
  int collected() const { return collected_.load(); }

 private:
  void work(int worker);
  // False when the pool stops before job k may start.
  bool waitForWindow(int k);
  // Job k may start: the window has reached it, or the pool stops.
  void open(int k);
  // No job starts any more; every thread held back by the window is woken.
  void stop();
  void ended(int k);
  // The next job for the caller to run while it waits for job k, or -1.
  int takeForCaller(int k);

  const int count_, window_;
  const Job job_;
  std::atomic<int> next_{0};       // the next job to be taken
  std::atomic<int> collected_{0};  // the next job to collect is job collected_
  std::atomic<bool> stopping_{false}, failed_{false};
  std::atomic<int> waitingFor_{-1};  // the job the caller sleeps on, or -1
  std::unique_ptr<std::atomic<char>[]> ended_;
  std::unique_ptr<std::atomic<int>[]> open_;  // set once job k may start, for the one thread that waits for it
  std::mutex mutex_;                          // the caller's sleep and the failure
  std::condition_variable callerWakes_;
  std::exception_ptr failure_;
  std::vector<QuietThread> threads_;
};

}  // namespace kuplo
