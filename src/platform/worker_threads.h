// Threads that each run one job to its end while the starting thread goes on
// (it keeps the screen and the keyboard). They take no signal. A build with
// KUPLO_PLAIN has no such threads: the jobs run in turn before the constructor returns.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kuplo {

class WorkerThreads {
 public:
  // Runs job(0) ... job(count - 1), each on a thread of its own.
  WorkerThreads(int count, const std::function<void(int)>& job);
  ~WorkerThreads();  // waits for every job
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // True when every job has ended; waits at most `timeoutMs` for that. Once
  // all have ended, throws what a job threw (the first one).
  bool waitAll(int timeoutMs);

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  int running_ = 0;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace kuplo
