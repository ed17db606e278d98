// The reading's knobs from the processors and the environment.
#include "platform/reading_knobs.h"

#include <sched.h>

#include <cstdlib>

namespace kuplo {
namespace {

// Takes the processor count from the CPU affinity mask, or one where that call fails, and lets an
// environment variable replace one default.
int processorCount() {
#if KUPLO_PLAIN
  return 1;
#else
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
#endif
}

}  // namespace

ReadingKnobs readingKnobsOfProcess() {
  ReadingKnobs knobs;
  knobs.processors = processorCount();
  if (const char* text = std::getenv("KUPLO_BYTES_PER_THREAD")) {
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    // The whole value must be a positive decimal: "64k" stops at the k and an empty value has no
    // digits, so both leave the default.
    if (end != text && *end == '\0' && n > 0) knobs.bytesPerThread = n;
  }
  return knobs;
}

}  // namespace kuplo
