// Shared integer types of the library.
//
// Counts and indices are 32 bits wide on every platform, so that the
// wrap-around of a negative count read from the host (-1 becomes 4294967295)
// is the same everywhere. Buffer sizes and offsets are computed in
// std::size_t, so that the product of two counts never overflows.
#ifndef COMMON_MY_TYPES_H
#define COMMON_MY_TYPES_H

#include <cstddef>
#include <cstdint>

using ulng = std::uint32_t;  // unsigned count or index
using lng = std::int32_t;    // signed count or index

// The integer type of the linked BLAS and LAPACK. Debian's reference BLAS and
// OpenBLAS (and so Octave) take 32-bit integers; MATLAB's BLAS takes 64-bit
// ones. Configure with BLAS_INT64 for the latter.
#ifdef BLAS_INT64
using blas_int = std::int64_t;
#else
using blas_int = std::int32_t;
#endif

// Element count of an m-by-n matrix, without overflow.
inline std::size_t Elements(std::size_t m, std::size_t n) { return m * n; }

#endif
