// The signal mask and the stack that threads of the program's own start with.
#include "platform/thread_signals.h"

#include <pthread.h>
#include <signal.h>

#include <initializer_list>
#include <system_error>
#include <utility>

namespace kuplo {

// Lives on the heap, so the body's address, which the thread holds, stays the same while a
// QuietThread is moved; it may be freed only after the join.
struct QuietThread::Running {
  pthread_t thread{};
  std::function<void()> body;
};

namespace {

// The body must catch its own exceptions: nothing here carries one over to join().
void* runBody(void* body) {
  (*static_cast<std::function<void()>*>(body))();
  return nullptr;
}

// Restores the caller's mask however the start ends.
struct MaskKept {
  sigset_t before;
  ~MaskKept() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
};

}  // namespace

QuietThread::QuietThread() = default;
QuietThread::QuietThread(QuietThread&& other) noexcept : running_(std::move(other.running_)) {}
QuietThread::~QuietThread() { join(); }

// The thread held so far is waited for first, since replacing running_ would free a body still in
// use.
QuietThread& QuietThread::operator=(QuietThread&& other) noexcept {
  join();
  running_ = std::move(other.running_);
  return *this;
}

void QuietThread::join() {
  // Empty when default-made, moved from or already joined, so the destructor may follow an
  // explicit join().
  if (!running_) return;
  pthread_join(running_->thread, nullptr);
  running_.reset();
}

QuietThread startQuietThread(std::function<void()> body) {
  auto running = std::make_unique<QuietThread::Running>();
  running->body = std::move(body);
  sigset_t blocked;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, fault);
  MaskKept kept{};
  pthread_sigmask(SIG_SETMASK, &blocked, &kept.before);  // a new thread starts with its starter's mask
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, QuietThread::kStackBytes);
  const int failed = pthread_create(&running->thread, &attributes, runBody, &running->body);
  pthread_attr_destroy(&attributes);
  // pthread_create returns its error number instead of setting errno. No thread uses `running`
  // here, so unwinding may free it.
  if (failed) throw std::system_error(failed, std::generic_category(), "pthread_create");
  QuietThread thread;
  thread.running_ = std::move(running);
  return thread;
}

}  // namespace kuplo
