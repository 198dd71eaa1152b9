// Orthogonal matching pursuit of one image of which only some pixels are
// known (a 0/1 mask), over a separable dictionary: the pursuit of Tarvex.h
// in the inner product of the observed pixels (MaskedSeparableOMP.h).
//
// It minimises the squared residual norm on the observed pixels by the
// masked Gram-Schmidt loop of every orthogonal pursuit
// (Common/Pursuit/MaskedGramSchmidtPursuit.h) over the separable pair. The
// approximation is returned on the whole grid: the coefficients times the
// full atoms, which fills in the missing pixels.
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
#include "Pursuit/MaskedGramSchmidtPursuit.h"
#include "Pursuit/MaskedSeparableOMP.h"
#include "TarvexCoefficients.h"
#include "TarvexPursuit.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// What a masked pursuit needs beside a TarvexWorkspace, sized once per shape.
struct MaskedTarvexWorkspace {
  ScratchArray mMask;         // the image's mask as 0.0 / 1.0, filled by the caller
  ScratchArray mSquared, mInverseSquaredNorms;  // Y .^ 2 then X .^ 2; the masked atoms'

  double* Prepare(std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtomsY,
                  std::size_t nAtomsX) {
    mSquared.Ensure(Elements(szSpaceY, nAtomsY) + Elements(szSpaceX, nAtomsX));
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
  const SeparableDictionaryView& d = omp.dictionary;
  const double* mMask = problem.mask.data;
  const std::size_t No = omp.budget;
  const std::size_t szSpaceYX = d.Space();
  const std::size_t nObserved = CountObserved(mMask, szSpaceYX);
  if (nObserved == szSpaceYX) return {SolveOmp(omp, approx, w, stop), MaskCoverage::kAll};
  const std::size_t nLimit = AtomLimit(nObserved, d.AtomsY(), d.AtomsX());
  const std::size_t nIterations = No != 0 ? std::min(No, nLimit) : nLimit;
  const Stop outOfAtoms = No != 0 && No <= nLimit ? Stop::kBudget : Stop::kAtomLimit;
  const Stop reason = RunMaskedGramSchmidtLoop<SeparableDictionaryView>(
      {d, omp.image.data, mMask, nObserved, omp.tolerance, nIterations, outOfAtoms,
       masked.mSquared.Data(), masked.mInverseSquaredNorms.Data()},
      approx.data, w, stop);
  w.stop = ResultOverflows(w, approx.data, szSpaceYX) ? Stop::kOverflow : reason;
  return {w.Result(), nObserved == 0 ? MaskCoverage::kNone : MaskCoverage::kSome};
}

#endif
