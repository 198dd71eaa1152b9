// Vector kernels for the short vectors of block pursuits, without the BLAS.
//
// A pursuit of an 8x8 block works on vectors of 64 elements and grids of a
// few hundred; a level-1 BLAS call costs more in its entry, argument checks
// and dispatch than in its arithmetic there (profiled on OpenBLAS 0.3.21:
// about a fifth of a block's time in dnrm2, idamax, dscal, daxpy and dger).
// The wrappers of MatrixOperations.h send vectors up to kSmallVector
// elements here. Sums run in a fixed order (four interleaved partial sums,
// then their sum), so results are the same for every thread count and equal
// the BLAS's up to rounding.
#ifndef COMMON_SMALL_VECTOR_H
#define COMMON_SMALL_VECTOR_H

#include <algorithm>
#include <cmath>
#include <cstddef>

inline constexpr std::size_t kSmallVector = 1024;

namespace small_vector {

// Sum of x(i) * y(i) in four partial sums.
inline double Dot(const double* x, const double* y, std::size_t n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += x[i] * y[i];
    s1 += x[i + 1] * y[i + 1];
    s2 += x[i + 2] * y[i + 2];
    s3 += x[i + 3] * y[i + 3];
  }
  for (; i < n; ++i) s0 += x[i] * y[i];
  return (s0 + s1) + (s2 + s3);
}

// The Euclidean norm when the sum of squares neither overflows nor falls
// into the range where squaring loses digits; otherwise false, and the
// caller takes the BLAS's scaled norm.
inline bool Norm(const double* x, std::size_t n, double& norm) {
  const double s = Dot(x, x, n);
  if (!(s >= 1e-280 && s <= 1e300)) return false;
  norm = std::sqrt(s);
  return true;
}

inline void Scale(double* x, double alpha, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) x[i] *= alpha;
}

// y := y + alpha * x.
inline void AddScaled(double* y, const double* x, double alpha, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] += alpha * x[i];
}

// The first position of largest magnitude (n >= 1), as idamax finds it
// (NaN is never the largest, but at position 0, where it wins). The largest
// magnitude first, on four running maxima, then the first position holding
// it: the one chain of comparisons of a single running maximum, a few
// cycles per element, was most of a step of a small pursuit over a grid of
// a few hundred atoms.
inline std::size_t MaxAbs(const double* x, std::size_t n) {
  double best[4];
  for (double& b : best) b = std::fabs(x[0]);
  if (best[0] != best[0]) return 0;
  std::size_t i = 1;
  for (; i + 4 <= n; i += 4)
    for (std::size_t lane = 0; lane < 4; ++lane) {
      const double a = std::fabs(x[i + lane]);
      best[lane] = a > best[lane] ? a : best[lane];
    }
  for (; i < n; ++i) {
    const double a = std::fabs(x[i]);
    best[0] = a > best[0] ? a : best[0];
  }
  const double largest = std::max(std::max(best[0], best[1]), std::max(best[2], best[3]));
  std::size_t iBest = 0;
  while (std::fabs(x[iBest]) != largest) ++iBest;
  return iBest;
}

// A (m x n) := A + alpha * x * y'.
inline void AddOuter(double* A, const double* x, const double* y, double alpha, std::size_t m,
                     std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) AddScaled(A + j * m, x, alpha * y[j], m);
}

}  // namespace small_vector

#endif
