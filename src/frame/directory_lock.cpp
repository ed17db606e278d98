// The directory's lock and the refusal when another run holds it.
#include "frame/directory_lock.h"

#include <algorithm>

#include "platform/translation.h"

namespace kuplo {
namespace {

// Takes the directory lock in the constructor and gives it back in the destructor, so the lock
// lasts as long as the object. The caller asks goOn() afterwards: it is false when another run
// holds the lock or when an exclusive lock fails. With `wanted` false the directory is not asked
// at all and goOn() stays true.
std::string heldByAnother(const LockOutcome& outcome) {
  return "kuplo: " + fill(L_("toinen KUPLO on jo käynnissä hakemistossa %s, mitään ei muutettu"), {outcome.directory}) +
         "\n";
}

// Two runs that both go on without the lock would write over each other's files.
std::string notLocked(const LockOutcome& outcome, DirectoryLock::Kind kind) {
  if (kind == DirectoryLock::Kind::Shared)
    return "kuplo: " +
           fill(L_("hakemistoa %s ei voitu lukita (%s), jatketaan ilman lukkoa"), {outcome.directory, outcome.reason}) +
           "\n";
  return "kuplo: " +
         fill(L_("hakemistoa %s ei voitu lukita (%s), mitään ei muutettu; jos toista KUPLOa ei ole käynnissä, "
                 "kuplo --no-lock käynnistyy ilman lukkoa"),
              {outcome.directory, outcome.reason}) +
         "\n";
}

}  // namespace

DirectoryLock::DirectoryLock(Files& directory, Process& output, Kind kind, const std::vector<std::string>& files,
                             bool wanted)
    : directory_(directory) {
  if (!wanted) return;
  const LockOutcome outcome = directory.lockDirectory(kind == Kind::Exclusive, files);
  taken_ = outcome.taken();
  if (outcome.kind == LockOutcome::Kind::HeldByAnother) {
    output.writeStderr(heldByAnother(outcome));
    goOn_ = false;
  } else if (outcome.kind == LockOutcome::Kind::Failed) {
    output.writeStderr(notLocked(outcome, kind));
    goOn_ = kind == Kind::Shared;
  }
}

DirectoryLock::~DirectoryLock() {
  // A run that was refused the lock, or never asked for it, has nothing to give back.
  if (taken_) directory_.unlockDirectory();
}

bool lockingWanted(const std::vector<std::string>& args) {
  // The whole argument must match as written, so "--NO-LOCK" leaves locking on.
  return std::find(args.begin(), args.end(), "--no-lock") == args.end();
}

}  // namespace kuplo
