// The steps of orthogonal matching pursuit over a separable dictionary when
// only some pixels of the image are known.
//
// The mask W of an image is 1 on an observed pixel and 0 on a missing one.
// The pursuit works in the inner product of the observed pixels: the masked
// atom of (iY, iX) is W .* (Y(:, iY) * X(:, iX)'), the residual is zero on the
// missing pixels, so its inner products with every masked atom are still the
// grid Y' * R * X (SeparableOMP.h), and the squared norms of all masked atoms
// are one grid of the same kind, N = (Y .^ 2)' * W * (X .^ 2). An atom is
// judged by its normalised inner product |Y' R X| / sqrt(N); one that lies
// wholly in missing pixels (N == 0) is never taken.
#ifndef COMMON_PURSUIT_MASKED_SEPARABLE_OMP_H
#define COMMON_PURSUIT_MASKED_SEPARABLE_OMP_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "../Core/Atoms.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "SeparableOMP.h"

// The number of observed pixels of a mask of n values, each 0 or 1.
inline std::size_t CountObserved(const double* mMask, std::size_t n) {
  std::size_t nObserved = 0;
  for (std::size_t i = 0; i < n; ++i) nObserved += mMask[i] != 0 ? 1 : 0;
  return nObserved;
}

// vOut := vIn .* vIn, element by element.
inline void SquareElements(const double* vIn, double* vOut, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) vOut[i] = vIn[i] * vIn[i];
}

// vValues := vValues .* mMask, element by element: an image or atom restricted
// to the observed pixels.
inline void MaskElements(double* vValues, const double* mMask, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) vValues[i] *= mMask[i];
}

// vValues := 1 ./ vValues where a value is positive, 0 elsewhere. Two lanes
// at a time: the divisions of a whole grid are part of every masked block's
// cost, and the compiler does not vectorise the scalar form. Two, the width
// every x86-64 processor has: wider lanes are emulated there, their
// comparisons one by one through memory, which took longer than the
// divisions themselves.
inline void InvertPositive(double* vValues, std::size_t n) {
  typedef double Lanes __attribute__((vector_size(16)));
  const Lanes ones = {1, 1}, zeros = {0, 0};
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    Lanes v;
    std::memcpy(&v, vValues + i, sizeof v);
    const auto positive = v > zeros;
    const Lanes inverse = ones / (positive ? v : ones);
    v = positive ? inverse : zeros;
    std::memcpy(vValues + i, &v, sizeof v);
  }
  for (; i < n; ++i) vValues[i] = vValues[i] > 0 ? 1.0 / vValues[i] : 0.0;
}

// vScores := vInnerProducts .* vInnerProducts .* vInverseSquaredNorms, in
// place, and the first position of the largest. In one pass, two lanes at a
// time with two running maxima (the scores are never negative), then a
// search for the first score equal to the largest: the position a
// magnitude search over the scores would find.
inline std::size_t ScoreMaskedAtoms(double* vScores, const double* vInverseSquaredNorms,
                                    std::size_t n) {
  typedef double Lanes __attribute__((vector_size(16)));
  Lanes best0 = {0, 0}, best1 = {0, 0};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    Lanes a0, a1, w0, w1;
    std::memcpy(&a0, vScores + i, sizeof a0);
    std::memcpy(&a1, vScores + i + 2, sizeof a1);
    std::memcpy(&w0, vInverseSquaredNorms + i, sizeof w0);
    std::memcpy(&w1, vInverseSquaredNorms + i + 2, sizeof w1);
    a0 = a0 * (a0 * w0);
    a1 = a1 * (a1 * w1);
    std::memcpy(vScores + i, &a0, sizeof a0);
    std::memcpy(vScores + i + 2, &a1, sizeof a1);
    best0 = a0 > best0 ? a0 : best0;
    best1 = a1 > best1 ? a1 : best1;
  }
  double best = std::max(std::max(best0[0], best0[1]), std::max(best1[0], best1[1]));
  for (; i < n; ++i) {
    vScores[i] = vScores[i] * (vScores[i] * vInverseSquaredNorms[i]);
    best = std::max(best, vScores[i]);
  }
  std::size_t iBest = 0;
  while (iBest + 1 < n && vScores[iBest] != best) ++iBest;
  return iBest;
}

// mImage := sum over k of c_k * Y(:, iY_k) * X(:, iX_k)' over the atoms
// (first: Y, second: X), the full atoms (not their masked forms), so the
// missing pixels are filled in.
inline void AddSeparableAtoms(double* mImage, const double* mDictionaryY,
                              const double* mDictionaryX, const AtomsView& atoms,
                              std::size_t szSpaceY, std::size_t szSpaceX) {
  for (std::size_t k = 0; k < atoms.Size(); ++k) {
    const double* vY = mDictionaryY + Elements(szSpaceY, atoms.vIY[k]);
    const double* vX = mDictionaryX + Elements(szSpaceX, atoms.vIX[k]);
    for (std::size_t iX = 0; iX < szSpaceX; ++iX) {
      const double scale = atoms.vCoefficients[k] * vX[iX];
      double* column = mImage + Elements(szSpaceY, iX);
      for (std::size_t iY = 0; iY < szSpaceY; ++iY) column[iY] += scale * vY[iY];
    }
  }
}

#endif
