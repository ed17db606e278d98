// The directory's lock and the refusal when another run holds it.
#include "frame/directory_lock.h"

namespace kuplo {

DirectoryLock::DirectoryLock(Platform& platform, Kind kind)
    : platform_(platform), taken_(platform.lockDirectory(kind == Kind::Exclusive)) {
  if (!taken_)
    platform_.writeStderr("kuplo: toinen KUPLO on jo k\x84ynniss\x84 hakemistossa " + platform_.currentDirectory() +
                          ", mit\x84\x84n ei muutettu\n");
}

DirectoryLock::~DirectoryLock() {
  if (taken_) platform_.unlockDirectory();
}

}  // namespace kuplo
