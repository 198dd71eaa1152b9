// Orthogonal matching pursuit of one image of which only some pixels are
// known (a 0/1 mask), over a separable dictionary: the pursuit of Tarvex.h
// in the inner product of the observed pixels (MaskedSeparableOMP.h).
//
// It minimises the squared residual norm on the observed pixels: each step
// takes the masked atom of largest normalised inner product with the
// residual, orthonormalises it against the masked atoms taken (the same
// Gram-Schmidt, re-orthogonalisation and biorthogonal update as Tarvex.h),
// and stops once the squared residual norm on the observed pixels is below
// the tolerance. The approximation is returned on the whole grid: the
// coefficients times the full atoms, which fills in the missing pixels.
//
// Host-free, as SolveOmp: the caller has checked the problem.
#ifndef TARVEX_SOURCE_MASKED_TARVEX_H
#define TARVEX_SOURCE_MASKED_TARVEX_H

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ColumnStore.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/MaskedSeparableOMP.h"
#include "TarvexCoefficients.h"
#include "TarvexPursuit.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// What a masked pursuit needs beside a TarvexWorkspace, sized once per shape.
struct MaskedTarvexWorkspace {
  ScratchArray mMask;         // the image's mask as 0.0 / 1.0, filled by the caller
  ScratchArray mSquaredY, mSquaredX, mInverseSquaredNorms;

  double* Prepare(ulng szSpaceY, ulng szSpaceX, ulng nAtomsY, ulng nAtomsX) {
    mSquaredY.Ensure(Elements(szSpaceY, nAtomsY));
    mSquaredX.Ensure(Elements(szSpaceX, nAtomsX));
    mInverseSquaredNorms.Ensure(Elements(nAtomsY, nAtomsX));
    return mMask.Ensure(Elements(szSpaceY, szSpaceX));
  }
};

// How a masked pursuit went: every pixel observed (the pursuit was the
// unmasked one, bit for bit), some, or none (no atom, approximation zero).
enum class MaskCoverage { kAll, kSome, kNone };

// The pursuit of a masked image: omp's image on the pixels where mask is 1.
// omp takes no initial atoms; its engine serves a mask of all ones.
struct MaskedOmpProblem {
  OmpProblem omp;
  ConstMatrixView mask;  // szSpaceY x szSpaceX, 0.0 or 1.0
};

struct MaskedOmpResult {
  OmpResult omp;
  MaskCoverage coverage = MaskCoverage::kAll;
};

// The coefficients from the final biorthogonal basis (whose columns vanish
// on the missing pixels, so the whole image may be read), settled against
// the masked atoms' sum (TarvexCoefficients.h): their approximation on the
// observed pixels, the masked image minus the residual, is formed in
// w.mResidule. Then the approximation on the whole grid.
inline void WriteMaskedResults(TarvexWorkspace& w, double* mApproxImage, double* mImage,
                               const double* mMask, double* mDictionaryY, double* mDictionaryX,
                               ulng szSpaceY, ulng szSpaceX, ulng k) {
  const std::size_t szSpaceYX = Elements(szSpaceY, szSpaceX);
  MultiplyMatrixVector(w.mBeta.Data(), mImage, w.vCn.Data(), static_cast<lng>(szSpaceYX),
                       static_cast<lng>(k), 'T');
  double* mProjection = w.mResidule.Data();
  for (std::size_t i = 0; i < szSpaceYX; ++i)
    mProjection[i] = mMask[i] * mImage[i] - mProjection[i];
  SettleCoefficients(
      w, {mProjection, mMask, mImage, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX}, k);
  std::fill(mApproxImage, mApproxImage + szSpaceYX, 0.0);
  AddSeparableAtoms(mApproxImage, mDictionaryY, mDictionaryX, w.Result().atoms, szSpaceY,
                    szSpaceX);
}

// The start of a masked run: the workspaces for its shape, the reciprocal
// squared norms of the masked atoms, and the residual as the masked image.
// Returns the masked image's norm.
inline double StartMaskedRun(const MaskedOmpProblem& problem, TarvexWorkspace& w,
                             MaskedTarvexWorkspace& masked) {
  const OmpProblem& omp = problem.omp;
  double* mMask = ReadOnlyData(problem.mask);
  const SeparableDictionaryView& d = omp.dictionary;
  const ulng szSpaceY = d.SpaceY(), szSpaceX = d.SpaceX(), nAtomsY = d.AtomsY(),
             nAtomsX = d.AtomsX();
  const std::size_t szSpaceYX = d.Space();
  w.Prepare(d);
  w.ForgetAtoms();
  SquareElements(d.Y(), masked.mSquaredY.Data(), Elements(szSpaceY, nAtomsY));
  SquareElements(d.X(), masked.mSquaredX.Data(), Elements(szSpaceX, nAtomsX));
  CalcMaskedInverseSquaredNorms(masked.mSquaredY.Data(), masked.mSquaredX.Data(), mMask, nAtomsY,
                                nAtomsX, szSpaceY, szSpaceX, masked.mInverseSquaredNorms.Data(),
                                w.mIntermediate.Data());
  double* mResidule = w.mResidule.Data();
  CopyElements(ReadOnlyData(omp.image), mResidule, static_cast<lng>(szSpaceYX));
  MaskElements(mResidule, mMask, szSpaceYX);
  const double normImage = Norm(mResidule, static_cast<ulng>(szSpaceYX), 1);
  w.ssResidule = normImage * normImage;
  return normImage;
}

// The pursuit of problem into approx (on every pixel). Preconditions as
// SolveOmp's. A mask of all ones runs SolveOmp itself. The budget is also
// held to the number of observed pixels, beyond which the masked atoms
// cannot be independent. The image's missing pixels are never read into the
// results (any finite value).
//
// The result is SolveOmp's, with the coefficients those of the full atoms
// and the bases in the inner product of the observed pixels: the orthonormal
// basis of the masked atoms and the basis biorthogonal to them, both zero
// on the missing pixels; the squared residual norm on the observed pixels.
// masked is prepared for the problem's shape (MaskedTarvexWorkspace::Prepare).
// Stop::kOverflow as for SolveOmp.
inline MaskedOmpResult SolveMaskedOmp(const MaskedOmpProblem& problem, MatrixView approx,
                                      TarvexWorkspace& workspace, MaskedTarvexWorkspace& masked,
                                      const StopPoll& stop = StopPoll{}) {
  TarvexWorkspace& w = workspace;
  const OmpProblem& omp = problem.omp;
  double* mApproxImage = approx.data;
  const SeparableDictionaryView& d = omp.dictionary;
  double* mImage = ReadOnlyData(omp.image);
  double* mDictionaryY = d.Y();
  double* mDictionaryX = d.X();
  const ulng szSpaceY = d.SpaceY(), szSpaceX = d.SpaceX(), nAtomsY = d.AtomsY(),
             nAtomsX = d.AtomsX();
  double* mMask = ReadOnlyData(problem.mask);
  const ulng No = static_cast<ulng>(omp.budget);
  const double tolerance1 = omp.tolerance;
  const std::size_t szSpaceYX = Elements(szSpaceY, szSpaceX);
  const std::size_t nObserved = CountObserved(mMask, szSpaceYX);
  if (nObserved == szSpaceYX) return {SolveOmp(omp, approx, w, stop), MaskCoverage::kAll};
  const ulng nLimit = AtomLimit(static_cast<ulng>(nObserved), nAtomsY, nAtomsX);
  const ulng nIterations = No != 0 ? std::min(No, nLimit) : nLimit;
  const double normImage = StartMaskedRun(problem, w, masked);
  double* mResidule = w.mResidule.Data();
  Stop reason = No != 0 && No <= nLimit ? Stop::kBudget : Stop::kAtomLimit;
  ulng k = 0;
  while (k < nIterations) {
    stop();
    double maxSquaredScore = 0;
    ulng iY = 0, iX = 0;
    ChooseMaskedAtom(mDictionaryY, mDictionaryX, mResidule, masked.mInverseSquaredNorms.Data(),
                     nAtomsY, nAtomsX, szSpaceY, szSpaceX, maxSquaredScore, iY, iX,
                     w.mInnerProducts.Data(), w.mIntermediate.Data());
    // The grid holds squared scores, which SkipTakenAtoms ranks alike.
    SkipTakenAtoms(w, nAtomsY, d.Atoms(), k, maxSquaredScore, iY, iX);
    // The scores are inner products with the normalised masked atoms.
    if (NoAtomCorrelates(std::sqrt(maxSquaredScore), normImage, 1.0,
                         static_cast<ulng>(nObserved))) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIX.Data()[k] = iX;
    w.vIY.Data()[k] = iY;
    KronAtom(ColumnOf(mDictionaryX, szSpaceX, iX), ColumnOf(mDictionaryY, szSpaceY, iY), szSpaceX,
             szSpaceY, w.vAtom.Data());
    MaskElements(w.vAtom.Data(), mMask, szSpaceYX);
    const double normKthAtom = OrthogonalizeAtom(w, static_cast<ulng>(szSpaceYX), k, stop);
    // Few observed pixels leave room for few independent masked atoms.
    if (LiesInSpanOfEarlierAtoms(normKthAtom, Norm(w.vAtom.Data(), static_cast<ulng>(szSpaceYX), 1))) {
      reason = Stop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mImage, normKthAtom, static_cast<ulng>(szSpaceYX), k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < tolerance1) {
      reason = Stop::kTolerance;
      break;
    }
  }
  if (k >= 1)
    WriteMaskedResults(w, mApproxImage, mImage, mMask, mDictionaryY, mDictionaryX, szSpaceY,
                       szSpaceX, k);
  else
    WritePlaceholderAtom(w, mApproxImage, static_cast<ulng>(szSpaceYX));
  w.stop = ResultOverflows(w, mApproxImage, szSpaceYX) ? Stop::kOverflow : reason;
  return {w.Result(), nObserved == 0 ? MaskCoverage::kNone : MaskCoverage::kSome};
}

#endif
