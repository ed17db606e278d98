// The directory's advisory lock, held for a run's whole length: a run that
// writes holds it alone, runs that only read share it. The directories that
// links among the data files lead into are locked with it, so that two runs
// sharing a file through links are two runs in one directory.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kuplo {

class DirectoryLock {
 public:
  enum class Kind { Exclusive, Shared };
  // `files`: the names in the directory that the run may replace. Unless
  // `wanted` is false (--no-lock), nothing is locked then. When another run
  // holds a lock, or a lock cannot be taken, one line on standard error says
  // so; a run that only reads goes on without the lock.
  DirectoryLock(Files& directory, Process& output, Kind kind, const std::vector<std::string>& files, bool wanted);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  bool goOn() const { return goOn_; }

 private:
  Files& directory_;
  bool taken_ = false;
  bool goOn_ = true;
};

// False when the arguments hold --no-lock.
bool lockingWanted(const std::vector<std::string>& args);

}  // namespace kuplo
