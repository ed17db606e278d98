// Reading ahead gives the file's bytes in order, reads on a thread that takes
// no terminal signal, and can be dropped with a read under way.
#include "platform/read_ahead.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace kuplo {
namespace {

// Gives a text in pieces, noting where and how it was asked.
class SlowText final : public ByteReader {
 public:
  explicit SlowText(std::string text, int delayMs = 0) : text_(std::move(text)), delayMs_(delayMs) {}
  std::size_t read(char* into, std::size_t max) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    signalsBlocked = sigismember(&mask, SIGINT) && sigismember(&mask, SIGTERM) && sigismember(&mask, SIGWINCH);
    readOnAnotherThread = std::this_thread::get_id() != caller;
    const std::size_t n = std::min({max, text_.size() - at_, std::size_t{7}});
    text_.copy(into, n, at_);
    at_ += n;
    return n;
  }
  bool ok() const override { return true; }
  std::thread::id caller = std::this_thread::get_id();
  bool signalsBlocked = false, readOnAnotherThread = false;

 private:
  std::string text_;
  std::size_t at_ = 0;
  int delayMs_;
};

class NoMemory final : public ByteReader {
 public:
  std::size_t read(char*, std::size_t) override { throw std::bad_alloc(); }
  bool ok() const override { return true; }
};

// What a read threw on the reading thread is thrown to the reader, on its own.
TEST(ReadAhead, AReadsFailureReachesTheReader) {
  for (const bool threaded : {true, false}) {
    NoMemory file;
    ReadAhead ahead(file, threaded);
    std::vector<char> block(16);
    EXPECT_THROW(
        {
          ahead.start(block.data(), block.size());
          ahead.wait();
        },
        std::bad_alloc)
        << threaded;
  }
}

TEST(ReadAhead, GivesTheBytesInOrderFromAThreadWithoutSignals) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += std::to_string(i) + ",";
  SlowText file(text);
  ReadAhead ahead(file);
  EXPECT_EQ(ahead.wait(), 0u);  // nothing started
  std::vector<char> block(16);
  std::string got;
  for (;;) {
    ahead.start(block.data(), block.size());
    const std::size_t n = ahead.wait();
    if (n == 0) break;
    got.append(block.data(), n);
  }
  EXPECT_EQ(got, text);
#if KUPLO_PLAIN
  EXPECT_FALSE(file.readOnAnotherThread);  // a build without threads reads in the caller's
#else
  EXPECT_TRUE(file.readOnAnotherThread);
  EXPECT_TRUE(file.signalsBlocked);
#endif
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  EXPECT_FALSE(sigismember(&mask, SIGINT)) << "the caller's own signals were left blocked";
}

TEST(ReadAhead, WithOneProcessorReadsInTheCallersThread) {
  cpu_set_t before, one;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &before)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  SlowText file("0123456789abcdef");
  std::string got;
  {
    ReadAhead ahead(file);
    std::vector<char> block(5);
    for (std::size_t n = 1; n != 0;) {
      ahead.start(block.data(), block.size());
      n = ahead.wait();
      got.append(block.data(), n);
    }
  }
  sched_setaffinity(0, sizeof before, &before);
  EXPECT_EQ(got, "0123456789abcdef");
  EXPECT_FALSE(file.readOnAnotherThread);
}

TEST(ReadAhead, DroppedWithAReadUnderWayWaitsForIt) {
  SlowText file("some bytes", 30);
  auto block = std::make_unique<std::vector<char>>(16, '\0');
  {
    ReadAhead ahead(file);
    ahead.start(block->data(), block->size());
  }  // the read ends before the reader goes, so the block may go now
  EXPECT_EQ(std::string(block->data(), 7), "some by");
}

}  // namespace
}  // namespace kuplo
