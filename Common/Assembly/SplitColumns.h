// Runs a piece of work over ranges of columns on a few threads.
//
// The columns 0 .. nColumns-1 are cut into nThreads contiguous ranges of
// nearly equal length; the calling thread takes the first. Which thread
// does a column never changes what is written there: the work of a column
// depends on that column alone, so the results are the same for every
// thread count.
#ifndef COMMON_ASSEMBLY_SPLIT_COLUMNS_H
#define COMMON_ASSEMBLY_SPLIT_COLUMNS_H

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// Calls work(iThread, first, end) for each range [first, end); work must not
// throw. Threads that cannot be started leave their range to the calling
// thread, so every column is done once whatever the system allows.
template <class Work>
void SplitColumns(std::size_t nColumns, std::size_t nThreads, const Work& work) {
  nThreads = std::max<std::size_t>(std::min(nThreads, nColumns), 1);
  auto first = [&](std::size_t iThread) { return nColumns * iThread / nThreads; };
  std::vector<std::thread> threads;
  threads.reserve(nThreads - 1);
  std::size_t iStarted = 1;
  try {
    for (; iStarted < nThreads; ++iStarted)
      threads.emplace_back(work, iStarted, first(iStarted), first(iStarted + 1));
  } catch (...) {
    // fewer threads than asked: the rest runs here
  }
  work(0, first(0), first(1));
  for (std::size_t iThread = iStarted; iThread < nThreads; ++iThread)
    work(0, first(iThread), first(iThread + 1));
  for (std::thread& thread : threads) thread.join();
}

#endif
