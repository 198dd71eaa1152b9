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
#include "Pursuit/GramSchmidtPursuit.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexCholesky.h"
#include "TarvexCoefficients.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// The Gram-Schmidt loop of SolveOmp (Common/Pursuit/GramSchmidtPursuit.h):
// nIterations atoms at most, outOfAtoms the reason when it takes them all.
inline Stop RunGramSchmidtPursuit(const OmpProblem& problem, double* mApproxImage,
                                  std::size_t nIterations, Stop outOfAtoms, TarvexWorkspace& w,
                                  const StopPoll& stop) {
  return RunGramSchmidtLoop<SeparableDictionaryView>(
      {problem.dictionary, problem.image.data, problem.tolerance, problem.vInitialY,
       problem.vInitialX, nIterations, outOfAtoms},
      mApproxImage, w, stop);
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
  const std::size_t szSpaceY = problem.image.rows;
  const std::size_t szSpaceX = problem.image.columns;
  const std::size_t szSpaceYX = Elements(szSpaceY, szSpaceX);
  const std::size_t budget = problem.budget;
  const std::size_t nIterations =
      budget != 0 ? budget
                  : AtomLimit(szSpaceYX, problem.dictionary.AtomsY(), problem.dictionary.AtomsX());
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
