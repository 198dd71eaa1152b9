// Atom selection of optimised orthogonal matching pursuit over vector signals.
//
// The working matrix holds one column per dictionary atom in chosen-first
// order: the chosen atoms' orthonormal vectors first, then for every candidate
// its component orthogonal to the chosen atoms, not normalised. Scoring a
// candidate by |<f, component>| / ||component|| measures how much the residual
// would shrink if it were added, which plain OMP's raw inner product does not.
// Because every component is orthogonal to the chosen atoms, the signal itself
// can stand in for the residual.
#ifndef COMMON_PURSUIT_OPTIMISEDOMP_H
#define COMMON_PURSUIT_OPTIMISEDOMP_H

#include <cmath>

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"
#include "OneDimensionalOMP.h"
#include "SelectionNote.h"

// A component this short lies in the span of the chosen atoms up to rounding;
// dividing by its norm would only amplify noise.
inline bool IsUsableCandidate(double normComponent) {
  const double tolerance = 1e-7;
  return normComponent > tolerance;
}

// The shared scan of the optimised selections: innerMagnitude(column) is the
// numerator of a candidate's score. The first usable candidate is taken
// without comparison, later ones only when strictly better; norms are
// recomputed on every call. With no usable candidate the score stays 0.0 and
// maxIndex names the last column looked at (nAtoms - 1), and no column at or
// beyond nAtoms is ever read.
template <typename InnerMagnitude>
inline SelectionNote ChooseLargestOrthogonalScore(double* mOrthogonalNew, lng szSpace, lng nAtoms,
                                                  lng k, InnerMagnitude innerMagnitude,
                                                  double& maxValue, ulng& maxIndex) {
  const auto column = [&](lng i) { return mOrthogonalNew + Elements(szSpace, i); };
  const auto normOf = [&](lng i) { return Norm(column(i), static_cast<ulng>(szSpace), 1); };
  maxValue = 0.0;
  lng next = k;
  double c = 0.0;
  while (!IsUsableCandidate(c) && next < nAtoms) c = normOf(next++);
  maxIndex = static_cast<ulng>(next - 1);
  SelectionNote note;
  if (IsUsableCandidate(c))
    maxValue = innerMagnitude(column(next - 1)) / c;
  else
    note.noUsableCandidate = true;
  for (lng i = next; i < nAtoms; ++i) {
    c = normOf(i);
    if (!IsUsableCandidate(c)) continue;
    const double score = innerMagnitude(column(i)) / c;
    if (score > maxValue) {
      maxValue = score;
      maxIndex = static_cast<ulng>(i);
    }
  }
  note.zeroScore = maxValue == 0.0;
  return note;
}

// The candidate with the largest |<vSignal, Q(:, p)>| / ||Q(:, p)||.
inline SelectionNote SelectAtomOOMP(double* mOrthogonalNew, double* vSignal, lng szSpace,
                                    lng nAtoms, lng k, double& maxValue, ulng& maxIndex) {
  const auto innerMagnitude = [&](double* vColumn) {
    return std::fabs(RealInnerProduct(vSignal, vColumn, static_cast<ulng>(szSpace), 1, 1));
  };
  return ChooseLargestOrthogonalScore(mOrthogonalNew, szSpace, nAtoms, k, innerMagnitude, maxValue,
                                      maxIndex);
}

// One candidate for several signals (one per row of mSignal) at once, scored
// by sum_s pp[s] * |<signal row s, Q(:, p)>| / ||Q(:, p)||.
inline SelectionNote SelectAtomOOMPMl(double* mOrthogonalNew, double* mSignal, double* pp,
                                      ulng nSignals, lng szSpace, lng nAtoms, lng k,
                                      double& maxValue, ulng& maxIndex) {
  Scratch<double> vScratch = NewScratch(nSignals);
  const auto innerMagnitude = [&](double* vColumn) {
    return WeightedInnerMagnitude(mSignal, vColumn, pp, vScratch.get(), nSignals,
                                  static_cast<ulng>(szSpace));
  };
  return ChooseLargestOrthogonalScore(mOrthogonalNew, szSpace, nAtoms, k, innerMagnitude, maxValue,
                                      maxIndex);
}

// After the unit vector of the newly chosen atom has been placed in column k,
// every later column loses its component along it, so that the candidates stay
// orthogonal to all chosen atoms. One product and one rank-one update instead
// of a loop over the candidates.
inline void OrthogonalizeOOMP(double* mOrthogonalDictionary, lng szSignal, lng k, lng nAtoms) {
  const lng nLater = nAtoms - k - 1;
  if (nLater <= 0) return;
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  double* later = columnK + szSignal;
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(nLater));
  MultiplyMatrixVector(later, columnK, alpha.get(), szSignal, nLater, 'T');
  OuterProduct(later, columnK, alpha.get(), static_cast<ulng>(szSignal), static_cast<ulng>(nLater));
}

#endif
