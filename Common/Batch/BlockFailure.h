// A block that could not be coded, and the record of such failures kept
// while the workers of a batch run.
//
// A worker that fails does not end the call from its own thread: it records
// what went wrong and asks the others to stop; the calling thread raises the
// failure once every worker has stopped, so nothing is left running and the
// host is only ever touched from its own thread.
#ifndef COMMON_BATCH_BLOCK_FAILURE_H
#define COMMON_BATCH_BLOCK_FAILURE_H

#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>

// What the calling thread throws after the workers stopped: block iBlock
// (0-based) failed with cause, the exception its worker caught.
class BlockFailed : public std::exception {
 public:
  BlockFailed(std::size_t iBlock, std::exception_ptr cause) : iBlock_(iBlock), cause_(cause) {}
  std::size_t Block() const { return iBlock_; }
  // Throws the exception the worker caught.
  [[noreturn]] void RethrowCause() const { std::rethrow_exception(cause_); }
  const char* what() const noexcept override { return "a block failed"; }

 private:
  std::size_t iBlock_;
  std::exception_ptr cause_;
};

// The failures of one batch call, from any worker. The lowest failed block
// is kept, so that a call which fails at the same blocks reports the same one
// whichever worker got there first.
class FailureLog {
 public:
  void Record(std::size_t iBlock, std::exception_ptr cause) noexcept {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (iBlock >= iBlock_) return;
    iBlock_ = iBlock;
    cause_ = cause;
  }

  // On the calling thread, after the workers stopped: throws BlockFailed
  // when a block failed.
  void RaiseRecorded() const {
    if (cause_) throw BlockFailed(iBlock_, cause_);
  }

 private:
  std::mutex mutex_;
  std::size_t iBlock_ = std::numeric_limits<std::size_t>::max();
  std::exception_ptr cause_;
};

#endif
