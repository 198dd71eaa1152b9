// The last step of every orthogonal pursuit over the image: coefficients
// that add up to the approximation (Common/Pursuit/AtomSums.h). Host-free.
#ifndef TARVEX_SOURCE_TARVEX_COEFFICIENTS_H
#define TARVEX_SOURCE_TARVEX_COEFFICIENTS_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "MatrixOperations.h"
#include "Pursuit/AtomSums.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// The arrays of the check: the approximation on the observed pixels, the
// mask (null: every pixel observed), the image and the dictionaries.
struct AtomSumArrays {
  const double* mProjection;
  const double* mMask;
  double* mImage;
  double* mDictionaryY;
  double* mDictionaryX;
  ulng szSpaceY, szSpaceX;
};

// The check's scale for the k coefficients in w.vCn: the approximation's
// norm plus the sum of the atoms' magnitudes |c_j| ||d_j||.
inline double AtomSumScale(const TarvexWorkspace& w, const AtomSumArrays& a, ulng k) {
  const ulng szSpaceYX = static_cast<ulng>(Elements(a.szSpaceY, a.szSpaceX));
  double scale = Norm(const_cast<double*>(a.mProjection), szSpaceYX, 1);
  for (ulng j = 0; j < k; ++j)
    scale += std::fabs(w.vCn.Data()[j]) *
             SeparableAtomNorm(a.mDictionaryY, a.mDictionaryX, a.szSpaceY, a.szSpaceX,
                               w.vIY.Data()[j], w.vIX.Data()[j]);
  return scale;
}

// The norm of the approximation minus the sum of the k atoms taken with the
// coefficients in w.vCn; the difference itself is left in w.vAtom.
inline double AtomSumMiss(TarvexWorkspace& w, const AtomSumArrays& a, ulng k) {
  const AtomsView atoms{{w.vIY.Data(), k}, {w.vIX.Data(), k}, {w.vCn.Data(), k}};
  return AtomSumDifference(a.mProjection, a.mMask, a.mDictionaryY, a.mDictionaryX, atoms,
                           a.szSpaceY, a.szSpaceX, w.vAtom.Data());
}

// The coefficients of the k >= 1 atoms taken, written as B' * I into w.vCn,
// made to add up to the approximation: kept when they do within rounding,
// otherwise solved from the factor (w.vPackedR, with the orthonormal basis)
// and refined once against the atoms, the candidate whose sum misses the
// approximation least kept. Uses w.vAtom and w.vAlpha as scratch.
inline void SettleCoefficients(TarvexWorkspace& w, const AtomSumArrays& a, ulng k) {
  double bestMiss = AtomSumMiss(w, a, k);
  if (AtomSumWithinRounding(bestMiss, AtomSumScale(w, a, k), k)) return;
  ++w.nAtomSumsSolved;
  const lng szSignal = static_cast<lng>(Elements(a.szSpaceY, a.szSpaceX));
  double* vC = w.vCn.Data();
  double* vBest = w.vBestCoefficients.Ensure(k);
  double* vCorrection = w.vAlpha.Data();
  std::copy_n(vC, k, vBest);
  SolveFromFactor(w.mOrthogonal.Data(), w.vPackedR.Data(), a.mImage, szSignal, k, vC);
  for (int refinement = 0; refinement < 2; ++refinement) {
    if (refinement > 0) {
      SolveFromFactor(w.mOrthogonal.Data(), w.vPackedR.Data(), w.vAtom.Data(), szSignal, k,
                      vCorrection);
      for (ulng j = 0; j < k; ++j) vC[j] += vCorrection[j];
    }
    const double miss = AtomSumMiss(w, a, k);
    if (miss < bestMiss) {
      bestMiss = miss;
      std::copy_n(vC, k, vBest);
    }
  }
  std::copy_n(vBest, k, vC);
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
