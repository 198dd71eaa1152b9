// Runs a piece of work over ranges of columns on a few threads.
//
// The columns 0 .. nColumns-1 are cut into nThreads contiguous ranges of
// nearly equal length; the calling thread takes the first. Which thread
// does a column never changes what is written there: the work of a column
// depends on that column alone, so the results are the same for every
// thread count. With a stop source, each thread does its range a slice of
// kColumnsPerPoll columns at a time and polls between slices (the calling
// thread asks the host), so that a stop is heard within one slice per
// thread however large the work.
#ifndef COMMON_ASSEMBLY_SPLIT_COLUMNS_H
#define COMMON_ASSEMBLY_SPLIT_COLUMNS_H

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

#include "../Interruption.h"

inline constexpr std::size_t kColumnsPerPoll = 64;

// Calls work(iThread, first, end) for ranges [first, end) that cover every
// column once; work must not throw. Threads that cannot be started leave
// their range to the calling thread, so every column is done once whatever
// the system allows. stop (optional): polled between slices; once it wants
// a stop the threads leave their columns undone and, after all of them
// ended, PursuitInterrupted is thrown on the calling thread.
template <class Work>
void SplitColumns(std::size_t nColumns, std::size_t nThreads, const Work& work,
                  StopSource* stop = nullptr) {
  nThreads = std::max<std::size_t>(std::min(nThreads, nColumns), 1);
  auto first = [&](std::size_t iThread) { return nColumns * iThread / nThreads; };
  auto range = [&](std::size_t iThread, std::size_t begin, std::size_t end, bool onHostThread) {
    if (stop == nullptr) return work(iThread, begin, end);
    for (std::size_t slice = begin; slice < end; slice += kColumnsPerPoll) {
      if (onHostThread ? stop->RequestedOnHostThread() : stop->Requested()) return;
      work(iThread, slice, std::min(end, slice + kColumnsPerPoll));
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(nThreads - 1);
  std::size_t iStarted = 1;
  try {
    for (; iStarted < nThreads; ++iStarted)
      threads.emplace_back(range, iStarted, first(iStarted), first(iStarted + 1), false);
  } catch (...) {
    // fewer threads than asked: the rest runs here
  }
  range(0, first(0), first(1), true);
  for (std::size_t iThread = iStarted; iThread < nThreads; ++iThread)
    range(0, first(iThread), first(iThread + 1), true);
  for (std::thread& thread : threads) thread.join();
  if (stop != nullptr && stop->Requested()) throw PursuitInterrupted();
}

#endif
