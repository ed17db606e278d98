// The last resort for memory that runs out where nothing catches it: a
// thread of its own, say. The process ends with the run's line and status 1.
#include "platform/terminal_signals.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>

namespace kuplo {
namespace {

TEST(OutOfMemoryEnding, AnUncaughtFailureToAllocateEndsWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        installOutOfMemoryEnding();
        std::thread([] { throw std::bad_alloc(); }).join();
      },
      testing::ExitedWithCode(1), "^kuplo: muisti loppui, ajo keskeytettiin\n$");
  // Any other exception that nothing catches is still a crash.
  EXPECT_DEATH(
      {
        installOutOfMemoryEnding();
        std::thread([] { throw 7; }).join();
      },
      "");
}

}  // namespace
}  // namespace kuplo
