// Runs one piece of work per block on a few threads.
//
// Standard C++ threads over a shared block counter: each worker takes the
// next untaken blocks (a few at a time, BlockCounter) until none is left, so
// a slow block never holds up a fixed share of the others. The threads are
// kept from call to call in a pool (WorkerPool): starting fifteen threads
// costs about as much as coding a thousand 8x8 blocks, which is a call of
// its own for many users. A call made while the pool serves another (two
// host threads at once, a batch inside a batch) starts threads of its own,
// as every call once did. The calling thread is worker 0 and the only one
// that asks the host whether the user has interrupted; the other workers
// read the stop flag only. Where a block's results go is fixed by its index,
// never by the worker or the moment it was coded, which is what makes the
// outputs of a batch the same for every thread count.
#ifndef COMMON_BATCH_RUN_BLOCKS_H
#define COMMON_BATCH_RUN_BLOCKS_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include "../Interruption.h"
#include "BlockFailure.h"

// The blocks not yet taken, 0 .. nBlocks-1 in increasing order, handed out a
// few at a time: every take moves the counter's cache line to the taking
// core, and with 15 workers on 8x8 blocks taking them one by one cost more
// than the blocks (4096 blocks without an atom took 1.0 ms on 15 workers,
// 2.5 ms on one). A take is at most 1/64 of a worker's share and at most 16
// blocks, so the last takes still even out the workers.
class BlockCounter {
 public:
  BlockCounter(std::size_t nBlocks, std::size_t nWorkers)
      : nBlocks_(nBlocks),
        perTake_(std::min<std::size_t>(16, std::max<std::size_t>(
                                               1, nBlocks / (64 * std::max<std::size_t>(1, nWorkers))))) {}
  // Blocks iFirst .. iEnd-1, or false when none is left.
  bool Take(std::size_t& iFirst, std::size_t& iEnd) {
    iFirst = next_.fetch_add(perTake_, std::memory_order_relaxed);
    if (iFirst >= nBlocks_) return false;
    iEnd = std::min(nBlocks_, iFirst + perTake_);
    return true;
  }

 private:
  std::atomic<std::size_t> next_{0};
  std::size_t nBlocks_, perTake_;
};

// Returns once nRunning, guarded by mutex and signalled by done, is 0,
// calling askHost (without the lock) every interval meanwhile.
template <class AskHost>
void WaitForNoneRunning(std::mutex& mutex, std::condition_variable& done, const std::size_t& nRunning,
                        std::chrono::milliseconds interval, const AskHost& askHost) {
  std::unique_lock<std::mutex> lock(mutex);
  while (!done.wait_for(lock, interval, [&nRunning] { return nRunning == 0; })) {
    lock.unlock();
    askHost();
    lock.lock();
  }
}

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
    WaitForNoneRunning(mutex_, done_, nRunning_, interval, askHost);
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

// Threads that wait between calls for work: Start hands them a job, each of
// the first nHelpers runs it once with its helper number 1 .. nHelpers, and
// WaitAsking returns when all have. One job at a time: the caller holds
// Busy() from Start to the end of WaitAsking.
class WorkerPool {
 public:
  using Job = void (*)(void* context, std::size_t iHelper);

  // The pool of this process, made on first use. A forked child has none
  // of its parent's threads and gets a pool of its own.
  static WorkerPool& Shared() {
    static Holder holder;
    const std::lock_guard<std::mutex> lock(holder.mutex);
    if (holder.pool == nullptr || holder.owner != getpid()) {
      holder.pool = new WorkerPool;  // a parent's pool is left alone: its threads are not here
      holder.owner = getpid();
    }
    return *holder.pool;
  }

  std::mutex& Busy() { return busy_; }

  // Starts job on up to nHelpers threads, starting threads the pool lacks;
  // returns how many run it (fewer when a thread cannot be started).
  std::size_t Start(std::size_t nHelpers, Job job, void* context) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      try {
        threads_.reserve(nHelpers);
        while (threads_.size() < nHelpers)
          threads_.emplace_back(&WorkerPool::Serve, this, threads_.size() + 1, generation_);
      } catch (const std::system_error&) {
      } catch (const std::bad_alloc&) {
      }
      nHelpers = std::min(nHelpers, threads_.size());
      job_ = job;
      context_ = context;
      nWanted_ = nRunning_ = nHelpers;
      ++generation_;
    }
    wake_.notify_all();
    return nHelpers;
  }

  // Returns when every helper of the job has finished, calling askHost
  // every interval meanwhile.
  template <class AskHost>
  void WaitAsking(std::chrono::milliseconds interval, const AskHost& askHost) {
    WaitForNoneRunning(mutex_, done_, nRunning_, interval, askHost);
  }

 private:
  // Ends the pool's threads when the library holding it is unloaded (a
  // plug-in cleared from the host) or the process ends.
  struct Holder {
    std::mutex mutex;
    WorkerPool* pool = nullptr;
    pid_t owner = 0;
    ~Holder() {
      if (pool != nullptr && owner == getpid()) delete pool;
    }
  };

  WorkerPool() = default;
  ~WorkerPool() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Helper iHelper's life: a job of a generation after the one it was
  // started in, when it is among the job's helpers.
  void Serve(std::size_t iHelper, std::uint64_t seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      if (iHelper > nWanted_) continue;
      const Job job = job_;
      void* context = context_;
      lock.unlock();
      job(context, iHelper);
      lock.lock();
      if (--nRunning_ == 0) done_.notify_all();
    }
  }

  std::mutex busy_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  std::uint64_t generation_ = 0;
  std::size_t nWanted_ = 0, nRunning_ = 0;
  Job job_ = nullptr;
  void* context_ = nullptr;
  bool stopping_ = false;
};

// One worker's loop: blocks until none is left or a stop is wanted. An
// interruption ends the loop quietly (the stop was asked for elsewhere, or
// by the host, which the calling thread reports); any other exception is the
// block's failure, recorded before the other workers are asked to stop.
template <class BlockBody>
void WorkThroughBlocks(BlockCounter& counter, FailureLog& failures, StopSource& stop,
                       StopPoll poll, std::size_t iWorker, const BlockBody& body) noexcept {
  std::size_t iBlock = 0, iEnd = 0;
  try {
    while (counter.Take(iBlock, iEnd))
      for (; iBlock < iEnd; ++iBlock) {
        poll();
        body(iWorker, iBlock, poll);
      }
  } catch (const PursuitInterrupted&) {
  } catch (...) {
    failures.Record(iBlock, std::current_exception());
    stop.Request();
  }
}

// The workers 1 .. nWorkers-1 of a call on threads of their own, started
// for the call: worker(iWorker) is each one's loop; returns when all have
// finished, asking the host meanwhile. A thread that cannot be started
// leaves its share to the others.
template <class Worker>
void RunOnOwnThreads(std::size_t nWorkers, StopSource& stop, const Worker& worker) {
  RunningThreads running;
  std::vector<std::thread> threads;
  try {
    threads.reserve(nWorkers > 0 ? nWorkers - 1 : 0);
    for (std::size_t iWorker = 1; iWorker < nWorkers; ++iWorker) {
      running.Started();
      try {
        threads.emplace_back([&, iWorker] {
          worker(iWorker);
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
  worker(0);
  // The other workers may still be in their last blocks, long ones perhaps:
  // Ctrl-C is still heard meanwhile.
  running.WaitAsking(kHostPollInterval, [&] { stop.RequestedOnHostThread(); });
  for (std::thread& thread : threads) thread.join();
}

// The same on the pool's threads, when the pool is free; false, having run
// nothing, when it serves another call.
template <class Worker>
bool RunOnPool(std::size_t nWorkers, StopSource& stop, const Worker& worker) {
  WorkerPool& pool = WorkerPool::Shared();
  std::unique_lock<std::mutex> busy(pool.Busy(), std::try_to_lock);
  if (!busy.owns_lock()) return false;
  pool.Start(nWorkers - 1, [](void* context, std::size_t iHelper) {
    (*static_cast<const Worker*>(context))(iHelper);
  }, const_cast<Worker*>(&worker));
  worker(0);
  pool.WaitAsking(kHostPollInterval, [&] { stop.RequestedOnHostThread(); });
  return true;
}

// Calls body(iWorker, iBlock, poll) once for every block 0 .. nBlocks-1, on
// nWorkers workers (iWorker 0 .. nWorkers-1; worker 0 is the calling thread,
// so 1 worker uses no other thread). poll is the block's StopPoll, for the
// loops inside the body. Returns when every block is done; otherwise, after
// every worker has stopped, throws BlockFailed for the lowest failed block,
// or PursuitInterrupted when a stop was requested. A thread that cannot be
// started leaves its share to the others.
template <class BlockBody>
void RunBlocks(std::size_t nBlocks, std::size_t nWorkers, StopSource& stop,
               const BlockBody& body) {
  BlockCounter counter(nBlocks, nWorkers);
  FailureLog failures;
  const auto worker = [&](std::size_t iWorker) {
    WorkThroughBlocks(counter, failures, stop, StopPoll{&stop, iWorker == 0}, iWorker, body);
  };
  if (nWorkers <= 1)
    worker(0);
  else if (!RunOnPool(nWorkers, stop, worker))
    RunOnOwnThreads(nWorkers, stop, worker);
  failures.RaiseRecorded();
  if (stop.Requested()) throw PursuitInterrupted();
}

#endif
