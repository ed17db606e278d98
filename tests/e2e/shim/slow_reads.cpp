// Preloaded into the program by tests that must act while the log is being
// read: every large read waits a little first, so that the reading lasts
// long enough for a key or a signal to arrive during it however fast the
// program becomes. Small reads (the terminal's keys) are left alone.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

ReadFunction realRead() {
  static const ReadFunction real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  return real;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  if (count >= 65536) {
    const timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
  return realRead()(fd, buffer, count);
}
