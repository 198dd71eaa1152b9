// The orthogonal pursuit in coefficient space (Common/Pursuit/CholeskyOMP.h):
// the same atoms, stopping rules and outputs as the Gram-Schmidt loop of
// TarvexPursuit.h, with the chosen atoms kept as the Cholesky factor of their
// Gram matrix and the bases formed once at the end. A step costs O(k^2) in the
// factor plus one matrix product for the next selection, instead of nine
// passes over two N-by-k bases.
//
// The factor is exact enough only while the atoms are well apart: its
// pivot, the squared norm of the new atom's part outside the span of the
// atoms before, carries an absolute error of about the rounding unit times
// the atom's squared norm, where the Gram-Schmidt loop resolves that part's
// norm itself to the rounding unit. Where a decision depends on digits the
// factor does not have, the run is handed to the Gram-Schmidt loop, which
// starts again from the first atom and so gives exactly the results the
// Gram-Schmidt path gives on its own. The cases, step by step:
//
//   1. The new atom's pivot is at least kPivotBound times its squared norm
//      (its part outside the span at least 1e-4 of its norm): the step is
//      taken here. The Gram-Schmidt loop would take it too: its span check
//      (LiesInSpanOfEarlierAtoms) fires only below 1e-10 of the norm.
//   2. The pivot is below that bound (nearly dependent atoms, a duplicate of
//      an earlier atom, a zero atom): handed over; the Gram-Schmidt loop
//      takes the atom, refuses a prescribed one with its own span check and
//      message, or ends the run on linear dependence.
//   3. The best two correlations of a greedy step, among the atoms not yet
//      taken (the taken ones are left out of every choice, as in the
//      Gram-Schmidt loop), are closer than kNearTieBand of the correlation
//      scale (the image's norm times the largest atom norm), where rounding
//      may decide between them: handed over, so that the Gram-Schmidt loop
//      picks as it always has. A tie in the first selection is not one: it
//      is computed the same way by both.
//   4. The squared residual norm, computed here as the image's minus that of
//      its projection, is within kResiduleBand of the squared image norm of
//      the tolerance: the residual is formed explicitly and its squared
//      norm decides; if that too is within kResiduleBand of the tolerance
//      (relative to the tolerance), handed over.
//   5. The largest correlation is within kNearTieBand of the correlation
//      scale of either bound under which no atom correlates (the absolute
//      floor and the residual's rounding noise, NoAtomCorrelates): handed
//      over. Beyond the band the run ends here, on no atom correlating.
//   6. A prescribed atom shares an index with the next one: handed over, so
//      that the Gram-Schmidt loop reports the duplicate with the atoms before
//      it in the outputs.
//   7. At the end the first of the two passes that form the bases lost more
//      than kRepairableOrthogonalityLoss of orthogonality (a factor too
//      poorly conditioned): handed over. A run asked for no bases forms
//      them only when an estimate of the factor's condition cannot rule
//      this case out (WriteCholeskyResultsWithoutBases).
#ifndef TARVEX_SOURCE_TARVEX_CHOLESKY_H
#define TARVEX_SOURCE_TARVEX_CHOLESKY_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "OmpProblem.h"
#include "Pursuit/CholeskyOMP.h"
#include "Pursuit/CholeskyWorkspace.h"
#include "Pursuit/CoefficientSpaceSteps.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexCoefficients.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// How a coefficient-space run ended.
enum class CholeskyOutcome { kDone, kHandOver };

// The cost rule between the two loops, with N = szSpaceY * szSpaceX. A
// Gram-Schmidt step streams the two N-by-k bases about nine times (level-2
// products, bound by memory); a coefficient-space step forms the next
// selection's input in one level-3 product of about N * k (or nAtomsY *
// nAtomsX * k) multiplications and the run pays about 4 N k^2 once, at the
// end, in level-3 products for the bases, besides the Gram matrices and
// the correlations with the image at the start. Measured on one core with
// 2x redundant dictionaries (benchmarks/tools/tarvex_engines, the time of
// the coefficient-space loop over the Gram-Schmidt loop's; the machine
// shared, so read them as +-10%):
//
//   side \ atoms    4     8    16    32    64   128   256
//      8          1.44  1.38  1.27  1.27
//     12          1.37  1.01  0.94  1.09  1.02
//     16          1.42  1.07  0.94  0.73  0.77  0.70
//     24          1.24  0.76  0.78  0.71  0.66  0.54  0.51
//     32          1.28  0.85  0.72  0.73  0.52  0.48  0.44
//     48          0.93  0.68  0.52  0.43  0.47  0.49  0.41
//     64          0.89  0.63  0.47  0.43  0.41  0.47  0.48
//
// so the Gram-Schmidt loop keeps blocks below 16x16 elements (12x12 is even)
// and short runs: under 16 atoms below 24x24, under 8 below 48x48. A run
// without a budget counts as long: its limit is the element count. Batches
// follow the same rule, so a block gets the same bits in a batch as alone;
// their loops scale alike over threads (benchmarks/tools/block_scaling).
inline bool PrefersCoefficientSpace(std::size_t szSpaceY, std::size_t szSpaceX,
                                    std::size_t nIterations) {
  const std::uint64_t szSpaceYX = std::uint64_t{szSpaceY} * szSpaceX;
  if (szSpaceYX < 256) return false;
  const std::size_t shortest = szSpaceYX < 576 ? 16 : szSpaceYX < 2304 ? 8 : 4;
  return nIterations >= shortest;
}

// Whether a pursuit runs in coefficient space first.
inline bool UsesCoefficientSpace(TarvexEngine engine, std::size_t szSpaceY, std::size_t szSpaceX,
                                 std::size_t nIterations) {
  if (engine != TarvexEngine::kBySize) return engine == TarvexEngine::kCoefficientSpace;
  return PrefersCoefficientSpace(szSpaceY, szSpaceX, nIterations);
}

// The sizes and data of problem.
inline CholeskyProblem CholeskyProblemOf(const OmpProblem& problem) {
  const SeparableDictionaryView& d = problem.dictionary;
  return {problem.image.data, d.Y(),      d.X(),      d.SpaceY(),
          d.SpaceX(),         d.AtomsY(), d.AtomsX(), d.Space()};
}

// The outputs of the k >= 1 atoms taken: both bases from the factor, the
// coefficients and the approximation as the Gram-Schmidt loop writes them.
// Returns false (case 7) when the bases cannot be formed from the factor.
// The coefficients are then settled (TarvexCoefficients.h) against the
// factor of the atoms over Q, the product of the two passes' factors.
// w.ssResidule gets the squared norm of the residual formed from Q. stop is
// polled while the bases are formed.
inline bool WriteCholeskyResults(TarvexWorkspace& w, const CholeskyProblem& p, double* mApproxImage,
                                 std::size_t k, const StopPoll& stop) {
  CholeskyWorkspace& ch = w.cholesky;
  w.ReserveAtom(k - 1, k);
  for (std::size_t j = 0; j < k; ++j)
    KronAtom(ch.mChosenX.Column(j), ch.mChosenY.Column(j), p.szSpaceX, p.szSpaceY,
             w.mOrthogonal.Column(j));
  const std::size_t nFactor = Elements(k, k);
  if (!FormBasesFromFactor(w.mOrthogonal.Data(), w.mBeta.Data(), ch.vPackedR.Data(), p.szSpaceYX,
                           k, ch.mR.Ensure(nFactor), ch.mR2.Ensure(nFactor), stop))
    return false;
  const std::size_t szSignal = p.szSpaceYX;
  double* vProjections = ch.vCoefficients.Data();
  MultiplyMatrixVectorSmallOrBlas(w.mOrthogonal.Data(), p.mImage, vProjections, szSignal, k, 'T');
  CopyElements(p.mImage, w.mResidule.Data(), szSignal);
  AddMatrixVectorSmallOrBlas(w.mResidule.Data(), w.mOrthogonal.Data(), vProjections, -1.0, szSignal,
                             k, 'N');
  const double residuleNorm = Norm(w.mResidule.Data(), p.szSpaceYX, 1);
  w.ssResidule = residuleNorm * residuleNorm;
  WriteCoefficientsAndApproximation(w, mApproxImage, p.mImage, p.szSpaceYX, k);
  PackUpperFactor(ch.mR.Data(), k, w.vPackedR.Data());
  SettleCoefficients(w,
                     {mApproxImage, nullptr, p.mImage, p.mDictionaryY, p.mDictionaryX,
                      p.szSpaceY, p.szSpaceX},
                     k);
  w.nChosen = k;
  return true;
}

// The bound on the estimated condition number of the k atoms' Gram matrix
// under which a run leaves its bases unformed. Case 7 needs a first pass
// that loses 1e-2 of orthogonality, about the rounding unit times that
// condition number: beyond 1e13, far from the bound even where the estimate
// is low by a factor of a thousand. Below it, the coefficients solved from
// the factor and refined once against the explicit residual are as exact
// as those of the bases, and agree with them to about the rounding unit
// times the factor's condition number (1e-12 relative at 1e4).
inline constexpr double kWithoutBasesConditionBound = 1e8;

// An estimate of the condition number of G = R'R from below for its
// smallest eigenvalue (two steps of inverse iteration from an alternating
// vector, two triangular solves each) and from above for its largest (its
// trace, the sum of the atoms' squared norms). vScratch holds 2 k.
inline double EstimateGramCondition(const double* vPackedR, std::size_t k, double* vScratch) {
  double* v = vScratch;
  double* u = vScratch + k;
  double trace = 0;
  for (std::size_t j = 0; j < k; ++j) {
    const double* column = vPackedR + PackedColumnStart(j);
    for (std::size_t i = 0; i <= j; ++i) trace += column[i] * column[i];
    v[j] = (j % 2 == 0) ? 1.0 : -1.0;
  }
  double growth = 0;
  for (int step = 0; step < 2; ++step) {
    const double before = std::sqrt(small_vector::Dot(v, v, k));
    std::copy_n(v, k, u);
    PackedTriangularSolve(vPackedR, u, k, 'T');
    PackedTriangularSolve(vPackedR, u, k, 'N');
    const double after = std::sqrt(small_vector::Dot(u, u, k));
    growth = after / before;
    if (!(growth < HUGE_VAL)) return HUGE_VAL;
    for (std::size_t j = 0; j < k; ++j) v[j] = u[j] / after;
  }
  return trace * growth;
}

// The outputs of the k >= 1 atoms taken as WriteCholeskyResults writes them
// but with neither basis: the coefficients from the factor, refined once
// against the residual of the atoms formed separably, the approximation as
// the image minus that residual, w.ssResidule its squared norm. Returns
// false, leaving the outputs to WriteCholeskyResults (which forms the bases
// then only), when the factor is too poorly conditioned to rule out case 7
// without them or when the coefficients do not add up to the
// approximation, whose repair solves against the orthonormal basis.
inline bool WriteCholeskyResultsWithoutBases(TarvexWorkspace& w, const CholeskyProblem& p,
                                             double* mApproxImage, std::size_t k) {
  CholeskyWorkspace& ch = w.cholesky;
  double* mScaled = ch.mScaled.Ensure(
      std::max(Elements(p.LargestSide(), ch.mChosenY.Capacity()), Elements(2, k)));
  if (!(EstimateGramCondition(ch.vPackedR.Data(), k, mScaled) <= kWithoutBasesConditionBound))
    return false;
  double* vC = ch.vCoefficients.Data();
  double* mResidule = w.mResidule.Data();
  SolveCoefficients(ch.vPackedR.Data(), ch.vProjections.Data(), k, vC);
  SubtractChosenAtoms(p.mImage, ch.mChosenY.Data(), p.szSpaceY, ch.mChosenX.Data(), p.szSpaceX,
                      vC, k, mScaled, mResidule);
  p.Dictionary().FormGrid(mResidule, w.mInnerProducts.Data(), w.mIntermediate.Data());
  double* vCorrection = w.vCn.Data();
  for (std::size_t j = 0; j < k; ++j)
    vCorrection[j] = w.mInnerProducts.Data()[Elements(p.nAtomsY, w.vIX.Data()[j]) + w.vIY.Data()[j]];
  PackedTriangularSolve(ch.vPackedR.Data(), vCorrection, k, 'T');
  PackedTriangularSolve(ch.vPackedR.Data(), vCorrection, k, 'N');
  for (std::size_t j = 0; j < k; ++j) vCorrection[j] += vC[j];
  SubtractChosenAtoms(p.mImage, ch.mChosenY.Data(), p.szSpaceY, ch.mChosenX.Data(), p.szSpaceX,
                      w.vCn.Data(), k, mScaled, mResidule);
  const double residuleNorm = Norm(mResidule, p.szSpaceYX, 1);
  w.ssResidule = residuleNorm * residuleNorm;
  const std::size_t szSignal = p.szSpaceYX;
  AddVectors1(mResidule, p.mImage, -1, szSignal);
  CopyElements(mResidule, mApproxImage, szSignal);
  const SeparableDictionaryView d = p.Dictionary();
  const AtomSumTarget sums{mApproxImage, nullptr, p.mImage};
  if (!AtomSumWithinRounding(AtomSumMiss(w, d, sums, k), AtomSumScale(w, d, sums, k), k))
    return false;
  w.nChosen = k;
  w.basesFormed = false;
  return true;
}

inline CholeskyOutcome HandOverRun(CholeskyWorkspace& ch, HandOverReason reason) {
  ch.lastHandOver = reason;
  ++ch.nHandedOver[static_cast<int>(reason)];
  return CholeskyOutcome::kHandOver;
}

// The pursuit of SolveOmp (same problem and preconditions) in coefficient
// space. kDone: the results are in the workspace and mApproxImage as the
// Gram-Schmidt loop leaves them, and reason (on entry the reason of a run
// that takes all nIterations atoms) says why it ended. kHandOver: nothing of
// the outputs is written; the caller runs the Gram-Schmidt loop instead.
inline CholeskyOutcome TarvexCholeskyPursuit(const OmpProblem& problem, double* mApproxImage,
                                             std::size_t nIterations, TarvexWorkspace& w,
                                             const StopPoll& stop, Stop& reason) {
  CholeskyWorkspace& ch = w.cholesky;
  ++ch.nRuns;
  ch.lastHandOver = HandOverReason::kNone;
  CholeskyProblem p = CholeskyProblemOf(problem);
  w.Prepare(p.szSpaceY, p.szSpaceX, p.nAtomsY, p.nAtomsX);
  w.ForgetAtoms();
  PrepareCholeskyRun(w, ch, p);
  const std::size_t numInd = problem.vInitialY.size();
  const double tolerance = problem.tolerance;
  double squaredProjections = 0;
  std::size_t k = 0;
  while (k < nIterations) {
    stop();
    const bool prescribed = k < numInd;
    std::size_t iY = 0, iX = 0;
    if (prescribed) {
      iY = problem.vInitialY[k];
      iX = problem.vInitialX[k];
      if (SharesIndexWithNext(problem.vInitialY, problem.vInitialX, k))
        return HandOverRun(ch, HandOverReason::kSharedIndex);
    } else {
      bool noAtomCorrelates = false;
      const HandOverReason ambiguous = ChooseCorrelatedAtom(w, ch, p, k, iY, iX, noAtomCorrelates);
      if (ambiguous != HandOverReason::kNone) return HandOverRun(ch, ambiguous);
      if (noAtomCorrelates) {
        reason = Stop::kNoAtomCorrelates;
        break;
      }
    }
    ch.ReserveAtom(k, nIterations);
    w.vIY.Reserve(std::size_t{k} + 1, nIterations);
    w.vIX.Reserve(std::size_t{k} + 1, nIterations);
    w.vCn.Reserve(std::size_t{k} + 1, nIterations);
    double squaredProjection = 0;
    if (!TakeAtomInFactor(ch, p, iY, iX, k, squaredProjection))
      return HandOverRun(ch, HandOverReason::kPivot);
    w.vIX.Data()[k] = iX;
    w.vIY.Data()[k] = iY;
    squaredProjections += squaredProjection;
    ++k;
    double ssResidule = p.squaredImageNorm - squaredProjections;
    if (std::fabs(ssResidule - tolerance) <= kResiduleBand * p.squaredImageNorm) {
      ssResidule = ExplicitResiduleSquaredNorm(w, ch, p, k);
      if (std::fabs(ssResidule - tolerance) <= kResiduleBand * tolerance)
        return HandOverRun(ch, HandOverReason::kResidule);
    }
    if (ssResidule < tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k == 0) {
    WritePlaceholderAtom(w, mApproxImage, p.szSpaceYX);
    w.ssResidule = p.squaredImageNorm;
    return CholeskyOutcome::kDone;
  }
  if (!problem.formBases && WriteCholeskyResultsWithoutBases(w, p, mApproxImage, k))
    return CholeskyOutcome::kDone;
  if (!WriteCholeskyResults(w, p, mApproxImage, k, stop))
    return HandOverRun(ch, HandOverReason::kBases);
  return CholeskyOutcome::kDone;
}

#endif
