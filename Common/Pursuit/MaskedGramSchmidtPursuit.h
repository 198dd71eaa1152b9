// The Gram-Schmidt loop of orthogonal matching pursuit of a signal of which
// only some elements are known (a 0/1 mask), over any dictionary the
// unmasked loop takes (GramSchmidtPursuit.h), in the inner product of the
// known elements: each step takes the masked atom of largest
// |<R, W .* atom>| / ||W .* atom|| (MaskedSeparableOMP.h's scores, the
// masked atoms' squared norms being the grid of the squared factors against
// the mask), orthonormalises it against the masked atoms taken, and stops
// once the squared residual norm on the known elements is below the
// tolerance. The approximation is the coefficients times the full atoms,
// which fills in the missing elements. Host-free.
#ifndef COMMON_PURSUIT_MASKED_GRAM_SCHMIDT_PURSUIT_H
#define COMMON_PURSUIT_MASKED_GRAM_SCHMIDT_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "../Core/Stop.h"
#include "../Interruption.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "AtomSums.h"
#include "CoefficientSettling.h"
#include "GramSchmidtSteps.h"
#include "GramSchmidtWorkspace.h"
#include "LinearDependence.h"
#include "MaskedSeparableOMP.h"

// One masked run: the signal and its mask (dictionary.Space() elements
// each), nObserved elements known and some missing, the squared residual
// norm to get below on them, the most atoms to take and why the run ends
// when it takes them all. mSquared (dictionary.SquaredSize() doubles) and
// vInverseSquaredNorms (dictionary.Atoms()) are the run's scratch.
template <class Dictionary>
struct MaskedGramSchmidtRun {
  const Dictionary& dictionary;
  const double* mSignal;
  const double* mMask;
  std::size_t nObserved;
  double tolerance;
  std::size_t nIterations;
  Stop outOfAtoms;
  double* mSquared;
  double* vInverseSquaredNorms;
};

// The start of a masked run: w prepared, 1 / the squared norm of every
// masked atom (0 for an atom that is zero on every known element, which so
// never scores above 0) into run.vInverseSquaredNorms, the grid of the
// squared factors against the mask formed by the selection's own products,
// and the masked signal as the residual. Returns the masked signal's norm.
template <class Dictionary>
double StartMaskedRun(const MaskedGramSchmidtRun<Dictionary>& run, GramSchmidtWorkspace& w) {
  const Dictionary& d = run.dictionary;
  w.Prepare(d);
  w.ForgetAtoms();
  d.Squared(run.mSquared).FormGrid(run.mMask, run.vInverseSquaredNorms, w.mIntermediate.Data());
  InvertPositive(run.vInverseSquaredNorms, d.Atoms());
  double* mResidule = w.mResidule.Data();
  std::copy_n(run.mSignal, d.Space(), mResidule);
  MaskElements(mResidule, run.mMask, d.Space());
  const double norm = Norm(mResidule, d.Space(), 1);
  w.ssResidule = norm * norm;
  return norm;
}

// The masked atom of step k of largest normalised inner product with the
// masked residual, and the square of that normalised magnitude. Atoms are
// ranked by the square <R, W.*a>^2 / N, which ranks them as
// |<R, W.*a>| / sqrt(N) does without a square root per atom and step; the
// square is at most the residual's squared norm. Among equal scores the
// first position of the grid wins, as in the unmasked selection.
template <class Dictionary>
void ChooseMaskedAtom(GramSchmidtWorkspace& w, const MaskedGramSchmidtRun<Dictionary>& run,
                      std::size_t k, double& maxSquaredScore, std::size_t& iY, std::size_t& iX) {
  const Dictionary& d = run.dictionary;
  double* grid = w.mInnerProducts.Data();
  d.FormGrid(w.mResidule.Data(), grid, w.mIntermediate.Data());
  const std::size_t iBest = ScoreMaskedAtoms(grid, run.vInverseSquaredNorms, d.Atoms());
  maxSquaredScore = grid[iBest];
  CalcIndexYAndX(iBest, d.AtomsY(), 0, iY, iX);
  // The grid holds squared scores, which SkipTakenAtoms ranks alike.
  SkipTakenAtoms(w, d, k, maxSquaredScore, iY, iX);
}

// The coefficients of the k atoms from the biorthogonal basis (whose
// columns vanish on the missing elements, so the whole signal may be read),
// settled against the masked atoms' sum: their approximation on the known
// elements, the masked signal minus the residual, is formed in w.mResidule.
// Then the approximation on every element, as the full atoms' sum.
template <class Dictionary>
void WriteMaskedResults(GramSchmidtWorkspace& w, const MaskedGramSchmidtRun<Dictionary>& run,
                        double* mApprox, std::size_t k) {
  const Dictionary& d = run.dictionary;
  const std::size_t szSignal = d.Space();
  MultiplyMatrixVector(w.mBeta.Data(), run.mSignal, w.vCn.Data(), szSignal, k, 'T');
  double* mProjection = w.mResidule.Data();
  for (std::size_t i = 0; i < szSignal; ++i)
    mProjection[i] = run.mMask[i] * run.mSignal[i] - mProjection[i];
  SettleCoefficients(w, d, {mProjection, run.mMask, run.mSignal}, k);
  std::fill(mApprox, mApprox + szSignal, 0.0);
  AddAtoms(d, mApprox, TakenAtoms(w, k), w.vFactorScratch.Data());
}

// The masked loop of run into mApprox (every element), its atoms, bases (in
// the inner product of the known elements, zero on the missing ones) and
// squared residual norm on the known elements in w.
template <class Dictionary>
Stop RunMaskedGramSchmidtLoop(const MaskedGramSchmidtRun<Dictionary>& run, double* mApprox,
                              GramSchmidtWorkspace& w, const StopPoll& stop) {
  const Dictionary& d = run.dictionary;
  const std::size_t szSignal = d.Space();
  const double normSignal = StartMaskedRun(run, w);
  Stop reason = run.outOfAtoms;
  std::size_t k = 0;
  while (k < run.nIterations) {
    stop();
    double maxSquaredScore = 0;
    std::size_t iY = 0, iX = 0;
    ChooseMaskedAtom(w, run, k, maxSquaredScore, iY, iX);
    // The scores are inner products with the normalised masked atoms.
    if (NoAtomCorrelates(std::sqrt(maxSquaredScore), normSignal, 1.0, run.nObserved)) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    ListAtom(w, d, k, run.nIterations, iY, iX);
    MaskElements(w.vAtom.Data(), run.mMask, szSignal);
    const double normKthAtom = OrthogonalizeAtom(w, szSignal, k, stop);
    // Few known elements leave room for few independent masked atoms.
    if (LiesInSpanOfEarlierAtoms(normKthAtom, Norm(w.vAtom.Data(), szSignal, 1))) {
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, run.mSignal, normKthAtom, szSignal, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < run.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1)
    WriteMaskedResults(w, run, mApprox, k);
  else
    WritePlaceholderAtom(w, mApprox, szSignal);
  return reason;
}

#endif
