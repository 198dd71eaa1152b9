// Owned scratch arrays.
//
// Scratch memory is allocated with array new and owned by a unique_ptr, so it
// is released on every way out of a routine: a normal return, an interrupt and
// the host error, which all end a call as C++ exceptions. A failed allocation
// throws OutOfMemory, which names the size asked for; the gateways turn it
// into the host error.
#ifndef COMMON_SCRATCH_H
#define COMMON_SCRATCH_H

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

template <typename T>
using Scratch = std::unique_ptr<T[]>;

// An allocation that could not be had: nDoubles doubles were asked for.
class OutOfMemory : public std::bad_alloc {
 public:
  explicit OutOfMemory(std::size_t nDoubles) : nDoubles_(nDoubles) {}
  std::size_t Doubles() const { return nDoubles_; }
  const char* what() const noexcept override { return "out of memory"; }

 private:
  std::size_t nDoubles_;
};

// n uninitialised doubles (at least one, so that the pointer is never null).
inline Scratch<double> NewScratch(std::size_t n) {
  if (n > std::numeric_limits<std::size_t>::max() / sizeof(double)) throw OutOfMemory(n);
  try {
    return Scratch<double>(new double[n > 0 ? n : 1]);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory(n);
  }
}

#endif
