// Shared integer types of the library.
//
// One index type inside the library: counts, indices, sizes and offsets in
// the drivers, the building blocks (Core, Pursuit, Batch, Assembly) and the
// kernels' own entries are std::size_t, so that the product of two counts
// never overflows and they are what the containers and spans count in.
//
// Two narrower forms remain, each at one border:
//   - the hosts' readers (the argument layer) read counts as 32-bit ulng, so
//     that the wrap-around of a negative count read from the host (-1
//     becomes 4294967295) is the same everywhere and their refusals keep
//     their wording; the problem a reader builds holds std::size_t;
//   - the seed's routines (MatrixOperations.h, the pointer-and-size steps
//     of Pursuit/, the seed's Tarvex.h and Quenlo.h entries) count in lng,
//     ulng or int. Each such routine a driver calls has a std::size_t
//     overload that narrows by SeedCount, and MyBLAS.h and MyLapack.h
//     narrow to blas_int: nowhere else is a count narrowed.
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

// A count as the seed's routines take it (see above): the one narrowing of
// the library's counts, used by those routines' std::size_t overloads.
inline lng SeedCount(std::size_t n) { return static_cast<lng>(n); }

#endif
