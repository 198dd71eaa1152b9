// An input of a host call as the checks see it, whatever the host: its data,
// its shape and whether it is a real, full array of doubles.
#ifndef GATEWAY_ARGUMENT_H
#define GATEWAY_ARGUMENT_H

#include <cstddef>

struct Argument {
  const double* data = nullptr;  // column-major; null for an empty array
  std::size_t rows = 0;
  std::size_t columns = 0;  // every dimension after the first, multiplied
  std::size_t nDims = 2;    // dimensions, trailing ones of 1 not counted beyond 2
  std::size_t pages = 1;    // the dimensions after the second, multiplied
  std::size_t depth = 1;    // the third dimension (a cube's depth), 1 for a matrix
  bool realFullDouble = true;
  std::size_t position = 0;  // 1-based position in the host call; 0: not one of its inputs
  // A logical array's data, one byte per element, 0 or 1 (realFullDouble is
  // then false). mxLogical is bool in one host and unsigned char in the other.
  const unsigned char* logicals = nullptr;
  // A single-precision array read as it is, for the inputs that take one
  // (ArgumentRow::readsSingle); data is then null and realFullDouble true.
  const float* singles = nullptr;

  bool Empty() const { return rows == 0 || columns == 0; }
  bool Scalar() const { return rows == 1 && columns == 1; }
  std::size_t Elements() const { return rows * columns; }
  double* Data() const { return const_cast<double*>(data); }
};

#endif
