// The first item of many that fails a test, the items shared out over a
// batch's workers: the checks of a batch's inputs read all of its blocks
// before any is coded. Measured on 65,536 8x8 blocks (32 MiB): the finite
// check takes 2.7 ms on the calling thread alone and 0.9 ms on 15 workers,
// beside some 40 ms of coding on 15 workers.
#ifndef COMMON_BATCH_FIRST_FAILING_H
#define COMMON_BATCH_FIRST_FAILING_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "../Interruption.h"
#include "RunBlocks.h"
#include "ThreadCount.h"

// The lowest i in 0 .. nItems-1 with fails(i), or nItems when none fails.
// The items go in ranges of itemsPerRange (>= 1) to up to nWorkers workers
// (no more than WorkerCount starts); fails runs on any of them, so it must
// not touch the host. Each range stops at its first failure, and the answer
// is the same for every worker count.
template <class Fails>
std::size_t FirstFailing(std::size_t nItems, std::size_t itemsPerRange, std::size_t nWorkers,
                         const Fails& fails) {
  const std::size_t nRanges = (nItems + itemsPerRange - 1) / itemsPerRange;
  std::vector<std::size_t> firstInRange(nRanges, nItems);
  StopSource never;
  RunBlocks(nRanges, WorkerCount(nWorkers, nRanges), never,
            [&](std::size_t, std::size_t iRange, const StopPoll&) {
              const std::size_t end = std::min(nItems, (iRange + 1) * itemsPerRange);
              for (std::size_t i = iRange * itemsPerRange; i < end; ++i)
                if (fails(i)) {
                  firstInRange[iRange] = i;
                  return;
                }
            });
  for (std::size_t first : firstInRange)
    if (first < nItems) return first;
  return nItems;
}

#endif
