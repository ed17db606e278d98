// Reading the usage log: every call found, recognised by its number, priced
// and added to the totals; "/O" trims the log to its calls; then the
// billing-period forecast, which the run sequence puts in the history file.
//
// The reader's fast paths. Each has a plain version that defines it, a test
// that holds the two equal, and a benchmark figure that pays for it; one that
// stops paying goes back to its plain version. A KUPLO_PLAIN build has only
// the plain versions, and scripts/test.sh runs the unit tests in one. The
// figures: `kuplo_bench --log-phase-runs`, the million-call log read in one
// go, median wall clock on 15 processors; 65 ms with every fast path.
//  - Sixteen-byte searches (byte_search.h): plain::findByte, plain::findLastByte
//    and the byte loops without SSE2; ByteSearch.*; 220 ms without them.
//  - The number index (number_index.*): plain::boxListing;
//    NumberIndex.SameBoxAsThePlainListSearch; 818 ms searching the lists.
//  - Pricing with SSE2 (QuickTariffs, pricing.h): priceCall;
//    QuickTariffs.SamePriceAsPriceCall; 72 ms without.
//  - A call's date against today's in one compare (callStart, call_totals.h):
//    plain::callStart; CallStart.SameAsThePlainReading. With the pricing
//    inline, 1081 instructions a call on one processor before, 986 after
//    (callgrind), 66 ms beside 70 ms measured in turn.
//  - The read-ahead thread (platform/read_ahead.*): the read done in start();
//    ReadAhead.* and LogScanner.SameCallsAsLineByLine; 71 ms without.
//  - The ranged reading (parallel_log.*, log_ranges.*, platform/ordered_jobs.*):
//    the reading in one go; RangedReading.*, RangedBatch.* and OrderedJobs.*;
//    in ranges 40 ms on 2 threads, 7 to 12 ms on 15. Read a bounded few
//    ranges ahead of the one settled, 103 ms and 18 ms beside 106 and 18 ms
//    for every range read at once, measured in turn on a loaded machine.
//    Ranges taken from a counter, 4 MiB of totals or 1 MiB of rows, each
//    byte read once, each thread's buffers and tariff rows its own: 32 ms
//    beside 48 ms for 256 KiB ranges on 15 threads of a loaded machine
//    (`kuplo_bench --targets` and bench/FIGURES.md: the program's figures).
// Measured and dropped: counting a call only once the next one was found, and
// a branch-free answer from the index's first two slots: each was within 2 %
// of its plain version.
#pragma once

#include <cstdint>

#include "calllog/trimmed_log.h"

namespace kuplo {

struct State;

// Under "/O", what the run hands on to replaceLog (calllog/trimmed_log.h).
ReadLog readUsageLog(State& st);
// The tariff, holiday and box files, then the log: the reading every run starts with.
ReadLog readDataAndLog(State& st);

// The forecast of the current billing period from the month totals, in
// thousandths of a mark (the first month counts 31 days, the period 61).
std::int64_t billingPeriodForecast(const State& st);

}  // namespace kuplo
