// The last step of every orthogonal pursuit over the image in the form of
// its arrays: coefficients that add up to the approximation
// (Common/Pursuit/CoefficientSettling.h), and the check that the results
// are finite. Host-free.
#ifndef TARVEX_SOURCE_TARVEX_COEFFICIENTS_H
#define TARVEX_SOURCE_TARVEX_COEFFICIENTS_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "MatrixOperations.h"
#include "Core/SeparableDictionary.h"
#include "Pursuit/AtomSums.h"
#include "Pursuit/CoefficientSettling.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// The arrays of the check: the approximation on the observed pixels, the
// mask (null: every pixel observed), the image and the dictionaries.
struct AtomSumArrays {
  const double* mProjection;
  const double* mMask;
  const double* mImage;
  double* mDictionaryY;
  double* mDictionaryX;
  std::size_t szSpaceY, szSpaceX;
};

// The coefficients of the k >= 1 atoms taken, written as B' * I into w.vCn,
// made to add up to the approximation (SettleCoefficients of
// Common/Pursuit/CoefficientSettling.h, over the pair of a's dictionaries).
inline void SettleCoefficients(TarvexWorkspace& w, const AtomSumArrays& a, std::size_t k) {
  // A sum of atoms reads the factors' columns only, not how many there are.
  const SeparableDictionaryView d({a.mDictionaryY, a.szSpaceY, 0}, {a.mDictionaryX, a.szSpaceX, 0});
  SettleCoefficients(w, d, AtomSumTarget{a.mProjection, a.mMask, a.mImage}, k);
}

// Whether the results of the last pursuit in w, with its approximation
// mApproxImage of szSpaceYX elements, hold a value beyond the doubles (rule 4
// of LinearDependence.h): its coefficients, its approximation or its
// biorthogonal basis, whose columns grow as the atoms' parts outside the
// span shrink. The orthonormal basis cannot. A run that formed no bases
// (TarvexCholesky.h) kept its factor well conditioned, which bounds them.
inline bool ResultOverflows(const TarvexWorkspace& w, const double* mApproxImage,
                            std::size_t szSpaceYX) {
  return AnyNotFinite(w.vCn.Data(), w.nChosen) || AnyNotFinite(mApproxImage, szSpaceYX) ||
         (w.basesFormed && AnyNotFinite(w.mBeta.Data(), szSpaceYX * w.nChosen));
}

#endif
