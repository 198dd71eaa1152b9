// The last step of every orthogonal pursuit whose atoms are kept in a
// GramSchmidtWorkspace, over any dictionary: coefficients that add up to the
// approximation (AtomSums.h). Host-free.
#ifndef COMMON_PURSUIT_COEFFICIENT_SETTLING_H
#define COMMON_PURSUIT_COEFFICIENT_SETTLING_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "../Core/Atoms.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "AtomSums.h"
#include "GramSchmidtWorkspace.h"

// What the coefficients are checked against: the approximation on the
// observed elements, the mask (null: every element observed) and the
// signal they were solved for.
struct AtomSumTarget {
  const double* mProjection;
  const double* mMask;
  const double* mSignal;
};

// The k atoms taken, with the coefficients in w.vCn.
inline AtomsView TakenAtoms(const GramSchmidtWorkspace& w, std::size_t k) {
  return {{w.vIY.Data(), k}, {w.vIX.Data(), k}, {w.vCn.Data(), k}};
}

// The check's scale for the k coefficients in w.vCn: the approximation's
// norm plus the sum of the atoms' magnitudes |c_j| ||d_j||.
template <class Dictionary>
double AtomSumScale(const GramSchmidtWorkspace& w, const Dictionary& d, const AtomSumTarget& t,
                    std::size_t k) {
  double scale = Norm(t.mProjection, d.Space(), 1);
  for (std::size_t j = 0; j < k; ++j)
    scale += std::fabs(w.vCn.Data()[j]) * d.AtomNorm(w.vIY.Data()[j], w.vIX.Data()[j]);
  return scale;
}

// The norm of the approximation minus the sum of the k atoms taken with the
// coefficients in w.vCn; the difference itself is left in w.vAtom.
template <class Dictionary>
double AtomSumMiss(GramSchmidtWorkspace& w, const Dictionary& d, const AtomSumTarget& t,
                   std::size_t k) {
  return AtomSumDifference(d, t.mProjection, t.mMask, TakenAtoms(w, k), w.vAtom.Data(),
                           w.vFactorScratch.Data());
}

// The coefficients of the k >= 1 atoms taken, written as B' * I into w.vCn,
// made to add up to the approximation: kept when they do within rounding,
// otherwise solved from the factor (w.vPackedR, with the orthonormal basis)
// and refined once against the atoms, the candidate whose sum misses the
// approximation least kept. Uses w.vAtom and w.vAlpha as scratch.
template <class Dictionary>
void SettleCoefficients(GramSchmidtWorkspace& w, const Dictionary& d, const AtomSumTarget& t,
                        std::size_t k) {
  double bestMiss = AtomSumMiss(w, d, t, k);
  if (AtomSumWithinRounding(bestMiss, AtomSumScale(w, d, t, k), k)) return;
  ++w.nAtomSumsSolved;
  const std::size_t szSignal = d.Space();
  double* vC = w.vCn.Data();
  double* vBest = w.vBestCoefficients.Ensure(k);
  double* vCorrection = w.vAlpha.Data();
  std::copy_n(vC, k, vBest);
  SolveFromFactor(w.mOrthogonal.Data(), w.vPackedR.Data(), t.mSignal, szSignal, k, vC);
  for (int refinement = 0; refinement < 2; ++refinement) {
    if (refinement > 0) {
      SolveFromFactor(w.mOrthogonal.Data(), w.vPackedR.Data(), w.vAtom.Data(), szSignal, k,
                      vCorrection);
      for (std::size_t j = 0; j < k; ++j) vC[j] += vCorrection[j];
    }
    const double miss = AtomSumMiss(w, d, t, k);
    if (miss < bestMiss) {
      bestMiss = miss;
      std::copy_n(vC, k, vBest);
    }
  }
  std::copy_n(vBest, k, vC);
}

#endif
