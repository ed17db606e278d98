// The directory's lock and the refusal when another run holds it.
#include "frame/directory_lock.h"

#include "platform/cp437_literal.h"

namespace kuplo {

DirectoryLock::DirectoryLock(Platform& platform, Kind kind)
    : platform_(platform), taken_(platform.lockDirectory(kind == Kind::Exclusive)) {
  if (!taken_)
    platform_.writeStderr("kuplo: toinen KUPLO on jo käynnissä hakemistossa "_cp437 + platform_.currentDirectory() +
                          ", mitään ei muutettu\n"_cp437);
}

DirectoryLock::~DirectoryLock() {
  if (taken_) platform_.unlockDirectory();
}

}  // namespace kuplo
