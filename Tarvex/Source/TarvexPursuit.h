// Orthogonal matching pursuit of one image over a separable dictionary: the
// pursuit proper, SolveOmp (its value types are in OmpProblem.h, its steps
// and the checks its callers make first in TarvexSteps.h).
//
// Host-free: it computes only (it may run on a worker thread) and includes no
// host header. Its caller has validated the problem; it leaves its results
// in a caller-owned workspace whose bases grow with the atoms taken. The
// legacy entry with caller-sized output arrays is Tarvex (Tarvex.h).
#ifndef TARVEX_SOURCE_TARVEX_PURSUIT_H
#define TARVEX_SOURCE_TARVEX_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Core/MatrixView.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "OmpProblem.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexCholesky.h"
#include "TarvexCoefficients.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// The Gram-Schmidt loop of SolveOmp: nIterations atoms at most, outOfAtoms
// the reason when it takes them all.
inline Stop RunGramSchmidtPursuit(const OmpProblem& problem, double* mApproxImage,
                                  ulng nIterations, Stop outOfAtoms, TarvexWorkspace& w,
                                  const StopPoll& stop) {
  const auto [mImage, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtomsY, nAtomsX] =
      ArraysOf(problem);
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  const std::size_t numInd = problem.vInitialY.size();
  Stop reason = outOfAtoms;
  w.Prepare(szSpaceY, szSpaceX, nAtomsY, nAtomsX);
  w.ForgetAtoms();
  CopyElements(mImage, w.mResidule.Data(), static_cast<lng>(szSpaceYX));
  const double normImage = Norm(mImage, szSpaceYX, 1);
  w.ssResidule = normImage * normImage;
  ulng k = 0;
  while (k < nIterations) {
    stop();
    const bool prescribed = k < numInd;
    ulng iChosenAtomY = 0, iChosenAtomX = 0;
    double maxValue = 0;
    if (prescribed) {
      iChosenAtomY = static_cast<ulng>(problem.vInitialY[k]);
      iChosenAtomX = static_cast<ulng>(problem.vInitialX[k]);
      if (SharesIndexWithNext(problem.vInitialY, problem.vInitialX, k)) return Stop::kDuplicate;
    } else {
      ChooseGreedyAtom(w, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtomsY, nAtomsX, k,
                       maxValue, iChosenAtomY, iChosenAtomX);
    }
    const double normAtom = SeparableAtomNorm(mDictionaryY, mDictionaryX, szSpaceY, szSpaceX,
                                              iChosenAtomY, iChosenAtomX);
    if (!prescribed && NoAtomCorrelates(maxValue, normImage, normAtom, szSpaceYX)) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIX.Data()[k] = iChosenAtomX;
    w.vIY.Data()[k] = iChosenAtomY;
    KronAtom(ColumnOf(mDictionaryX, szSpaceX, iChosenAtomX),
             ColumnOf(mDictionaryY, szSpaceY, iChosenAtomY), szSpaceX, szSpaceY, w.vAtom.Data());
    const double normKthAtom = OrthogonalizeAtom(w, szSpaceYX, k, stop);
    if (LiesInSpanOfEarlierAtoms(normKthAtom, normAtom)) {
      if (prescribed) return Stop::kDuplicate;
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mImage, normKthAtom, szSpaceYX, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < problem.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1) {
    WriteCoefficientsAndApproximation(w, mApproxImage, mImage, szSpaceYX, k);
    SettleCoefficients(
        w, {mApproxImage, nullptr, mImage, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX}, k);
  } else
    WritePlaceholderAtom(w, mApproxImage, szSpaceYX);
  return reason;
}

// The pursuit of problem: its approximation into approx (szSpaceY x
// szSpaceX, contiguous), its atoms, bases and end in the workspace, which the
// result views. stop is polled once per atom, and within the passes over a
// big basis (PolledProducts.h); it throws PursuitInterrupted.
//
// Stop::kDuplicate refuses the problem: an initial atom repeats or lies in
// the span of those before it. The result then lists the atoms taken before
// it, and approx is not written. Stop::kOverflow refuses it too: a
// coefficient, the approximation or the biorthogonal basis is not finite.
inline OmpResult SolveOmp(const OmpProblem& problem, MatrixView approx, TarvexWorkspace& workspace,
                          const StopPoll& stop = StopPoll{}) {
  TarvexWorkspace& w = workspace;
  const ulng szSpaceY = static_cast<ulng>(problem.image.rows);
  const ulng szSpaceX = static_cast<ulng>(problem.image.columns);
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  const ulng budget = static_cast<ulng>(problem.budget);
  const ulng nIterations =
      budget != 0 ? budget
                  : AtomLimit(szSpaceYX, static_cast<ulng>(problem.dictionaryY.columns),
                              static_cast<ulng>(problem.dictionaryX.columns));
  const Stop outOfAtoms = budget != 0 ? Stop::kBudget : Stop::kAtomLimit;
  Stop reason = outOfAtoms;
  // The coefficient-space loop where the cost rule picks it; a run it hands
  // over starts again here (TarvexCholesky.h).
  if (!(UsesCoefficientSpace(problem.engine, szSpaceY, szSpaceX, nIterations) &&
        TarvexCholeskyPursuit(problem, approx.data, nIterations, w, stop, reason) ==
            CholeskyOutcome::kDone))
    reason = RunGramSchmidtPursuit(problem, approx.data, nIterations, outOfAtoms, w, stop);
  if (reason != Stop::kDuplicate && ResultOverflows(w, approx.data, szSpaceYX))
    reason = Stop::kOverflow;
  w.stop = reason;
  return w.Result();
}

#endif
