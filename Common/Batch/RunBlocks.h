// Runs one piece of work per block on a few threads.
//
// Standard C++ threads over a shared block counter: each worker takes the
// next untaken block until none is left, so a slow block never holds up a
// fixed share of the others. The calling thread is worker 0 and the only
// one that asks the host whether the user has interrupted; the other workers
// read the stop flag only. Where a block's results go is fixed by its index,
// never by the worker or the moment it was coded, which is what makes the
// outputs of a batch the same for every thread count.
#ifndef COMMON_BATCH_RUN_BLOCKS_H
#define COMMON_BATCH_RUN_BLOCKS_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "../Interruption.h"
#include "BlockFailure.h"

// The blocks not yet taken, 0 .. nBlocks-1 in increasing order.
class BlockCounter {
 public:
  explicit BlockCounter(std::size_t nBlocks) : nBlocks_(nBlocks) {}
  bool Take(std::size_t& iBlock) {
    iBlock = next_.fetch_add(1, std::memory_order_relaxed);
    return iBlock < nBlocks_;
  }

 private:
  std::atomic<std::size_t> next_{0};
  std::size_t nBlocks_;
};

// The started threads that are still working, for the calling thread to wait
// on while it keeps asking the host about interrupts.
class RunningThreads {
 public:
  void Started() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++nRunning_;
  }
  void Finished() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      --nRunning_;
    }
    done_.notify_one();
  }
  // Returns when every started thread has finished, calling askHost every
  // interval meanwhile.
  template <class AskHost>
  void WaitAsking(std::chrono::milliseconds interval, const AskHost& askHost) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_.wait_for(lock, interval, [this] { return nRunning_ == 0; })) {
      lock.unlock();
      askHost();
      lock.lock();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  std::size_t nRunning_ = 0;
};

// How often the calling thread, done with its own blocks, asks the host
// while the others finish theirs: well inside the time a user waits after
// Ctrl-C, and rare enough to cost nothing.
inline constexpr std::chrono::milliseconds kHostPollInterval{20};

// One worker's loop: blocks until none is left or a stop is wanted. An
// interruption ends the loop quietly (the stop was asked for elsewhere, or
// by the host, which the calling thread reports); any other exception is the
// block's failure, recorded before the other workers are asked to stop.
template <class BlockBody>
void WorkThroughBlocks(BlockCounter& counter, FailureLog& failures, StopSource& stop,
                       StopPoll poll, std::size_t iWorker, const BlockBody& body) noexcept {
  std::size_t iBlock = 0;
  try {
    while (counter.Take(iBlock)) {
      poll();
      body(iWorker, iBlock, poll);
    }
  } catch (const PursuitInterrupted&) {
  } catch (...) {
    failures.Record(iBlock, std::current_exception());
    stop.Request();
  }
}

// Calls body(iWorker, iBlock, poll) once for every block 0 .. nBlocks-1, on
// nWorkers workers (iWorker 0 .. nWorkers-1; worker 0 is the calling thread,
// so 1 worker starts no thread). poll is the block's StopPoll, for the loops
// inside the body. Returns when every block is done; otherwise, after every
// worker has stopped, throws BlockFailed for the lowest failed block, or
// PursuitInterrupted when a stop was requested. A thread that cannot be
// started leaves its share to the others.
template <class BlockBody>
void RunBlocks(std::size_t nBlocks, std::size_t nWorkers, StopSource& stop,
               const BlockBody& body) {
  BlockCounter counter(nBlocks);
  FailureLog failures;
  RunningThreads running;
  std::vector<std::thread> threads;
  try {
    threads.reserve(nWorkers > 0 ? nWorkers - 1 : 0);
    for (std::size_t iWorker = 1; iWorker < nWorkers; ++iWorker) {
      running.Started();
      try {
        threads.emplace_back([&, iWorker] {
          WorkThroughBlocks(counter, failures, stop, StopPoll{&stop, false}, iWorker, body);
          running.Finished();
        });
      } catch (...) {
        running.Finished();
        throw;
      }
    }
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  WorkThroughBlocks(counter, failures, stop, StopPoll{&stop, true}, 0, body);
  // The other workers may still be in their last blocks, long ones perhaps:
  // Ctrl-C is still heard meanwhile.
  running.WaitAsking(kHostPollInterval, [&] { stop.RequestedOnHostThread(); });
  for (std::thread& thread : threads) thread.join();
  failures.RaiseRecorded();
  if (stop.Requested()) throw PursuitInterrupted();
}

#endif
