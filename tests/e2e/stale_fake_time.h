// libfaketime names its shared memory and semaphore after the process id and
// refuses to start when they exist already: a run killed by a test leaves
// them behind, and a later process that gets the same id would fail.
#pragma once

#include <sys/types.h>

namespace kuplo::e2e {

// Removes what libfaketime keeps for the process `pid`. Only unlink(2), so a
// child may call it between fork and exec with its own id.
void forgetFakeTimeOf(pid_t pid);

}  // namespace kuplo::e2e
