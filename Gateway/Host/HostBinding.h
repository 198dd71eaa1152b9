// What differs between the hosts a gateway is built for: the host's own
// error type (a guard must let it pass), whether the user has interrupted,
// how an interrupted call ends, and the host's allocator.
//
// Built for Octave (PURSUIT_HOST_OCTAVE, set by the build), for our own host
// layer (its mex.h defines PURSUIT_OWN_HOST), or else for MATLAB.
#ifndef GATEWAY_HOST_BINDING_H
#define GATEWAY_HOST_BINDING_H

#include <cstddef>
#include <cstdlib>
#include <string>

#include "ColumnStore.h"
#include "mex.h"

#if defined(PURSUIT_HOST_OCTAVE)
#include <octave/quit.h>
#endif

#if defined(PURSUIT_HOST_OCTAVE)
// What Octave's error functions and its interrupt throw.
using HostException = octave::execution_exception;
using HostInterruptException = octave::interrupt_exception;
// Set by Octave's SIGINT handler; read only, so Octave still sees it.
inline bool HostInterruptPending() { return octave_signal_caught != 0; }
#elif defined(PURSUIT_OWN_HOST)
using HostException = HostError;
using HostInterruptException = HostInterrupt;
inline bool HostInterruptPending() { return utIsInterruptPending(); }
#else
extern "C" bool utIsInterruptPending(void);  // MATLAB's libut
// MATLAB's C API ends a call without a C++ exception a guard could catch.
struct HostException {};
struct HostInterruptException {};
inline bool HostInterruptPending() { return utIsInterruptPending(); }
#endif

// The host's description of an allocation it could not make, from the error
// it raised for it; empty for any other error. Octave's allocator behind
// mxMalloc, mxRealloc and mxCreate* raises an error without identifier when
// the system refuses the memory ("<plug-in>: failed to allocate N bytes of
// memory"); the other hosts throw std::bad_alloc or end the call themselves.
inline std::string HostOutOfMemory([[maybe_unused]] const HostException& error) {
#if defined(PURSUIT_HOST_OCTAVE)
  if (error.identifier().empty() && error.message().find("failed to allocate") != std::string::npos)
    return error.message();
#endif
  return {};
}

// Ends the call as the host ends an interrupted built-in: back at its prompt.
[[noreturn]] inline void EndCallInterrupted(const char* plugIn) {
#if defined(PURSUIT_HOST_OCTAVE)
  octave_quit();  // throws while Octave's interrupt is pending
#elif defined(PURSUIT_OWN_HOST)
  EndInterruptedCall();
#endif
  const std::string id = std::string(plugIn) + ":interrupted";
  mexErrMsgIdAndTxt(id.c_str(), "%s", "Interrupted");
  std::abort();  // not reached: the host error does not return
}

// The host's allocator, for memory that is to become a host output.
inline DoubleAllocator HostAllocator() {
  return {[](void* data, std::size_t nBytes) { return mxRealloc(data, nBytes); },
          [](void* data) { mxFree(data); }};
}

#endif
