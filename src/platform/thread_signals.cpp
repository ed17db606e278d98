// The signal mask that threads of the program's own start with.
#include "platform/thread_signals.h"

#include <pthread.h>

#include <initializer_list>

namespace kuplo {

SignalsBlockedForNewThreads::SignalsBlockedForNewThreads() {
  sigset_t blocked;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, fault);
  pthread_sigmask(SIG_SETMASK, &blocked, &before_);
}

SignalsBlockedForNewThreads::~SignalsBlockedForNewThreads() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace kuplo
