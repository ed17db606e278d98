// The directory's lock and the refusal when another run holds it.
#include "frame/directory_lock.h"

#include <algorithm>

#include "platform/cp437_literal.h"

namespace kuplo {
namespace {

std::string heldByAnother(const LockOutcome& outcome) {
  return "kuplo: toinen KUPLO on jo käynnissä hakemistossa "_cp437 + outcome.directory + ", mitään ei muutettu\n"_cp437;
}

// Two runs that both go on without the lock would write over each other's files.
std::string notLocked(const LockOutcome& outcome, DirectoryLock::Kind kind) {
  const std::string head = "kuplo: hakemistoa " + outcome.directory + " ei voitu lukita (" + outcome.reason + ")";
  if (kind == DirectoryLock::Kind::Shared) return head + ", jatketaan ilman lukkoa\n"_cp437;
  return head +
         ", mitään ei muutettu; jos toista KUPLOa ei ole käynnissä, kuplo --no-lock käynnistyy ilman lukkoa\n"_cp437;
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
  if (taken_) directory_.unlockDirectory();
}

bool lockingWanted(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--no-lock") == args.end();
}

}  // namespace kuplo
