// Worker threads run every job once, off the caller's thread and with every
// signal blocked, and leave the caller's own signal mask as it was.
#include "platform/worker_threads.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace kuplo {
namespace {

TEST(WorkerThreads, EveryJobOnceOnAThreadWithoutSignals) {
  constexpr int kJobs = 7;
  std::vector<int> runs(kJobs, 0);
  // Not vector<bool>: jobs on other threads set neighbouring elements at once.
  std::vector<char> elsewhere(kJobs, 0), blocked(kJobs, 0), faultsOpen(kJobs, 0);
  const std::thread::id caller = std::this_thread::get_id();
  {
    WorkerThreads workers(kJobs, [&](int k) {
      sigset_t mask;
      pthread_sigmask(SIG_BLOCK, nullptr, &mask);
      ++runs[static_cast<std::size_t>(k)];
      elsewhere[static_cast<std::size_t>(k)] = std::this_thread::get_id() != caller;
      blocked[static_cast<std::size_t>(k)] = sigismember(&mask, SIGINT) && sigismember(&mask, SIGTERM);
      // A blocked fault would kill the process past the handler that restores the terminal.
      faultsOpen[static_cast<std::size_t>(k)] = !sigismember(&mask, SIGSEGV) && !sigismember(&mask, SIGBUS);
    });
    while (!workers.waitAll(10)) {
    }
    EXPECT_TRUE(workers.waitAll(0));
  }
  for (int k = 0; k < kJobs; ++k) {
    EXPECT_EQ(runs[static_cast<std::size_t>(k)], 1) << k;
#if !KUPLO_PLAIN
    EXPECT_TRUE(elsewhere[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(blocked[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(faultsOpen[static_cast<std::size_t>(k)]) << k;
#endif
  }
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  EXPECT_FALSE(sigismember(&mask, SIGINT)) << "the caller's own signals were left blocked";
}

// A job that runs out of memory: the others end as they would, and the
// starting thread gets the failure, to end the run as a failure of its own.
TEST(WorkerThreads, AJobsFailureReachesTheStartingThread) {
  constexpr int kJobs = 5;
  std::vector<char> ran(kJobs, 0);
  auto run = [&] {
    WorkerThreads workers(kJobs, [&](int k) {
      if (k == 2) throw std::bad_alloc();
      ran[static_cast<std::size_t>(k)] = 1;
    });
    while (!workers.waitAll(10)) {
    }
  };
  EXPECT_THROW(run(), std::bad_alloc);
#if !KUPLO_PLAIN
  EXPECT_EQ(ran, (std::vector<char>{1, 1, 0, 1, 1}));
#endif
}

}  // namespace
}  // namespace kuplo
