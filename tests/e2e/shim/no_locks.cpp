// Preloaded into the program by tests of a file system that cannot lock
// (an NFS mount without a lock service): every flock(2) fails with ENOLCK.
#include <errno.h>

extern "C" int flock(int, int) {
  errno = ENOLCK;
  return -1;
}
