// Products of small matrices without the BLAS.
//
// Measured on OpenBLAS 0.3.21 (Debian's pthread build): a dgemm takes a lock
// for its work buffer, so small products issued by many threads at once run
// one at a time; 15 threads coding 8x8 blocks got through fewer selection
// products per second together than one thread alone. The selections of a
// batch are such products, so they are computed here instead, on the
// calling thread's registers and stack only.
//
// Every element is summed in the order of the shared dimension, from zero,
// with separate multiplications and additions, whatever the vector width the
// processor offers: results are the same on every machine and for every
// thread count, and equal the BLAS's up to rounding.
#ifndef COMMON_SMALL_PRODUCT_H
#define COMMON_SMALL_PRODUCT_H

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "MatrixOperations.h"
#include "my_types.h"

// Products up to this many multiplications (the selections of 32x32 blocks
// over 2x redundant dictionaries), with an operand to transpose of at most
// kSmallOperand elements, are small. Measured against the BLAS on one
// thread: 3.8 times as fast on 8x8 blocks, about twice on 16x16, as fast on
// 32x32 (and 1.5 times the BLAS's rate with 15 threads); beyond that the
// BLAS's blocked kernels win even when its calls are serialised.
inline constexpr std::size_t kSmallProductWork = 64 * 64 * 32;
inline constexpr std::size_t kSmallOperand = 2048;

namespace small_product {

typedef double Lanes __attribute__((vector_size(32)));  // 4 doubles

// C (m x n) := A (m x k) * B (k x n), all column-major with their own row
// counts as leading dimensions. Columns of C are done four at a time and
// rows eight at a time, so each loaded piece of A serves four columns. Lanes
// are loaded and stored through memcpy: no alignment is assumed.
[[gnu::always_inline]] inline void MultiplyNN(const double* A, const double* B, double* C,
                                              std::size_t m, std::size_t n, std::size_t k) {
  constexpr std::size_t w = sizeof(Lanes);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const double* b0 = B + j * k;
    const double* b1 = b0 + k;
    const double* b2 = b1 + k;
    const double* b3 = b2 + k;
    std::size_t i = 0;
    for (; i + 8 <= m; i += 8) {
      Lanes s00{}, s01{}, s10{}, s11{}, s20{}, s21{}, s30{}, s31{};
      for (std::size_t l = 0; l < k; ++l) {
        Lanes a0, a1;
        std::memcpy(&a0, A + l * m + i, w);
        std::memcpy(&a1, A + l * m + i + 4, w);
        s00 += a0 * b0[l], s01 += a1 * b0[l], s10 += a0 * b1[l], s11 += a1 * b1[l];
        s20 += a0 * b2[l], s21 += a1 * b2[l], s30 += a0 * b3[l], s31 += a1 * b3[l];
      }
      double* c = C + j * m + i;
      std::memcpy(c, &s00, w), std::memcpy(c + 4, &s01, w);
      std::memcpy(c + m, &s10, w), std::memcpy(c + m + 4, &s11, w);
      std::memcpy(c + 2 * m, &s20, w), std::memcpy(c + 2 * m + 4, &s21, w);
      std::memcpy(c + 3 * m, &s30, w), std::memcpy(c + 3 * m + 4, &s31, w);
    }
    for (; i < m; ++i)
      for (std::size_t jj = j; jj < j + 4; ++jj) {
        double s = 0;
        for (std::size_t l = 0; l < k; ++l) s += A[l * m + i] * B[jj * k + l];
        C[jj * m + i] = s;
      }
  }
  for (; j < n; ++j) {
    const double* b = B + j * k;
    std::size_t i = 0;
    for (; i + 4 <= m; i += 4) {
      Lanes s{};
      for (std::size_t l = 0; l < k; ++l) {
        Lanes a;
        std::memcpy(&a, A + l * m + i, w);
        s += a * b[l];
      }
      std::memcpy(C + j * m + i, &s, w);
    }
    for (; i < m; ++i) {
      double s = 0;
      for (std::size_t l = 0; l < k; ++l) s += A[l * m + i] * b[l];
      C[j * m + i] = s;
    }
  }
}

// C := op(A) * B with op(A) m x k (A stored k x m when transposed, and then
// copied transposed to the stack first).
[[gnu::always_inline]] inline void Multiply(const double* A, bool transposeA, const double* B,
                                            double* C, std::size_t m, std::size_t n,
                                            std::size_t k) {
  if (!transposeA) {
    MultiplyNN(A, B, C, m, n, k);
    return;
  }
  double At[kSmallOperand];
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t l = 0; l < k; ++l) At[l * m + i] = A[i * k + l];
  MultiplyNN(At, B, C, m, n, k);
}

// y (n) := A' * x, A m x n: four columns at a time, each a dot product over
// the rows in four lanes and their sum, then the rows left over.
[[gnu::always_inline]] inline void MultiplyTransposedVector(const double* A, const double* x,
                                                            double* y, std::size_t m,
                                                            std::size_t n) {
  constexpr std::size_t w = sizeof(Lanes);
  const std::size_t mLanes = m - m % 4;
  auto finish = [&](const Lanes& s, const double* column) {
    double tail = 0;
    for (std::size_t i = mLanes; i < m; ++i) tail += column[i] * x[i];
    return ((s[0] + s[1]) + (s[2] + s[3])) + tail;
  };
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const double* a0 = A + j * m;
    const double* a1 = a0 + m;
    const double* a2 = a1 + m;
    const double* a3 = a2 + m;
    Lanes s0{}, s1{}, s2{}, s3{};
    for (std::size_t i = 0; i < mLanes; i += 4) {
      Lanes xi, c0, c1, c2, c3;
      std::memcpy(&xi, x + i, w);
      std::memcpy(&c0, a0 + i, w), std::memcpy(&c1, a1 + i, w);
      std::memcpy(&c2, a2 + i, w), std::memcpy(&c3, a3 + i, w);
      s0 += c0 * xi, s1 += c1 * xi, s2 += c2 * xi, s3 += c3 * xi;
    }
    y[j] = finish(s0, a0), y[j + 1] = finish(s1, a1);
    y[j + 2] = finish(s2, a2), y[j + 3] = finish(s3, a3);
  }
  for (; j < n; ++j) {
    const double* a = A + j * m;
    Lanes s{};
    for (std::size_t i = 0; i < mLanes; i += 4) {
      Lanes xi, c;
      std::memcpy(&xi, x + i, w);
      std::memcpy(&c, a + i, w);
      s += c * xi;
    }
    y[j] = finish(s, a);
  }
}

// y (m) += alpha * A * x, A m x n: column after column, as the BLAS defines
// it (alpha * x(j) times column j added in turn), four columns per pass.
[[gnu::always_inline]] inline void AddMatrixTimesVector(double* y, const double* A,
                                                        const double* x, double alpha,
                                                        std::size_t m, std::size_t n) {
  constexpr std::size_t w = sizeof(Lanes);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const double t0 = alpha * x[j], t1 = alpha * x[j + 1], t2 = alpha * x[j + 2],
                 t3 = alpha * x[j + 3];
    const double* a0 = A + j * m;
    const double* a1 = a0 + m;
    const double* a2 = a1 + m;
    const double* a3 = a2 + m;
    std::size_t i = 0;
    for (; i + 4 <= m; i += 4) {
      Lanes yi, c0, c1, c2, c3;
      std::memcpy(&yi, y + i, w);
      std::memcpy(&c0, a0 + i, w), std::memcpy(&c1, a1 + i, w);
      std::memcpy(&c2, a2 + i, w), std::memcpy(&c3, a3 + i, w);
      yi += c0 * t0, yi += c1 * t1, yi += c2 * t2, yi += c3 * t3;
      std::memcpy(y + i, &yi, w);
    }
    for (; i < m; ++i) y[i] = (((y[i] + a0[i] * t0) + a1[i] * t1) + a2[i] * t2) + a3[i] * t3;
  }
  for (; j < n; ++j) {
    const double t = alpha * x[j];
    const double* a = A + j * m;
    for (std::size_t i = 0; i < m; ++i) y[i] += a[i] * t;
  }
}

// The same code twice: for processors with 256-bit lanes and for the others.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) inline void MultiplyWide(const double* A, bool transposeA,
                                                        const double* B, double* C, std::size_t m,
                                                        std::size_t n, std::size_t k) {
  Multiply(A, transposeA, B, C, m, n, k);
}
inline bool HasWideLanes() {
  static const bool wide = __builtin_cpu_supports("avx");
  return wide;
}
#endif

inline void MultiplyNarrow(const double* A, bool transposeA, const double* B, double* C,
                           std::size_t m, std::size_t n, std::size_t k) {
  Multiply(A, transposeA, B, C, m, n, k);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) inline void MultiplyTransposedVectorWide(const double* A,
                                                                        const double* x, double* y,
                                                                        std::size_t m,
                                                                        std::size_t n) {
  MultiplyTransposedVector(A, x, y, m, n);
}
__attribute__((target("avx"))) inline void AddMatrixTimesVectorWide(double* y, const double* A,
                                                                    const double* x, double alpha,
                                                                    std::size_t m, std::size_t n) {
  AddMatrixTimesVector(y, A, x, alpha, m, n);
}
#endif

inline void MultiplyTransposedVectorNarrow(const double* A, const double* x, double* y,
                                           std::size_t m, std::size_t n) {
  MultiplyTransposedVector(A, x, y, m, n);
}
inline void AddMatrixTimesVectorNarrow(double* y, const double* A, const double* x, double alpha,
                                       std::size_t m, std::size_t n) {
  AddMatrixTimesVector(y, A, x, alpha, m, n);
}

}  // namespace small_product

// Whether op(A) (m x k) times B (k x n) is small, for op(A) = A' when
// transposeA.
inline bool IsSmallProduct(std::size_t m, std::size_t n, std::size_t k, bool transposeA) {
  return m * n * k <= kSmallProductWork && (!transposeA || m * k <= kSmallOperand);
}

// C (m x n) := op(A) * B for a small product (IsSmallProduct), op(A) being
// A (stored m x k) or A' (A stored k x m).
inline void MultiplySmall(const double* A, bool transposeA, const double* B, double* C,
                          std::size_t m, std::size_t n, std::size_t k) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (small_product::HasWideLanes()) {
    small_product::MultiplyWide(A, transposeA, B, C, m, n, k);
    return;
  }
#endif
  small_product::MultiplyNarrow(A, transposeA, B, C, m, n, k);
}

// MatrixMultiply (same arguments), computed here when the product is small
// and B is not transposed, by the BLAS otherwise.
inline void MultiplySmallOrBlas(const double* m1, const double* m2, double* mReturn, int m, int n,
                                int k, char chn1, char chn2) {
  const bool transposeA = chn1 == 'T';
  const std::size_t rows = static_cast<std::size_t>(transposeA ? n : m);
  const std::size_t inner = static_cast<std::size_t>(transposeA ? m : n);
  const std::size_t columns = static_cast<std::size_t>(k);
  if (chn2 != 'T' && IsSmallProduct(rows, columns, inner, transposeA)) {
    MultiplySmall(m1, transposeA, m2, mReturn, rows, columns, inner);
    return;
  }
  MatrixMultiply(m1, m2, mReturn, m, n, k, chn1, chn2);
}
inline void MultiplySmallOrBlas(const double* m1, const double* m2, double* mReturn, std::size_t m,
                                std::size_t n, std::size_t k, char chn1, char chn2) {
  MultiplySmallOrBlas(m1, m2, mReturn, SeedCount(m), SeedCount(n), SeedCount(k), chn1, chn2);
}

// Matrices up to this many elements (2 MiB) are multiplied with a vector
// here: OpenBLAS takes the same lock for the work buffer of a dgemv whose
// two sizes add up to more than about 240 (the Gram-Schmidt passes of 16x16
// blocks), and at these sizes the work is bound by memory either way.
inline constexpr std::size_t kSmallMatrixVector = std::size_t{1} << 18;

// MultiplyMatrixVector (same arguments), computed here for a small A'
// times a vector, by the BLAS otherwise.
inline void MultiplyMatrixVectorSmallOrBlas(const double* m1, const double* v1,
                                            double* returnVector, lng m, lng n, char chn) {
  const std::size_t rows = static_cast<std::size_t>(std::max<lng>(m, 0));
  const std::size_t columns = static_cast<std::size_t>(std::max<lng>(n, 0));
  if (chn != 'T' || rows * columns > kSmallMatrixVector) {
    MultiplyMatrixVector(m1, v1, returnVector, m, n, chn);
    return;
  }
#if defined(__x86_64__) && defined(__GNUC__)
  if (small_product::HasWideLanes()) {
    small_product::MultiplyTransposedVectorWide(m1, v1, returnVector, rows, columns);
    return;
  }
#endif
  small_product::MultiplyTransposedVectorNarrow(m1, v1, returnVector, rows, columns);
}
inline void MultiplyMatrixVectorSmallOrBlas(const double* m1, const double* v1,
                                            double* returnVector, std::size_t m, std::size_t n,
                                            char chn) {
  MultiplyMatrixVectorSmallOrBlas(m1, v1, returnVector, SeedCount(m), SeedCount(n), chn);
}

// AddMatrixVector (same arguments), computed here for a small A times a
// vector, by the BLAS otherwise.
inline void AddMatrixVectorSmallOrBlas(double* vUpdated, const double* m1, const double* v1,
                                       double alpha, lng m, lng n, char chn) {
  const std::size_t rows = static_cast<std::size_t>(std::max<lng>(m, 0));
  const std::size_t columns = static_cast<std::size_t>(std::max<lng>(n, 0));
  if (chn != 'N' || rows * columns > kSmallMatrixVector) {
    AddMatrixVector(vUpdated, m1, v1, alpha, m, n, chn);
    return;
  }
#if defined(__x86_64__) && defined(__GNUC__)
  if (small_product::HasWideLanes()) {
    small_product::AddMatrixTimesVectorWide(vUpdated, m1, v1, alpha, rows, columns);
    return;
  }
#endif
  small_product::AddMatrixTimesVectorNarrow(vUpdated, m1, v1, alpha, rows, columns);
}
inline void AddMatrixVectorSmallOrBlas(double* vUpdated, const double* m1, const double* v1,
                                       double alpha, std::size_t m, std::size_t n, char chn) {
  AddMatrixVectorSmallOrBlas(vUpdated, m1, v1, alpha, SeedCount(m), SeedCount(n), chn);
}

#endif
