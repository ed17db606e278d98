// The platform's reads and writes on file descriptors.
#include "platform/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

namespace kuplo {

// Wraps the system's read and write calls so that a signal's interruption is retried and never
// reaches the caller. Writing continues after partial writes; a result below the text's size means
// that it stopped early.
std::size_t writeAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  return written;
}

ssize_t readSome(int fd, char* into, std::size_t max) {
  for (;;) {
    const ssize_t n = ::read(fd, into, max);
    // Zero, the end of the file, is returned like any count.
    if (n >= 0 || errno != EINTR) return n;
  }
}

ssize_t readSomeAt(int fd, char* into, std::size_t max, std::int64_t offset) {
  for (;;) {
    // pread leaves the descriptor's own position unchanged.
    const ssize_t n = ::pread(fd, into, max, static_cast<off_t>(offset));
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace kuplo
