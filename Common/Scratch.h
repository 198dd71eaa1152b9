// Owned scratch arrays.
//
// Scratch memory is allocated with array new and owned by a unique_ptr, so it
// is released on every way out of a routine: a normal return, and the host
// error, which ends a call as a C++ exception. A failed allocation throws
// std::bad_alloc; the gateways turn it into a host error.
#ifndef COMMON_SCRATCH_H
#define COMMON_SCRATCH_H

#include <cstddef>
#include <memory>

template <typename T>
using Scratch = std::unique_ptr<T[]>;

// n uninitialised doubles (at least one, so that the pointer is never null).
inline Scratch<double> NewScratch(std::size_t n) {
  return Scratch<double>(new double[n > 0 ? n : 1]);
}

#endif
