// The three-way pursuit of a cube of which only some elements are known (a
// 0/1 mask), and SolveOmp3, the entry of both forms.
//
// The masked Gram-Schmidt loop of every orthogonal pursuit
// (Common/Pursuit/MaskedGramSchmidtPursuit.h) over the three factors, as
// the two-way masked pursuit (Tarvex/Source/MaskedTarvex.h) is over two.
// The approximation is the coefficients times the full atoms, which fills
// in the missing elements. Host-free.
#ifndef TARVEX3_SOURCE_MASKED_TARVEX3_H
#define TARVEX3_SOURCE_MASKED_TARVEX3_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "Omp3Problem.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/MaskedSeparableOMP.h"
#include "Pursuit/MaskedGramSchmidtPursuit.h"
#include "Tarvex3Pursuit.h"
#include "Tarvex3Workspace.h"
#include "my_types.h"

// The masked loop, for a mask with nObserved known elements, some missing.
inline Stop RunMaskedGramSchmidt3(const Omp3Problem& problem, double* mApprox, Tarvex3Workspace& w3,
                                  std::size_t nObserved, const StopPoll& stop) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  w3.PrepareMasked(d);
  Stop outOfAtoms = Stop::kAtomLimit;
  const std::size_t nIterations =
      Omp3Iterations(problem, ReachableAtoms3(d, nObserved), outOfAtoms);
  return RunMaskedGramSchmidtLoop<ThreeWayDictionaryView>(
      {d, problem.cube, problem.mask, nObserved, problem.tolerance, nIterations,
       outOfAtoms, w3.mSquared.Data(), w3.mInverseSquaredNorms.Data()},
      mApprox, w3.omp, stop);
}

// The pursuit of problem: its approximation into mApprox (the cube's
// Space() elements, on every element), its atoms and end in the workspace,
// which the result views. stop is polled once per atom and within the
// passes over a big basis; it throws PursuitInterrupted. A mask of all ones
// is the pursuit without one, bit for bit; a mask of no known element gives
// the placeholder and a zero approximation. Initial atoms are taken first
// (without a mask; Stop::kDuplicate as for SolveOmp, mApprox then not
// written).
inline Omp3Result SolveOmp3(const Omp3Problem& problem, double* mApprox, Tarvex3Workspace& w,
                            const StopPoll& stop = StopPoll{}) {
  w.Prepare(problem.dictionary);
  const std::size_t szSignal = problem.dictionary.Space();
  const std::size_t nObserved =
      problem.mask != nullptr ? CountObserved(problem.mask, szSignal) : szSignal;
  Omp3Result result =
      nObserved == szSignal
          ? Omp3ResultOf(w, RunGramSchmidt3(problem, mApprox, w, stop), MaskCoverage3::kAll)
          : Omp3ResultOf(w, RunMaskedGramSchmidt3(problem, mApprox, w, nObserved, stop),
                         nObserved == 0 ? MaskCoverage3::kNone : MaskCoverage3::kSome);
  // Rule 4 of LinearDependence.h: atoms far smaller than the cube give
  // coefficients beyond the doubles; the callers refuse them. A refused
  // initial atom leaves the approximation unwritten.
  if (result.stop == Stop::kDuplicate) return result;
  const std::span<const double> c = result.Taken().vCoefficients;
  if (AnyNotFinite(c.data(), c.size()) || AnyNotFinite(mApprox, szSignal))
    result.stop = Stop::kOverflow;
  return result;
}

#endif
