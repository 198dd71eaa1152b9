// The steps of orthogonal matching pursuit in coefficient space: the chosen
// atoms are kept as the Cholesky factor of their Gram matrix instead of as
// an orthonormal basis of N-element columns.
//
// For the separable dictionary the Gram entries need no atom: atoms (a, b)
// and (a', b') have inner product (Y'Y)(a, a') * (X'X)(b, b'). The factor
// R (upper triangular, G = R' * R) grows by one column per atom, packed
// column after column: column k holds its k + 1 elements from the diagonal
// up and starts at element k (k + 1) / 2, so the columns already there are
// the packed factor of the atoms before. Coefficients come from two
// triangular solves, and the orthonormal and biorthogonal bases are formed
// once, from the chosen atoms, at the end.
#ifndef COMMON_PURSUIT_CHOLESKY_OMP_H
#define COMMON_PURSUIT_CHOLESKY_OMP_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "../Interruption.h"
#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../SmallVector.h"
#include "../my_types.h"

// Where column k of the packed factor starts.
inline std::size_t PackedColumnStart(std::size_t k) { return k * (k + 1) / 2; }

// Triangles up to this order are solved here: OpenBLAS takes the lock of its
// work buffer for every dtpsv, and a batch makes two per atom on every
// worker (SmallProduct.h has the measurements of that lock). Beyond, the
// solves of a single large pursuit, the BLAS.
inline constexpr std::size_t kSmallTriangle = 256;

// x := U^-1 * x ('N') or U^-T * x ('T') for the upper triangle U of order n
// packed column by column (PackedColumnStart).
inline void PackedTriangularSolve(const double* packedU, double* x, std::size_t n, char chn) {
  if (n > kSmallTriangle) {
    PackedTriangularSolveBLAS(packedU, x, n, chn);
    return;
  }
  if (chn == 'T') {
    for (std::size_t j = 0; j < n; ++j) {
      const double* column = packedU + PackedColumnStart(j);
      x[j] = (x[j] - small_vector::Dot(column, x, j)) / column[j];
    }
    return;
  }
  for (std::size_t j = n; j-- > 0;) {
    const double* column = packedU + PackedColumnStart(j);
    x[j] /= column[j];
    small_vector::AddScaled(x, column, -x[j], j);
  }
}

// vRow(j) := (Y'Y)(iY, iy_j) * (X'X)(iX, ix_j) for the k chosen atoms j, the
// inner products of atom (iY, iX) with them.
//
//   mGramYChosen   nAtomsY x k, column j = (Y'Y)(:, iy_j)
//   mGramXChosen   nAtomsX x k, column j = (X'X)(:, ix_j)
inline void KroneckerGramRow(const double* mGramYChosen, std::size_t nAtomsY,
                             const double* mGramXChosen, std::size_t nAtomsX, std::size_t k,
                             std::size_t iY, std::size_t iX, double* vRow) {
  for (std::size_t j = 0; j < k; ++j)
    vRow[j] = mGramYChosen[Elements(nAtomsY, j) + iY] * mGramXChosen[Elements(nAtomsX, j) + iX];
}

// Column k of the factor from the atom's Gram row: on entry the k elements
// of vPackedR from PackedColumnStart(k) on hold the row, on return they hold
// w = R^-T * row (R the factor of the k atoms before). Returns the pivot,
// squaredNorm - w'w: the squared norm of the atom's part outside the span of
// the atoms before. The caller writes its square root as element k.
inline double CholeskyPivot(double* vPackedR, std::size_t k, double squaredNorm) {
  double* column = vPackedR + PackedColumnStart(k);
  if (k > 0) PackedTriangularSolve(vPackedR, column, k, 'T');
  double sum = 0;
  for (std::size_t j = 0; j < k; ++j) sum += column[j] * column[j];
  return squaredNorm - sum;
}

// vCoefficients := R^-1 * vProjections for the factor R of n atoms: with
// vProjections = R^-T * (the atoms' inner products with the image), the
// least-squares coefficients.
inline void SolveCoefficients(const double* vPackedR, const double* vProjections, std::size_t n,
                              double* vCoefficients) {
  std::copy(vProjections, vProjections + n, vCoefficients);
  PackedTriangularSolve(vPackedR, vCoefficients, n, 'N');
}

// mOut := mStart - mLeft * diag(vCoefficients) * mRight', mLeft nLeft x k and
// mRight nRight x k; mScaled is scratch of max(nLeft, nRight) x k. Both the
// correlations (mLeft, mRight the chosen columns of Y'Y and X'X, mStart =
// Y' * image * X) and the residual (the chosen columns of Y and X, mStart =
// the image). A small product is formed without the BLAS (SmallProduct.h),
// with the scaled mRight transposed into mScaled.
inline void SubtractChosenAtoms(const double* mStart, const double* mLeft, std::size_t nLeft,
                                const double* mRight, std::size_t nRight,
                                const double* vCoefficients, std::size_t k, double* mScaled,
                                double* mOut) {
  const std::size_t nOut = Elements(nLeft, nRight);
  if (k > 0 && IsSmallProduct(nLeft, nRight, k, false)) {
    for (std::size_t j = 0; j < k; ++j)
      for (std::size_t i = 0; i < nRight; ++i)
        mScaled[j + Elements(k, i)] = mRight[i + Elements(nRight, j)] * vCoefficients[j];
    MultiplySmall(mLeft, false, mScaled, mOut, nLeft, nRight, k);
    for (std::size_t i = 0; i < nOut; ++i) mOut[i] = mStart[i] - mOut[i];
    return;
  }
  std::copy(mStart, mStart + nOut, mOut);
  if (k == 0) return;
  for (std::size_t j = 0; j < k; ++j) {
    const double* from = mLeft + Elements(nLeft, j);
    double* to = mScaled + Elements(nLeft, j);
    for (std::size_t i = 0; i < nLeft; ++i) to[i] = from[i] * vCoefficients[j];
  }
  MatrixMultiplyAddBLAS('N', 'T', nLeft, nRight, k, -1.0, mScaled, nLeft, mRight, nRight, 1.0,
                        mOut, nLeft);
}

// The first position of largest magnitude (as MaxAbs) in v (n >= 1), that
// magnitude, and the largest magnitude at any other position (0 when n is 1).
inline std::size_t TopTwoMagnitudes(const double* v, std::size_t n, double& first,
                                    double& second) {
  std::size_t iFirst = 0;
  first = std::fabs(v[0]);
  second = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const double a = std::fabs(v[i]);
    if (a > first) {
      second = first;
      first = a;
      iFirst = i;
    } else if (a > second) {
      second = a;
    }
  }
  return iFirst;
}

// vPacked := the upper triangle of the k x k column-major mUpper, packed as
// PackedColumnStart lays it out.
inline void PackUpperFactor(const double* mUpper, std::size_t k, double* vPacked) {
  for (std::size_t j = 0; j < k; ++j)
    std::copy_n(mUpper + j * std::size_t{k}, j + 1, vPacked + PackedColumnStart(j));
}

// How far the columns formed from the factor may be from orthonormal before
// the second pass (|Q1'Q1 - I| elementwise) and still be brought to
// orthonormal by it; beyond, the factor is too poor to form bases from.
inline constexpr double kRepairableOrthogonalityLoss = 1e-2;

// The orthonormal basis Q and the biorthogonal basis B of the k chosen atoms
// from the factor of their Gram matrix, in two passes: Q1 = D * R^-1, then
// Q1 = Q * R2 with R2 the Cholesky factor of Q1'Q1, which takes the loss of
// orthogonality of the first pass (about the rounding unit times the
// squared condition number of D) down to rounding level. With the combined
// factor R2 * R, B = Q * (R2 R)^-T, the basis with B'D = I in the span of D.
// Returns false, with Q and B unusable, when the first pass lost more than
// kRepairableOrthogonalityLoss. Each of the four products of the size of the
// bases (about szSignal k^2 multiply-adds: seconds for a large image and a
// thousand atoms, as long as the pursuit's steps together) is followed by a
// poll, so that a stop is heard while they are formed.
//
//   mQ        szSignal x k: the chosen atoms D on entry, Q on return
//   mB        szSignal x k, out
//   vPackedR  the packed factor of the k atoms
//   mR, mR2   scratch, k x k each; on return mR holds the combined factor
//             R2 R, D = Q (R2 R)
inline bool FormBasesFromFactor(double* mQ, double* mB, const double* vPackedR,
                                std::size_t szSignal, std::size_t k, double* mR, double* mR2,
                                const StopPoll& poll) {
  const std::size_t n = k;
  std::fill(mR, mR + n * n, 0.0);
  for (std::size_t j = 0; j < n; ++j)
    std::copy(vPackedR + PackedColumnStart(j), vPackedR + PackedColumnStart(j) + j + 1, mR + j * n);
  RightTriangularSolveBLAS(mR, k, mQ, szSignal, k, 'N');
  poll();
  GramUpperBLAS(mQ, szSignal, k, mR2);
  poll();
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i <= j; ++i)
      if (!(std::fabs(mR2[j * n + i] - (i == j ? 1.0 : 0.0)) <= kRepairableOrthogonalityLoss))
        return false;
  if (CholeskyUpperLapack(mR2, k) != 0) return false;
  RightTriangularSolveBLAS(mR2, k, mQ, szSignal, k, 'N');
  poll();
  LeftTriangularMultiplyBLAS(mR2, mR, k);
  std::copy(mQ, mQ + Elements(szSignal, k), mB);
  RightTriangularSolveBLAS(mR, k, mB, szSignal, k, 'T');
  poll();
  return true;
}

#endif
