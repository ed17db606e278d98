// libfaketime's leftovers of a process, removed by name.
#include "e2e/stale_fake_time.h"

#include <unistd.h>

#include <cstddef>

namespace kuplo::e2e {
namespace {

// `prefix` and the decimal `pid` into `out`, without allocating.
void nameWithPid(char* out, std::size_t size, const char* prefix, long pid) {
  std::size_t n = 0;
  for (const char* p = prefix; *p != '\0' && n + 1 < size; ++p) out[n++] = *p;
  char digits[24];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + pid % 10);
    pid /= 10;
  } while (pid > 0 && count < sizeof digits);
  while (count > 0 && n + 1 < size) out[n++] = digits[--count];
  out[n] = '\0';
}

}  // namespace

void forgetFakeTimeOf(pid_t pid) {
  char name[64];
  nameWithPid(name, sizeof name, "/dev/shm/faketime_shm_", pid);
  ::unlink(name);
  nameWithPid(name, sizeof name, "/dev/shm/sem.faketime_sem_", pid);
  ::unlink(name);
}

}  // namespace kuplo::e2e
