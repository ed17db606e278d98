// Threads of the program's own take none of the terminal's signals, which must
// reach the thread that draws the screen. The faults stay open to them: a
// fault blocked on a thread would kill the process without the crash handler
// that restores the terminal. Their stacks are small (their work keeps its
// data on the heap), so that many fit in an address space that is limited.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace kuplo {

class QuietThread {
 public:
  static constexpr std::size_t kStackBytes = std::size_t{1} << 20;

  QuietThread();
  QuietThread(QuietThread&&) noexcept;
  QuietThread& operator=(QuietThread&&) noexcept;
  ~QuietThread();  // joins

  bool joinable() const { return running_ != nullptr; }
  void join();

 private:
  friend QuietThread startQuietThread(std::function<void()> body);
  struct Running;  // the system's thread and the body it runs
  std::unique_ptr<Running> running_;
};

// Starts `body` on a thread of that mask; the caller's own mask is kept, also
// when the start throws (std::system_error when no thread can be had).
QuietThread startQuietThread(std::function<void()> body);

}  // namespace kuplo
