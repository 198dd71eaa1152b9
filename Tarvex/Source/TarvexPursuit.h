// Orthogonal matching pursuit of one image over a separable dictionary: the
// pursuit proper, TarvexPursuit (its steps and the checks its callers make
// first are in TarvexSteps.h).
//
// Host-free: it computes only (it may run on a worker thread) and includes no
// host header. Its caller has validated the arguments; it leaves its results
// in a caller-owned workspace whose bases grow with the atoms taken. The
// legacy entry with caller-sized output arrays is Tarvex (Tarvex.h).
#ifndef TARVEX_SOURCE_TARVEX_PURSUIT_H
#define TARVEX_SOURCE_TARVEX_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Conversions.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexCholesky.h"
#include "TarvexSteps.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

// The pursuit proper. Preconditions (the caller's checks): No <= AtomLimit,
// tolerance1 >= 0, the numInd initial indices in range, no squared norm that
// overflows (rule 4 of LinearDependence.h). With 0 <= No the budget is No
// atoms, 0 meaning none. Returns why it ended (OmpStop::kDuplicate: the
// initial subspace holds a duplicate, and workspace.nChosen counts the atoms
// taken before it), also left in workspace.stop; workspace.ssResidule is the
// squared residual norm then.
//
//   mApproxImage   out, szSpaceY x szSpaceX
//   mImage         szSpaceY x szSpaceX
//   mDictionaryY   szSpaceY x nAtomsY;  mDictionaryX  szSpaceX x nAtomsX
//   indY, indX     numInd 1-based initial indices, paired entry by entry
//   workspace      out: nChosen, the bases (szSpaceY*szSpaceX x nChosen),
//                  vIY, vIX, vCn (nChosen each), ssResidule, stop
//   stop           polled once per atom, and within the passes over a big
//                  basis (PolledProducts.h); throws PursuitInterrupted
inline OmpStop TarvexPursuit(double* mApproxImage, double* mImage, double* mDictionaryY,
                             double* mDictionaryX, double tolerance1, ulng szSpaceX,
                             ulng szSpaceY, ulng nAtomsX, ulng nAtomsY, ulng No,
                             const double* indY, const double* indX, ulng numInd,
                             TarvexWorkspace& workspace, const StopPoll& stop = StopPoll{}) {
  TarvexWorkspace& w = workspace;
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  const lng szSignal = static_cast<lng>(szSpaceYX);
  const ulng nIterations = No != 0 ? No : AtomLimit(szSpaceYX, nAtomsY, nAtomsX);
  const OmpStop outOfAtoms = No != 0 ? OmpStop::kBudget : OmpStop::kAtomLimit;
  OmpStop reason = outOfAtoms;
  // The coefficient-space loop where the cost rule picks it; a run it hands
  // over starts again here (TarvexCholesky.h).
  if (UsesCoefficientSpace(w.cholesky.engine, szSpaceY, szSpaceX, nIterations) &&
      TarvexCholeskyPursuit(mApproxImage, mImage, mDictionaryY, mDictionaryX, tolerance1, szSpaceX,
                            szSpaceY, nAtomsX, nAtomsY, nIterations, indY, indX, numInd, w, stop,
                            reason) == CholeskyOutcome::kDone)
    return w.stop = reason;
  reason = outOfAtoms;
  w.Prepare(szSpaceY, szSpaceX, nAtomsY, nAtomsX);
  w.nChosen = 0;
  CopyElements(mImage, w.mResidule.Data(), szSignal);
  const double normImage = Norm(mImage, szSpaceYX, 1);
  w.ssResidule = normImage * normImage;
  ulng k = 0;
  while (k < nIterations) {
    stop();
    const bool prescribed = k < numInd;
    ulng iChosenAtomY = 0, iChosenAtomX = 0;
    double maxValue = 0;
    if (prescribed) {
      iChosenAtomY = ZeroBasedIndex(indY[k]);
      iChosenAtomX = ZeroBasedIndex(indX[k]);
      if (SharesIndexWithNext(indY, indX, k, numInd)) return w.stop = OmpStop::kDuplicate;
    } else {
      ChooseGreedyAtom(w, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtomsY, nAtomsX, k,
                       maxValue, iChosenAtomY, iChosenAtomX);
    }
    const double normAtom = SeparableAtomNorm(mDictionaryY, mDictionaryX, szSpaceY, szSpaceX,
                                              iChosenAtomY, iChosenAtomX);
    if (!prescribed && NoAtomCorrelates(maxValue, normImage, normAtom, szSpaceYX)) {
      reason = OmpStop::kNoAtomCorrelates;
      break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIX.Data()[k] = static_cast<double>(iChosenAtomX) + 1;
    w.vIY.Data()[k] = static_cast<double>(iChosenAtomY) + 1;
    KronAtom(ColumnOf(mDictionaryX, szSpaceX, iChosenAtomX),
             ColumnOf(mDictionaryY, szSpaceY, iChosenAtomY), szSpaceX, szSpaceY, w.vAtom.Data());
    const double normKthAtom = OrthogonalizeAtom(w, szSpaceYX, k, stop);
    if (LiesInSpanOfEarlierAtoms(normKthAtom, normAtom)) {
      if (prescribed) return w.stop = OmpStop::kDuplicate;
      reason = OmpStop::kLinearDependence;
      break;
    }
    w.ssResidule = TakeAtom(w, mImage, normKthAtom, szSpaceYX, k, stop);
    w.nChosen = ++k;
    if (w.ssResidule < tolerance1) {
      reason = OmpStop::kTolerance;
      break;
    }
  }
  if (k >= 1)
    WriteCoefficientsAndApproximation(w, mApproxImage, mImage, szSpaceYX, k);
  else
    WritePlaceholderAtom(w, mApproxImage, szSpaceYX);
  return w.stop = reason;
}

#endif
