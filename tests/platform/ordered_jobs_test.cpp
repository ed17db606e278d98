// Ordered jobs run every job once, on quiet threads or on the caller while
// it waits, never more than the window ahead of the jobs collected, and
// leave the caller's own signal mask as it was.
#include "platform/ordered_jobs.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <new>
#include <thread>
#include <vector>

namespace kuplo {
namespace {

// A job runs on a worker, a thread of its own with every signal blocked but
// the faults, or on the caller while it waits, and says which truly.
TEST(OrderedJobs, EveryJobOnceOnAQuietThreadOrOnTheCaller) {
  constexpr int kJobs = 40;
  std::vector<int> runs(kJobs, 0);
  // Not vector<bool>: jobs on other threads set neighbouring elements at once.
  std::vector<char> onCaller(kJobs, 0), whereSaid(kJobs, 0), quiet(kJobs, 0), ownWorker(kJobs, 0);
  // What a worker keeps is its own only while no two jobs run on it at once.
  std::array<std::atomic<int>, 3> onWorker{};
  std::atomic<int> workerRuns{0};
  const std::thread::id caller = std::this_thread::get_id();
  {
    OrderedJobs jobs(3, kJobs, 5, [&](int k, int worker) {
      const auto i = static_cast<std::size_t>(k);
      const bool said = worker == OrderedJobs::kCaller;
      const bool valid = said || (worker >= 0 && worker < 3);
      ownWorker[i] = said || (valid && onWorker[static_cast<std::size_t>(worker)].fetch_add(1) == 0);
      std::this_thread::sleep_for(std::chrono::microseconds(100));  // long enough for another job to meet it
      if (!said && valid) onWorker[static_cast<std::size_t>(worker)].fetch_sub(1);
      sigset_t mask;
      pthread_sigmask(SIG_BLOCK, nullptr, &mask);
      ++runs[i];
      onCaller[i] = std::this_thread::get_id() == caller;
      if (!onCaller[i]) ++workerRuns;
      whereSaid[i] = valid && said == static_cast<bool>(onCaller[i]);
      // A blocked fault would kill the process past the handler that restores the terminal.
      quiet[i] = sigismember(&mask, SIGINT) && sigismember(&mask, SIGTERM) && !sigismember(&mask, SIGSEGV) &&
                 !sigismember(&mask, SIGBUS);
    });
#if !KUPLO_PLAIN
    // On a busy machine the workers may not be scheduled before the caller
    // has run every job itself: the workers start the window's first jobs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (workerRuns == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
    for (int k = 0; k < kJobs; ++k) {
      while (!jobs.collect(10)) {
      }
      EXPECT_EQ(runs[static_cast<std::size_t>(k)], 1) << k;
    }
    EXPECT_EQ(jobs.collected(), kJobs);
  }
  int onThreads = 0;
  for (int k = 0; k < kJobs; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_EQ(runs[i], 1) << k;
    EXPECT_TRUE(whereSaid[i]) << k;
    EXPECT_TRUE(ownWorker[i]) << k;
    EXPECT_TRUE(onCaller[i] || quiet[i]) << k;
    onThreads += onCaller[i] ? 0 : 1;
  }
#if !KUPLO_PLAIN
  EXPECT_GT(onThreads, 0) << "every job ran on the caller";
#else
  EXPECT_EQ(onThreads, 0);
#endif
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  EXPECT_FALSE(sigismember(&mask, SIGINT)) << "the caller's own signals were left blocked";
}

// A caller that collects slowly holds the jobs back: none starts a window
// or more ahead of the first one not collected.
TEST(OrderedJobs, NoJobStartsAWindowAheadOfTheCollected) {
  constexpr int kJobs = 60, kWindow = 4;
  std::vector<int> aheadAtStart(kJobs, -1);
  {
    OrderedJobs* pool = nullptr;
    std::atomic<bool> ready{false};
    OrderedJobs jobs(8, kJobs, kWindow, [&](int k, int) {
      while (!ready) std::this_thread::yield();
      aheadAtStart[static_cast<std::size_t>(k)] = k - pool->collected();
    });
    pool = &jobs;
    ready = true;
    for (int k = 0; k < kJobs; ++k) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));  // the threads run ahead meanwhile
      while (!jobs.collect(10)) {
      }
    }
  }
  for (int k = 0; k < kJobs; ++k) {
    EXPECT_GE(aheadAtStart[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_LT(aheadAtStart[static_cast<std::size_t>(k)], kWindow) << k;
  }
}

// The caller takes only the window's first jobs, those the threads have not
// reached: while it runs one nothing is collected, and a thread that needs
// the window's far end would wait.
TEST(OrderedJobs, TheCallerRunsOnlyJobsTheThreadsHaveNotReached) {
  struct Case {
    int threads, window;
  } cases[] = {{2, 6}, {4, 3}};
  for (const Case c : cases) {
    constexpr int kJobs = 40;
    std::vector<int> aheadOnCaller(kJobs, -1);
    {
      OrderedJobs* pool = nullptr;
      std::atomic<bool> ready{false};
      OrderedJobs jobs(c.threads, kJobs, c.window, [&](int k, int worker) {
        while (!ready) std::this_thread::yield();
        if (worker == OrderedJobs::kCaller) aheadOnCaller[static_cast<std::size_t>(k)] = k - pool->collected();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      });
      pool = &jobs;
      ready = true;
      for (int k = 0; k < kJobs; ++k)
        while (!jobs.collect(10)) {
        }
    }
#if !KUPLO_PLAIN
    const int reach = std::max(1, c.window - c.threads);
    for (int k = 0; k < kJobs; ++k) EXPECT_LT(aheadOnCaller[static_cast<std::size_t>(k)], reach) << k;
#endif
  }
}

// Without a thread to run them (none could be started), the jobs run on the
// caller as it collects them, in order.
TEST(OrderedJobs, WithoutThreadsTheCallerRunsEachJobAsItCollects) {
  std::vector<int> order;
  OrderedJobs jobs(0, 5, 2, [&](int k, int worker) {
    EXPECT_EQ(worker, OrderedJobs::kCaller);
    order.push_back(k);
  });
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(jobs.collect(0));
    EXPECT_EQ(order.size(), static_cast<std::size_t>(k + 1));
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A job that runs out of memory: the collecting thread gets the failure, to
// end the run as a failure of its own.
TEST(OrderedJobs, AJobsFailureReachesTheCollectingThread) {
  for (int threads : {0, 4}) {
    auto run = [&] {
      OrderedJobs jobs(threads, 6, 6, [&](int k, int) {
        if (k == 2) throw std::bad_alloc();
      });
      for (int k = 0; k < 6; ++k)
        while (!jobs.collect(10)) {
        }
    };
    EXPECT_THROW(run(), std::bad_alloc) << threads;
  }
}

}  // namespace
}  // namespace kuplo
