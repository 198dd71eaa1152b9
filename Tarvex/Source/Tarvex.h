// Orthogonal matching pursuit of one image over a separable dictionary.
//
// Two entries. The pursuit proper, TarvexPursuit, computes only: its caller
// has validated the arguments, it never touches the host (it may run on a
// worker thread), and it leaves its results in a caller-owned workspace whose
// bases grow with the atoms taken. Tarvex, the entry with caller-sized output
// arrays, checks what the pursuit takes for granted first: it prints the
// reason and returns 1 for a refused budget or tolerance or a duplicate in
// the initial subspace, and an invalid initial index ends the whole host call
// from inside ValidateIndex, so all scratch here is owned and released by
// that exit too.
#ifndef TARVEX_SOURCE_TARVEX_H
#define TARVEX_SOURCE_TARVEX_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Conversions.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexWorkspace.h"
#include "mex.h"
#include "my_types.h"

// The most atoms a pursuit can take: no more than the image has elements and
// no more than there are atom pairs. The pair count is formed in 64 bits
// because two 32-bit atom counts can wrap to a small product.
inline ulng AtomLimit(ulng szSpaceYX, ulng nAtomsY, ulng nAtomsX) {
  const std::uint64_t nAtomsYX = std::uint64_t{nAtomsY} * nAtomsX;
  return static_cast<ulng>(std::min<std::uint64_t>(szSpaceYX, nAtomsYX));
}

inline double* ColumnOf(double* matrix, ulng nRows, ulng column) {
  return matrix + Elements(nRows, column);
}

// Reads an index that IndicesInRange has accepted, 0-based.
inline ulng ZeroBasedIndex(double oneBasedIndex) {
  return TruncateToUlngModular(oneBasedIndex) - 1;
}

// Only neighbours are compared: a pair repeated further apart passes here and
// is caught as lying in the span of the atoms before it.
inline bool SharesIndexWithNext(const double* indY, const double* indX, ulng k, ulng numInd) {
  if (k + 1 >= numInd) return false;
  return ZeroBasedIndex(indY[k + 1]) == ZeroBasedIndex(indY[k]) ||
         ZeroBasedIndex(indX[k + 1]) == ZeroBasedIndex(indX[k]);
}

// The line printed when the budget, as given and truncated toward zero, is
// negative or exceeds what the call may take, or when the tolerance is
// negative (the budget is judged first); empty when both pass. The budget is
// printed as given (-0.5, 4294967299).
inline std::string BudgetOrToleranceRefusal(double No, ulng nIterations, double tolerance1) {
  char line[160];
  if (!(No >= 0 && std::trunc(No) <= nIterations)) {
    std::snprintf(line, sizeof line,
                  "The minimum number of atoms %.15g must be greater than 0 and less than %i!\n",
                  No, static_cast<lng>(nIterations));
    return line;
  }
  if (tolerance1 < 0) {
    std::snprintf(line, sizeof line, "Tol is %g is should be positive!\n", tolerance1);
    return line;
  }
  return {};
}

inline constexpr const char* kDuplicateInitialAtom = "Duplicate entry in initial subspace indices!\n";

// Writes column k of the orthonormal basis as the part of vAtom orthogonal to
// columns 0..k-1 (one Gram-Schmidt sweep and two passes, because a single
// sweep loses orthogonality once the basis grows) and returns its norm,
// unnormalised. stop is polled within the passes over a big basis.
inline double OrthogonalizeAtom(TarvexWorkspace& w, ulng szSpaceYX, ulng k, const StopPoll& stop) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  double* mOrthogonal = w.mOrthogonal.Data();
  if (k > 0) {
    OrthogonalizeOMP(mOrthogonal, w.vAtom.Data(), szSignal, static_cast<lng>(k), w.vAlpha.Data(),
                     stop);
    Reorthognalize(mOrthogonal, szSignal, static_cast<lng>(k), 2, w.vAlpha.Data(), stop);
  } else {
    CopyElements(w.vAtom.Data(), mOrthogonal, szSignal);
  }
  return Norm(ColumnOf(mOrthogonal, szSpaceYX, k), szSpaceYX, 1);
}

// Takes the atom whose orthogonalised form is in column k, normKthAtom being
// its norm: normalises the column, brings the biorthogonal basis up to date
// and removes the new direction from the residual. Returns the squared
// residual norm. stop as for OrthogonalizeAtom.
inline double TakeAtom(TarvexWorkspace& w, double* mImage, double normKthAtom, ulng szSpaceYX,
                       ulng k, const StopPoll& stop) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  double* columnK = w.mOrthogonal.Column(k);
  Normalize(columnK, szSignal, normKthAtom);
  CalcBiorthogonal(w.mBeta.Data(), w.vAtom.Data(), columnK, normKthAtom, szSignal,
                   static_cast<lng>(k), w.vAlpha.Data(), stop);
  CalcResiduleOMP(w.mResidule.Data(), mImage, columnK, szSignal);
  const double residuleNorm = Norm(w.mResidule.Data(), szSpaceYX, 1);
  return residuleNorm * residuleNorm;
}

// The result of a pursuit that found nothing at all: the caller always
// receives one atom, here (1, 1) with coefficient 0 and zero bases.
inline void WritePlaceholderAtom(TarvexWorkspace& w, double* mApproxImage, ulng szSpaceYX) {
  w.ReserveAtom(0, 1);
  w.vCn.Data()[0] = 0;
  w.vIX.Data()[0] = 1;
  w.vIY.Data()[0] = 1;
  AllocateElements(mApproxImage, 0, szSpaceYX);
  AllocateElements(w.mOrthogonal.Data(), 0, szSpaceYX);
  AllocateElements(w.mBeta.Data(), 0, szSpaceYX);
  w.nChosen = 1;
}

// Coefficients from the final biorthogonal basis (earlier columns are revised
// at every step), and the approximation as image minus residual.
inline void WriteCoefficientsAndApproximation(TarvexWorkspace& w, double* mApproxImage,
                                              double* mImage, ulng szSpaceYX, ulng k) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  MultiplyMatrixVector(w.mBeta.Data(), mImage, w.vCn.Data(), szSignal, static_cast<lng>(k), 'T');
  AddVectors1(w.mResidule.Data(), mImage, -1, szSignal);
  CopyElements(w.mResidule.Data(), mApproxImage, szSignal);
}

// Rule 1 of LinearDependence.h once a selection has filled the grid of
// inner products (or scores) in the workspace and picked its largest: when an
// atom already taken won, the taken atoms get 0 and the grid is searched
// again. maxValue, iY and iX are the winner's magnitude and 0-based indices.
inline void SkipTakenAtoms(TarvexWorkspace& w, ulng nAtomsY, ulng nAtomsX, ulng k,
                           double& maxValue, ulng& iY, ulng& iX) {
  if (!IsTaken(w.vIY.Data(), w.vIX.Data(), k, iY, iX)) return;
  double* mInnerProducts = w.mInnerProducts.Data();
  ExcludeTakenAtoms(mInnerProducts, nAtomsY, w.vIY.Data(), w.vIX.Data(), k);
  const ulng iXY = MaxAbs(mInnerProducts, static_cast<ulng>(Elements(nAtomsY, nAtomsX)));
  maxValue = std::fabs(mInnerProducts[iXY]);
  CalcIndexYAndX(iXY, nAtomsY, nAtomsX, iY, iX);
}

// The greedy atom of step k: the largest |inner product| with the residual
// among the atoms not yet taken. maxValue is its magnitude.
inline void ChooseGreedyAtom(TarvexWorkspace& w, double* mDictionaryY, double* mDictionaryX,
                             ulng szSpaceY, ulng szSpaceX, ulng nAtomsY, ulng nAtomsX, ulng k,
                             double& maxValue, ulng& iChosenAtomY, ulng& iChosenAtomX) {
  ulng iChosenAtomXY = 0;
  ChooseAtomTarvex(mDictionaryY, mDictionaryX, w.mResidule.Data(), nAtomsY, nAtomsX, szSpaceY,
                   szSpaceX, maxValue, iChosenAtomY, iChosenAtomX, iChosenAtomXY,
                   w.mInnerProducts.Data(), w.mIntermediate.Data());
  SkipTakenAtoms(w, nAtomsY, nAtomsX, k, maxValue, iChosenAtomY, iChosenAtomX);
}

// The norm of atom (iY, iX), 0-based: the product of its factors' norms.
inline double SeparableAtomNorm(double* mDictionaryY, double* mDictionaryX, ulng szSpaceY,
                                ulng szSpaceX, ulng iY, ulng iX) {
  return Norm(ColumnOf(mDictionaryY, szSpaceY, iY), szSpaceY, 1) *
         Norm(ColumnOf(mDictionaryX, szSpaceX, iX), szSpaceX, 1);
}

#include "TarvexCholesky.h"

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

// Copies the first nChosen results of the workspace into caller arrays.
inline void CopyResults(const TarvexWorkspace& w, ulng nChosen, ulng szSpaceYX, ulng nAtomsY,
                        double* vIYBig, double* vIXBig, double* vIXYBig, bool bigIndex,
                        double* mBeta, double* vCn, double* mOrthogonal) {
  const std::size_t nBasis = Elements(szSpaceYX, nChosen);
  std::copy(w.mOrthogonal.Data(), w.mOrthogonal.Data() + nBasis, mOrthogonal);
  std::copy(w.mBeta.Data(), w.mBeta.Data() + nBasis, mBeta);
  std::copy(w.vIY.Data(), w.vIY.Data() + nChosen, vIYBig);
  std::copy(w.vIX.Data(), w.vIX.Data() + nChosen, vIXBig);
  std::copy(w.vCn.Data(), w.vCn.Data() + nChosen, vCn);
  // In double: the linear index of a large grid does not fit 32 bits.
  if (bigIndex)
    for (ulng k = 0; k < nChosen; ++k)
      vIXYBig[k] = (vIXBig[k] - 1) * static_cast<double>(nAtomsY) + vIYBig[k];
}

// Returns 0 and sets nChosen on success; prints the reason and returns 1 when
// the budget or tolerance is refused or the initial subspace holds a
// duplicate. Sizes come X before Y, the index vectors Y before X. Every output
// array holds the most atoms the call may take (No, or AtomLimit without a
// budget); on a duplicate the atoms taken before it are written.
inline int Tarvex(double* mApproxImage, double* mImage, double* mDictionaryY, double* mDictionaryX,
                  double tolerance1, ulng szSpaceX, ulng szSpaceY, ulng nAtomsX, ulng nAtomsY,
                  double* vIYBig, double* vIXBig, double* vIXYBig, bool bigIndex, double* mBeta,
                  double* vCn, double* mOrthogonal, ulng No, double* indY, double* indX,
                  ulng numInd, ulng& nChosen) {
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  // As the host prints 32-bit counts: a budget of -1 that wrapped reads back as -1.
  const std::string refusal = BudgetOrToleranceRefusal(
      static_cast<lng>(No), AtomLimit(szSpaceYX, nAtomsY, nAtomsX), tolerance1);
  if (!refusal.empty()) {
    mexPrintf("%s", refusal.c_str());
    return 1;
  }
  if (numInd > 0) {
    ValidateIndex(indX, nAtomsX, numInd);
    ValidateIndex(indY, nAtomsY, numInd);
  }
  TarvexWorkspace workspace;
  const OmpStop status =
      TarvexPursuit(mApproxImage, mImage, mDictionaryY, mDictionaryX, tolerance1, szSpaceX,
                    szSpaceY, nAtomsX, nAtomsY, No, indY, indX, numInd, workspace);
  CopyResults(workspace, workspace.nChosen, szSpaceYX, nAtomsY, vIYBig, vIXBig, vIXYBig, bigIndex,
              mBeta, vCn, mOrthogonal);
  if (status == OmpStop::kDuplicate) {
    mexPrintf("%s", kDuplicateInitialAtom);
    return 1;
  }
  nChosen = workspace.nChosen;
  return 0;
}

#endif
