// Reads and writes on a file descriptor with one rule for signals: a call that
// a signal interrupted (EINTR) is always made again.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kuplo {

// Writes until every byte is written or write fails; returns how many bytes
// were written, and errno says why when that is fewer than all.
std::size_t writeAll(int fd, std::string_view bytes);
// read(2) and pread(2): the bytes read, 0 at the end, -1 on an error.
ssize_t readSome(int fd, char* into, std::size_t max);
ssize_t readSomeAt(int fd, char* into, std::size_t max, std::int64_t offset);

}  // namespace kuplo
