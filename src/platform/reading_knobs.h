// How the log is read, as the run decides it once at its start: how many
// threads may work at once, and how the log is cut among them.
#pragma once

#include <cstdint>

namespace kuplo {

struct ReadingKnobs {
  // How many threads may work at once: one reads the log in one go.
  int processors = 1;
  // The least bytes worth a thread of its own: a smaller job is done on one.
  std::int64_t bytesPerThread = std::int64_t{1} << 21;
  // The most bytes a thread reads in one go: what it keeps of them until
  // they are settled (an export's rows) is bounded by this. A range that
  // keeps only totals may be larger: its hand-offs cost more than its memory.
  std::int64_t bytesPerRowsRange = std::int64_t{1} << 20;
  std::int64_t bytesPerTotalsRange = std::int64_t{1} << 22;

  std::int64_t bytesPerRange(bool holdsRows) const { return holdsRows ? bytesPerRowsRange : bytesPerTotalsRange; }
};

// This process's: the processors it may run on (one in a build without
// threads), and KUPLO_BYTES_PER_THREAD from the environment when it is set
// (the tests' small ranges).
ReadingKnobs readingKnobsOfProcess();

}  // namespace kuplo
