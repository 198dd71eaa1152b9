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

#include <cmath>
#include <cstddef>
#include <cstring>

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

// vValues := 1 ./ vValues where a value is positive, 0 elsewhere. Four
// lanes at a time: the divisions of a whole grid are part of every masked
// block's cost, and the compiler does not vectorise the scalar form.
inline void InvertPositive(double* vValues, std::size_t n) {
  typedef double Lanes __attribute__((vector_size(32)));
  const Lanes ones = {1, 1, 1, 1}, zeros = {0, 0, 0, 0};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    Lanes v;
    std::memcpy(&v, vValues + i, sizeof v);
    const auto positive = v > zeros;
    const Lanes inverse = ones / (positive ? v : ones);
    v = positive ? inverse : zeros;
    std::memcpy(vValues + i, &v, sizeof v);
  }
  for (; i < n; ++i) vValues[i] = vValues[i] > 0 ? 1.0 / vValues[i] : 0.0;
}

// The reciprocal squared norms 1 ./ N of every masked atom, 0 for an atom of
// norm 0 (which then never scores above 0). N is the selection's grid of the
// squared dictionaries against the mask, formed by the selection's own
// products.
//
//   mSquaredY               szSpaceY x nAtomsY, Y .^ 2;  mSquaredX  szSpaceX x nAtomsX, X .^ 2
//   mMask                   szSpaceY x szSpaceX, 0 or 1
//   mInverseSquaredNorms    out, nAtomsY x nAtomsX
//   mIntermediate           scratch, SelectionIntermediateSize(...) doubles
inline void CalcMaskedInverseSquaredNorms(double* mSquaredY, double* mSquaredX, double* mMask,
                                          ulng nAtomsY, ulng nAtomsX, ulng szSpaceY,
                                          ulng szSpaceX, double* mInverseSquaredNorms,
                                          double* mIntermediate) {
  double largest = 0;
  ulng iY = 0, iX = 0, iXY = 0;
  ChooseAtomTarvex(mSquaredY, mSquaredX, mMask, nAtomsY, nAtomsX, szSpaceY, szSpaceX, largest, iY,
                   iX, iXY, mInverseSquaredNorms, mIntermediate);
  InvertPositive(mInverseSquaredNorms, Elements(nAtomsY, nAtomsX));
}

// The masked atom of largest normalised inner product with the masked
// residual, and the square of that normalised magnitude. Atoms are ranked by
// the square <R, W.*a>^2 / N, which ranks them as |<R, W.*a>| / sqrt(N) does
// without a square root per atom and step; the square is at most the
// residual's squared norm. Among equal scores the first column-major
// position wins, as in ChooseAtomTarvex.
//
//   mResidule               szSpaceY x szSpaceX, zero on the missing pixels
//   mInverseSquaredNorms    nAtomsY x nAtomsX, from CalcMaskedInverseSquaredNorms
//   mInnerProducts          scratch, nAtomsY x nAtomsX; holds the squared scores afterwards
//   mIntermediate           scratch, SelectionIntermediateSize(...) doubles
inline void ChooseMaskedAtom(double* mDictionaryY, double* mDictionaryX, double* mResidule,
                             const double* mInverseSquaredNorms, ulng nAtomsY, ulng nAtomsX,
                             ulng szSpaceY, ulng szSpaceX, double& maxSquaredScore,
                             ulng& maxIndexY, ulng& maxIndexX, double* mInnerProducts,
                             double* mIntermediate) {
  ulng maxIndexXY = 0;
  ChooseAtomTarvex(mDictionaryY, mDictionaryX, mResidule, nAtomsY, nAtomsX, szSpaceY, szSpaceX,
                   maxSquaredScore, maxIndexY, maxIndexX, maxIndexXY, mInnerProducts,
                   mIntermediate);
  const std::size_t nAtoms = Elements(nAtomsY, nAtomsX);
  for (std::size_t i = 0; i < nAtoms; ++i)
    mInnerProducts[i] = mInnerProducts[i] * (mInnerProducts[i] * mInverseSquaredNorms[i]);
  maxIndexXY = MaxAbs(mInnerProducts, static_cast<ulng>(nAtoms));
  maxSquaredScore = mInnerProducts[maxIndexXY];
  CalcIndexYAndX(maxIndexXY, nAtomsY, nAtomsX, maxIndexY, maxIndexX);
}

// mImage := sum over k of vCoefficients[k] * Y(:, iY_k) * X(:, iX_k)', the
// full atoms (not their masked forms), so the missing pixels are filled in.
// vIY and vIX hold 1-based indices.
inline void AddSeparableAtoms(double* mImage, const double* mDictionaryY,
                              const double* mDictionaryX, const double* vIY, const double* vIX,
                              const double* vCoefficients, ulng nChosen, ulng szSpaceY,
                              ulng szSpaceX) {
  for (ulng k = 0; k < nChosen; ++k) {
    const double* vY = mDictionaryY + Elements(szSpaceY, static_cast<ulng>(vIY[k]) - 1);
    const double* vX = mDictionaryX + Elements(szSpaceX, static_cast<ulng>(vIX[k]) - 1);
    for (ulng iX = 0; iX < szSpaceX; ++iX) {
      const double scale = vCoefficients[k] * vX[iX];
      double* column = mImage + Elements(szSpaceY, iX);
      for (ulng iY = 0; iY < szSpaceY; ++iY) column[iY] += scale * vY[iY];
    }
  }
}

#endif
