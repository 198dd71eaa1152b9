// Stopping a long computation on request (Ctrl-C in the host, a failed
// worker in a batch).
//
// Every long loop of the drivers (each atom step, each projection step, each
// block of a batch) calls its StopPoll once per iteration. The poll is one
// relaxed atomic load, plus a question to the host on the host's own thread;
// when a stop is wanted it throws PursuitInterrupted, which unwinds every
// owner on the way out. The gateway catches it after all work has stopped
// and ends the call the way the host ends an interrupted built-in.
#ifndef COMMON_INTERRUPTION_H
#define COMMON_INTERRUPTION_H

#include <atomic>
#include <exception>

// Thrown by a StopPoll whose source wants the work to stop.
class PursuitInterrupted : public std::exception {
 public:
  const char* what() const noexcept override { return "interrupted"; }
};

// The stop request shared by the thread that serves the host and every worker
// of one call. hostPending, when given, asks the host whether the user has
// interrupted; it is called on the host's thread only.
class StopSource {
 public:
  using HostQuery = bool (*)();

  explicit StopSource(HostQuery hostPending = nullptr) : hostPending_(hostPending) {}
  StopSource(const StopSource&) = delete;
  StopSource& operator=(const StopSource&) = delete;

  void Request() { requested_.store(true, std::memory_order_relaxed); }
  bool Requested() const { return requested_.load(std::memory_order_relaxed); }

  // On the host's thread: a pending host interrupt becomes a request too.
  bool RequestedOnHostThread() {
    if (!Requested() && hostPending_ != nullptr && hostPending_()) Request();
    return Requested();
  }

 private:
  std::atomic<bool> requested_{false};
  HostQuery hostPending_;
};

// What a loop is handed: a source (none: the loop never stops early) and
// whether the loop runs on the host's thread, where the host may be asked.
struct StopPoll {
  StopSource* source = nullptr;
  bool onHostThread = false;

  // Throws PursuitInterrupted when a stop is wanted.
  void operator()() const {
    if (source == nullptr) return;
    if (onHostThread ? source->RequestedOnHostThread() : source->Requested())
      throw PursuitInterrupted();
  }
};

#endif
