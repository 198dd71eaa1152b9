// The Gram-Schmidt loop of orthogonal matching pursuit over any dictionary
// whose grid of inner products and atoms it can form (SeparableDictionaryView,
// ThreeWayDictionaryView): each step takes the atom of largest |inner
// product| with the residual (or the next initial atom), orthonormalises it
// against the basis (GramSchmidtSteps.h), and stops at the tolerance, the
// budget, an atom in the span of those before, or when no atom correlates
// (LinearDependence.h). The coefficients are settled against the atoms' sum
// (CoefficientSettling.h). The orthogonal pursuits of two and of three
// factors are this loop over their dictionaries, so a third factor of one
// atom of [1] gives the two-way pursuit's results bit for bit. Host-free.
#ifndef COMMON_PURSUIT_GRAM_SCHMIDT_PURSUIT_H
#define COMMON_PURSUIT_GRAM_SCHMIDT_PURSUIT_H

#include <algorithm>
#include <cstddef>
#include <span>

#include "../Core/Stop.h"
#include "../Interruption.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "CoefficientSettling.h"
#include "GramSchmidtSteps.h"
#include "GramSchmidtWorkspace.h"
#include "LinearDependence.h"

// One run of the loop: the signal (dictionary.Space() elements), the
// squared residual norm to get below, the initial atoms as 0-based pairs
// (entry k of each; checked by the caller to be in range), the most atoms to
// take and why the run ends when it takes them all.
template <class Dictionary>
struct GramSchmidtRun {
  const Dictionary& dictionary;
  const double* mSignal;
  double tolerance;
  std::span<const std::size_t> vInitialY, vInitialX;
  std::size_t nIterations;
  Stop outOfAtoms;
};

// The loop of run into mApprox (Space() elements), its atoms, bases and
// squared residual norm in w. Stop::kDuplicate refuses the run: an initial
// atom shares an index with the next or lies in the span of those before;
// w then lists the atoms taken before it and mApprox is not written.
template <class Dictionary>
Stop RunGramSchmidtLoop(const GramSchmidtRun<Dictionary>& run, double* mApprox,
                        GramSchmidtWorkspace& w, const StopPoll& stop) {
  const Dictionary& d = run.dictionary;
  const double* mSignal = run.mSignal;
  const std::size_t szSignal = d.Space();
  const std::size_t numInd = run.vInitialY.size();
  Stop reason = run.outOfAtoms;
  w.Prepare(d);
  w.ForgetAtoms();
  std::copy_n(mSignal, szSignal, w.mResidule.Data());
  const double normSignal = Norm(mSignal, szSignal, 1);
  w.ssResidule = normSignal * normSignal;
  std::size_t k = 0;
  while (k < run.nIterations) {
    stop();
    const bool prescribed = k < numInd;
    std::size_t iY = 0, iX = 0;
    double maxValue = 0;
    if (prescribed) {
      iY = run.vInitialY[k];
      iX = run.vInitialX[k];
      if (SharesIndexWithNext(run.vInitialY, run.vInitialX, k)) return Stop::kDuplicate;
    } else {
      ChooseGreedyAtom(w, d, k, maxValue, iY, iX);
    }
    const double normAtom = d.AtomNorm(iY, iX);
    if (!prescribed && NoAtomCorrelates(maxValue, normSignal, normAtom, szSignal)) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    ListAtom(w, d, k, run.nIterations, iY, iX);
    const double normKthAtom = OrthogonalizeAtom(w, szSignal, k, stop);
    if (LiesInSpanOfEarlierAtoms(normKthAtom, normAtom)) {
      if (prescribed) return Stop::kDuplicate;
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mSignal, normKthAtom, szSignal, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < run.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1) {
    WriteCoefficientsAndApproximation(w, mApprox, mSignal, szSignal, k);
    SettleCoefficients(w, d, {mApprox, nullptr, mSignal}, k);
  } else {
    WritePlaceholderAtom(w, mApprox, szSignal);
  }
  return reason;
}

#endif
