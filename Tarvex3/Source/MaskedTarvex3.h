// The three-way pursuit of a cube of which only some elements are known (a
// 0/1 mask), and SolveOmp3, the entry of both forms.
//
// As the two-way masked pursuit (Tarvex/Source/MaskedTarvex.h), in the inner
// product of the known elements: each step takes the masked atom of largest
// |<R, W .* atom>| / ||W .* atom|| (MaskedSeparableOMP.h's scores, the
// masked norms being the grid of the squared factors against the mask),
// orthonormalises it against the masked atoms taken, and stops once the
// squared residual norm on the known elements is below the tolerance. The
// approximation is the coefficients times the full atoms, which fills in
// the missing elements. Host-free.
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
#include "Pursuit/AtomSums.h"
#include "Pursuit/CoefficientSettling.h"
#include "Pursuit/GramSchmidtSteps.h"
#include "Tarvex3Pursuit.h"
#include "Tarvex3Workspace.h"
#include "my_types.h"

// 1 / the squared norm of every masked atom (0 for an atom that is zero on
// every known element) into w.mInverseSquaredNorms, and the masked cube as
// the residual. Returns the masked cube's norm.
inline double StartMaskedRun3(const Omp3Problem& problem, Tarvex3Workspace& w) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  w.PrepareMasked(d);
  double* mMask = const_cast<double*>(problem.mask);
  const ThreeWayDictionaryView squared = d.Squared(w.mSquared.Data());
  w.mSquaredScratch.Ensure(squared.GridScratchSize());
  squared.FormGrid(mMask, w.mInverseSquaredNorms.Data(), w.mSquaredScratch.Data());
  InvertPositive(w.mInverseSquaredNorms.Data(), d.Atoms());
  double* mResidule = w.omp.mResidule.Data();
  std::copy_n(problem.cube, d.Space(), mResidule);
  MaskElements(mResidule, mMask, d.Space());
  const double norm = Norm(mResidule, static_cast<ulng>(d.Space()), 1);
  w.omp.ssResidule = norm * norm;
  return norm;
}

// The masked atom of step k of largest score, and its squared score.
inline void ChooseMaskedAtom3(Tarvex3Workspace& w, const ThreeWayDictionaryView& d, ulng k,
                              double& maxSquaredScore, ulng& iY, ulng& iXZ) {
  double* grid = w.omp.mInnerProducts.Data();
  d.FormGrid(w.omp.mResidule.Data(), grid, w.omp.mIntermediate.Data());
  const std::size_t iBest = ScoreMaskedAtoms(grid, w.mInverseSquaredNorms.Data(), d.Atoms());
  maxSquaredScore = grid[iBest];
  CalcIndexYAndX(static_cast<ulng>(iBest), static_cast<ulng>(d.AtomsY()),
                 static_cast<ulng>(d.AtomsXZ()), iY, iXZ);
  // The grid holds squared scores, which SkipTakenAtoms ranks alike.
  SkipTakenAtoms(w.omp, static_cast<ulng>(d.AtomsY()), d.Atoms(), k,
                 maxSquaredScore, iY, iXZ);
}

// The coefficients of the k atoms from the biorthogonal basis (zero on the
// missing elements), settled against the masked atoms' sum as the two-way
// masked pursuit's are: their approximation on the known elements, the
// masked cube minus the residual, is formed in the residual's place. Then
// the approximation as the full atoms' sum (AtomSums.h).
inline void WriteMaskedResults3(Tarvex3Workspace& w, const Omp3Problem& problem, double* mApprox,
                                ulng k) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  GramSchmidtWorkspace& omp = w.omp;
  const std::size_t szSignal = d.Space();
  double* mCube = const_cast<double*>(problem.cube);
  MultiplyMatrixVector(omp.mBeta.Data(), mCube, omp.vCn.Data(), static_cast<lng>(szSignal),
                       static_cast<lng>(k), 'T');
  double* mProjection = omp.mResidule.Data();
  for (std::size_t i = 0; i < szSignal; ++i)
    mProjection[i] = problem.mask[i] * mCube[i] - mProjection[i];
  SettleCoefficients(omp, d, {mProjection, problem.mask, mCube}, k);
  std::fill(mApprox, mApprox + szSignal, 0.0);
  AddAtoms(d, mApprox, TakenAtoms(omp, k), omp.vFactorScratch.Data());
}

// The masked loop, for a mask with nObserved known elements, some missing.
inline Stop RunMaskedGramSchmidt3(const Omp3Problem& problem, double* mApprox, Tarvex3Workspace& w3,
                                  std::size_t nObserved, const StopPoll& stop) {
  const ThreeWayDictionaryView& d = problem.dictionary;
  GramSchmidtWorkspace& w = w3.omp;
  double* mCube = const_cast<double*>(problem.cube);
  const ulng szSignal = static_cast<ulng>(d.Space());
  Stop reason = Stop::kAtomLimit;
  const ulng nIterations =
      static_cast<ulng>(Omp3Iterations(problem, ReachableAtoms3(d, nObserved), reason));
  const double normCube = StartMaskedRun3(problem, w3);
  ulng k = 0;
  while (k < nIterations) {
    stop();
    double maxSquaredScore = 0;
    ulng iY = 0, iXZ = 0;
    ChooseMaskedAtom3(w3, d, k, maxSquaredScore, iY, iXZ);
    // The scores are inner products with the normalised masked atoms.
    if (NoAtomCorrelates(std::sqrt(maxSquaredScore), normCube, 1.0,
                         static_cast<ulng>(nObserved))) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIY.Data()[k] = iY;
    w.vIX.Data()[k] = iXZ;
    d.FormAtom(iY, iXZ, w.vAtom.Data(), w.vFactorScratch.Data());
    MaskElements(w.vAtom.Data(), problem.mask, szSignal);
    const double normKthAtom = OrthogonalizeAtom(w, szSignal, k, stop);
    // Few known elements leave room for few independent masked atoms.
    if (LiesInSpanOfEarlierAtoms(normKthAtom, Norm(w.vAtom.Data(), szSignal, 1))) {
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mCube, normKthAtom, szSignal, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < problem.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1)
    WriteMaskedResults3(w3, problem, mApprox, k);
  else
    WritePlaceholderAtom(w, mApprox, szSignal);
  return reason;
}

// The pursuit of problem: its approximation into mApprox (the cube's
// Space() elements, on every element), its atoms and end in the workspace,
// which the result views. stop is polled once per atom and within the
// passes over a big basis; it throws PursuitInterrupted. A mask of all ones
// is the pursuit without one, bit for bit; a mask of no known element gives
// the placeholder and a zero approximation.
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
  // coefficients beyond the doubles; the callers refuse them.
  const std::span<const double> c = result.Taken().vCoefficients;
  if (AnyNotFinite(c.data(), c.size()) || AnyNotFinite(mApprox, szSignal))
    result.stop = Stop::kOverflow;
  return result;
}

#endif
