// The directory's advisory lock, held for a run's whole length: a run that
// writes holds it alone, runs that only read share it.
#pragma once

#include "platform/platform.h"

namespace kuplo {

class DirectoryLock {
 public:
  enum class Kind { Exclusive, Shared };
  // When another run holds the lock, one line on standard error says so.
  DirectoryLock(Platform& platform, Kind kind);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  bool taken() const { return taken_; }

 private:
  Platform& platform_;
  bool taken_;
};

}  // namespace kuplo
