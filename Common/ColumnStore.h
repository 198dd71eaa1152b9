// A matrix of a fixed number of rows whose columns are added one at a time:
// storage that follows the work instead of being sized for the largest
// possible pursuit.
//
// Room grows geometrically, so k columns cost O(k) copies in all, and large
// blocks are grown by realloc, which the C library does by remapping pages
// rather than copying them. The memory comes from an allocator the caller
// chooses: the C heap by default, the host's allocator when the columns are
// to become a host output without a copy (Release). Columns of doubles hold
// the bases; columns of one index each the atoms a pursuit took.
#ifndef COMMON_COLUMN_STORE_H
#define COMMON_COLUMN_STORE_H

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <utility>

#include "Scratch.h"
#include "my_types.h"

// How a ColumnStore gets and returns its memory; reallocate behaves as
// realloc (a null pointer asks for new memory; null back means failure).
struct DoubleAllocator {
  void* (*reallocate)(void* data, std::size_t nBytes);
  void (*release)(void* data);
};

inline DoubleAllocator HeapAllocator() {
  return {[](void* data, std::size_t nBytes) { return std::realloc(data, nBytes); },
          [](void* data) { std::free(data); }};
}

template <class T>
class ColumnStoreOf {
 public:
  explicit ColumnStoreOf(std::size_t nRows = 0, DoubleAllocator allocator = HeapAllocator())
      : nRows_(nRows), allocator_(allocator) {}
  ~ColumnStoreOf() {
    if (data_ != nullptr) allocator_.release(data_);
  }
  ColumnStoreOf(ColumnStoreOf&& other) noexcept
      : nRows_(other.nRows_),
        capacity_(std::exchange(other.capacity_, 0)),
        data_(std::exchange(other.data_, nullptr)),
        allocator_(other.allocator_) {}
  ColumnStoreOf& operator=(ColumnStoreOf&& other) noexcept {
    std::swap(nRows_, other.nRows_);
    std::swap(capacity_, other.capacity_);
    std::swap(data_, other.data_);
    std::swap(allocator_, other.allocator_);
    return *this;
  }
  ColumnStoreOf(const ColumnStoreOf&) = delete;
  ColumnStoreOf& operator=(const ColumnStoreOf&) = delete;

  std::size_t Rows() const { return nRows_; }
  std::size_t Capacity() const { return capacity_; }
  T* Data() const { return data_; }
  T* Column(std::size_t j) const { return data_ + Elements(nRows_, j); }

  // A new row count drops the columns held (their room is kept when it fits).
  void SetRows(std::size_t nRows) {
    if (nRows == nRows_) return;
    const std::size_t nDoubles = Elements(nRows_, capacity_);
    nRows_ = nRows;
    capacity_ = nRows > 0 ? nDoubles / nRows : 0;
  }

  // Room for at least nColumns columns, growing by half again at least and
  // never beyond nLimit columns (nColumns <= nLimit). Throws OutOfMemory and
  // keeps what it held when the memory cannot be had.
  void Reserve(std::size_t nColumns, std::size_t nLimit) {
    if (nColumns <= capacity_) return;
    const std::size_t grown = capacity_ + std::max<std::size_t>(capacity_ / 2, 8);
    Resize(std::min(std::max(nColumns, grown), std::max(nColumns, nLimit)));
  }

  // Gives up the first nColumns columns, their memory trimmed to fit, to the
  // caller, who frees them with the allocator's release (or hands them to the
  // host). The store is empty afterwards.
  T* Release(std::size_t nColumns) {
    if (nColumns < capacity_ && nColumns > 0) Resize(nColumns);
    capacity_ = 0;
    return std::exchange(data_, nullptr);
  }

 private:
  void Resize(std::size_t nColumns) {
    const std::size_t nElements = Elements(nRows_, std::max<std::size_t>(nColumns, 1));
    if (nElements > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw OutOfMemory(nElements);
    void* grown = allocator_.reallocate(data_, nElements * sizeof(T));
    if (grown == nullptr) throw OutOfMemory(nElements);
    data_ = static_cast<T*>(grown);
    capacity_ = nColumns;
  }

  std::size_t nRows_;
  std::size_t capacity_ = 0;
  T* data_ = nullptr;
  DoubleAllocator allocator_;
};

// The elements are counted as doubles where a failure is reported.
static_assert(sizeof(std::size_t) == sizeof(double));
using ColumnStore = ColumnStoreOf<double>;
using IndexStore = ColumnStoreOf<std::size_t>;

// Scratch that keeps its room between uses: asking for no more than it holds
// allocates nothing, so a workspace reused for many pursuits of one shape
// allocates only once.
class ScratchArray {
 public:
  double* Ensure(std::size_t n) {
    if (n > size_ || data_ == nullptr) {
      data_ = NewScratch(n);
      size_ = n;
    }
    return data_.get();
  }
  double* Data() const { return data_.get(); }

 private:
  Scratch<double> data_;
  std::size_t size_ = 0;
};

#endif
