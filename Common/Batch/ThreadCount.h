// How many workers a batch call runs on.
#ifndef COMMON_BATCH_THREAD_COUNT_H
#define COMMON_BATCH_THREAD_COUNT_H

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <thread>

// The cores this process may run on: its affinity mask (what taskset and
// container limits leave it), else what the machine reports, and at least 1.
inline std::size_t UsableCores() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
    const int nCores = CPU_COUNT(&mask);
    if (nCores > 0) return static_cast<std::size_t>(nCores);
  }
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

// Workers beyond this many per usable core only take turns on the cores (the
// work is computation, never waiting), each at the cost of its start, its
// stack and its workspace.
inline constexpr std::size_t kWorkersPerCore = 2;

// Workers for nBlocks blocks when nThreads are asked for:
//   max(1, min(nThreads, nBlocks, kWorkersPerCore * nCores))
// no more than there are blocks (a worker without a block would only cost
// its start) nor than the cores can run, so that nThreads = 1e9 costs what
// the cap costs. The results do not depend on the count.
inline std::size_t WorkerCount(std::size_t nThreads, std::size_t nBlocks,
                               std::size_t nCores = UsableCores()) {
  const std::size_t cap = kWorkersPerCore * std::max<std::size_t>(nCores, 1);
  return std::max<std::size_t>(std::min({nThreads, nBlocks, cap}), 1);
}

#endif
