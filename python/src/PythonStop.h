// Ctrl-C while a pursuit runs with the GIL released.
//
// Python's SIGINT handler only notes the signal; the KeyboardInterrupt is
// raised when the interpreter checks for signals, which a thread that has
// released the GIL must ask for. The pursuits poll their stop source once
// per step, on the calling thread too; there the source asks Python, at most
// every kSignalCheckPeriod, so that a fast pursuit does not pay for taking
// the GIL at every atom. A pending KeyboardInterrupt is left set in the
// calling thread's state, and the guard (PythonGuard.h) raises it once the
// pursuit has unwound.
//
// Signals reach the main thread only. Code that runs pursuits on other
// threads (the tasks of pursuit2d.dask on Dask's thread pool) binds a
// ThreadStop to the thread while a task runs and requests it when the
// caller is interrupted; the calling thread's polls see it at once.
#ifndef PYTHON_SRC_PYTHON_STOP_H
#define PYTHON_SRC_PYTHON_STOP_H

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "Interruption.h"

inline constexpr std::chrono::milliseconds kSignalCheckPeriod{20};

// A stop requested from Python for the pursuits of the threads it is bound to.
class ThreadStop {
 public:
  void Request() { requested_.store(true, std::memory_order_relaxed); }
  bool Requested() const { return requested_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

// The stop bound to this thread, if any (set and reset with the GIL held).
inline thread_local std::shared_ptr<ThreadStop> tBoundStop;

// On the calling thread, without the GIL: whether the thread's bound stop is
// requested, or a signal handler has raised an exception (KeyboardInterrupt,
// for Ctrl-C).
inline bool PythonInterruptPending() {
  if (tBoundStop != nullptr && tBoundStop->Requested()) return true;
  thread_local std::chrono::steady_clock::time_point lastCheck{};
  const auto now = std::chrono::steady_clock::now();
  if (now - lastCheck < kSignalCheckPeriod) return false;
  lastCheck = now;
  const PyGILState_STATE state = PyGILState_Ensure();
  const bool raised = PyErr_CheckSignals() != 0;
  PyGILState_Release(state);
  return raised;
}

inline StopSource PythonStopSource() { return StopSource(&PythonInterruptPending); }

#endif
