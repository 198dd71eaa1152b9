// Owned scratch arrays.
//
// Scratch memory comes from the C heap and is owned by a unique_ptr, so it
// is released on every way out of a routine: a normal return, an interrupt and
// the host error, which all end a call as C++ exceptions. A failed allocation
// throws OutOfMemory, which names the size asked for; the gateways turn it
// into the host error.
#ifndef COMMON_SCRATCH_H
#define COMMON_SCRATCH_H

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

struct FreeScratch {
  void operator()(void* data) const { std::free(data); }
};

// The C heap rather than array new: a failed allocation then comes back as
// a null pointer under every allocator, sanitizers' included, and is reported
// with its size instead of ending the process.
template <typename T>
using Scratch = std::unique_ptr<T[], FreeScratch>;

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
  void* data = std::malloc((n > 0 ? n : 1) * sizeof(double));
  if (data == nullptr) throw OutOfMemory(n);
  return Scratch<double>(static_cast<double*>(data));
}

#endif
