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
#include "Pursuit/SeparableOMP.h"
#include "TarvexWorkspace.h"
#include "mex.h"
#include "my_types.h"

// Below this magnitude no atom is worth taking any more: the residual is
// orthogonal to the whole dictionary up to rounding. The floor is absolute,
// so an image of very small values (every inner product below it) gives the
// placeholder atom: scale such an image up first.
inline constexpr double kSmallestUsableInnerProduct = 1e-10;

// A prescribed atom whose orthogonalised part is this small against its own
// norm lies in the span of the atoms before it; dividing by that norm would
// turn both bases into noise.
inline constexpr double kNegligibleOrthogonalPart = 1e-10;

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

// A zero atom counts as in the span too (0 <= 0).
inline bool LiesInSpanOfEarlierAtoms(double normKthAtom, double* vAtom, ulng szSpaceYX) {
  return normKthAtom <= kNegligibleOrthogonalPart * Norm(vAtom, szSpaceYX, 1);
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

// Why a pursuit ended without its result: it met a duplicate in the initial
// subspace (workspace.nChosen then counts the atoms taken before it).
enum class TarvexStatus { kDone, kDuplicate };

// The pursuit proper. Preconditions (the caller's checks): No <= AtomLimit,
// tolerance1 >= 0, the numInd initial indices in range. With 0 <= No the
// budget is No atoms, 0 meaning none.
//
//   mApproxImage   out, szSpaceY x szSpaceX
//   mImage         szSpaceY x szSpaceX
//   mDictionaryY   szSpaceY x nAtomsY;  mDictionaryX  szSpaceX x nAtomsX
//   indY, indX     numInd 1-based initial indices, paired entry by entry
//   workspace      out: nChosen, the bases (szSpaceY*szSpaceX x nChosen),
//                  vIY, vIX, vCn (nChosen each)
//   stop           polled once per atom, and within the passes over a big
//                  basis (PolledProducts.h); throws PursuitInterrupted
inline TarvexStatus TarvexPursuit(double* mApproxImage, double* mImage, double* mDictionaryY,
                                  double* mDictionaryX, double tolerance1, ulng szSpaceX,
                                  ulng szSpaceY, ulng nAtomsX, ulng nAtomsY, ulng No,
                                  const double* indY, const double* indX, ulng numInd,
                                  TarvexWorkspace& workspace, const StopPoll& stop = StopPoll{}) {
  TarvexWorkspace& w = workspace;
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  const lng szSignal = static_cast<lng>(szSpaceYX);
  const ulng nIterations = No != 0 ? No : AtomLimit(szSpaceYX, nAtomsY, nAtomsX);
  w.Prepare(szSpaceY, szSpaceX, nAtomsY, nAtomsX);
  w.nChosen = 0;
  CopyElements(mImage, w.mResidule.Data(), szSignal);
  ulng k = 0;
  while (k < nIterations) {
    stop();
    const bool prescribed = k < numInd;
    ulng iChosenAtomY = 0, iChosenAtomX = 0;
    if (prescribed) {
      iChosenAtomY = ZeroBasedIndex(indY[k]);
      iChosenAtomX = ZeroBasedIndex(indX[k]);
      if (SharesIndexWithNext(indY, indX, k, numInd)) return TarvexStatus::kDuplicate;
    } else {
      double maxValue = 0;
      ulng iChosenAtomXY = 0;
      ChooseAtomTarvex(mDictionaryY, mDictionaryX, w.mResidule.Data(), nAtomsY, nAtomsX, szSpaceY,
                       szSpaceX, maxValue, iChosenAtomY, iChosenAtomX, iChosenAtomXY,
                       w.mInnerProducts.Data(), w.mIntermediate.Data());
      if (maxValue < kSmallestUsableInnerProduct) break;
    }
    w.ReserveAtom(k, nIterations);
    w.vIX.Data()[k] = static_cast<double>(iChosenAtomX) + 1;
    w.vIY.Data()[k] = static_cast<double>(iChosenAtomY) + 1;
    KronAtom(ColumnOf(mDictionaryX, szSpaceX, iChosenAtomX),
             ColumnOf(mDictionaryY, szSpaceY, iChosenAtomY), szSpaceX, szSpaceY, w.vAtom.Data());
    const double normKthAtom = OrthogonalizeAtom(w, szSpaceYX, k, stop);
    // A greedy atom correlates with the residual, which is orthogonal to the
    // span, so only a prescribed one can fall into it.
    if (prescribed && LiesInSpanOfEarlierAtoms(normKthAtom, w.vAtom.Data(), szSpaceYX))
      return TarvexStatus::kDuplicate;
    const double ssResidule = TakeAtom(w, mImage, normKthAtom, szSpaceYX, k, stop);
    w.nChosen = ++k;
    if (ssResidule < tolerance1) break;
  }
  if (k >= 1)
    WriteCoefficientsAndApproximation(w, mApproxImage, mImage, szSpaceYX, k);
  else
    WritePlaceholderAtom(w, mApproxImage, szSpaceYX);
  return TarvexStatus::kDone;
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
  const TarvexStatus status =
      TarvexPursuit(mApproxImage, mImage, mDictionaryY, mDictionaryX, tolerance1, szSpaceX,
                    szSpaceY, nAtomsX, nAtomsY, No, indY, indX, numInd, workspace);
  CopyResults(workspace, workspace.nChosen, szSpaceYX, nAtomsY, vIYBig, vIXBig, vIXYBig, bigIndex,
              mBeta, vCn, mOrthogonal);
  if (status == TarvexStatus::kDuplicate) {
    mexPrintf("%s", kDuplicateInitialAtom);
    return 1;
  }
  nChosen = workspace.nChosen;
  return 0;
}

#endif
