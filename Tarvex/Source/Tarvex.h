// Orthogonal matching pursuit of one image over a separable dictionary.
//
// The pursuit sees only plain column-major arrays; the gateway owns every
// output buffer and sizes it for the most atoms this call may take. Problems
// the pursuit finds itself are printed and reported by returning 1; an invalid
// initial index ends the whole host call from inside ValidateIndex, so all
// scratch here is owned and released by that exit too.
#ifndef TARVEX_SOURCE_TARVEX_H
#define TARVEX_SOURCE_TARVEX_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Conversions.h"
#include "MatrixOperations.h"
#include "Pursuit/SeparableOMP.h"
#include "Scratch.h"
#include "mex.h"
#include "my_types.h"

// Below this magnitude no atom is worth taking any more: the residual is
// orthogonal to the whole dictionary up to rounding.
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

// Reads an index that ValidateIndex has accepted, 0-based.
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

inline void RecordAtom(ulng k, ulng iChosenAtomY, ulng iChosenAtomX, ulng nAtomsY, double* vIYBig,
                       double* vIXBig, double* vIXYBig, bool bigIndex) {
  vIXBig[k] = static_cast<double>(iChosenAtomX) + 1;
  vIYBig[k] = static_cast<double>(iChosenAtomY) + 1;
  // In double: the linear index of a large grid does not fit 32 bits.
  if (bigIndex)
    vIXYBig[k] =
        static_cast<double>(iChosenAtomX) * nAtomsY + static_cast<double>(iChosenAtomY) + 1;
}

// Writes column k of mOrthogonal as the part of vAtom orthogonal to columns
// 0..k-1 (one Gram-Schmidt sweep and two passes, because a single sweep loses
// orthogonality once the basis grows) and returns its norm, unnormalised.
inline double OrthogonalizeAtom(double* mOrthogonal, double* vAtom, ulng szSpaceYX, ulng k) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  if (k > 0) {
    OrthogonalizeOMP(mOrthogonal, vAtom, szSignal, static_cast<lng>(k));
    Reorthognalize(mOrthogonal, szSignal, static_cast<lng>(k), 2);
  } else {
    CopyElements(vAtom, mOrthogonal, szSignal);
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
// residual norm.
inline double TakeAtom(double* mBeta, double* mOrthogonal, double* mResidule, double* mImage,
                       double* vAtom, double normKthAtom, ulng szSpaceYX, ulng k) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  double* columnK = ColumnOf(mOrthogonal, szSpaceYX, k);
  Normalize(columnK, szSignal, normKthAtom);
  CalcBiorthogonal(mBeta, vAtom, columnK, normKthAtom, szSignal, static_cast<lng>(k));
  CalcResiduleOMP(mResidule, mImage, columnK, szSignal);
  const double residuleNorm = Norm(mResidule, szSpaceYX, 1);
  return residuleNorm * residuleNorm;
}

inline int RefuseDuplicate() {
  mexPrintf("Duplicate entry in initial subspace indices!\n");
  return 1;
}

// The result of a pursuit that found nothing at all: the caller always
// receives one atom, here (1, 1) with coefficient 0 and zero bases.
inline void WritePlaceholderAtom(double* mApproxImage, double* vIYBig, double* vIXBig,
                                 double* vIXYBig, bool bigIndex, double* mBeta, double* vCn,
                                 double* mOrthogonal, ulng szSpaceYX) {
  vCn[0] = 0;
  vIXBig[0] = 1;
  vIYBig[0] = 1;
  if (bigIndex) vIXYBig[0] = 1;
  AllocateElements(mApproxImage, 0, szSpaceYX);
  AllocateElements(mOrthogonal, 0, szSpaceYX);
  AllocateElements(mBeta, 0, szSpaceYX);
}

// Coefficients from the final biorthogonal basis (earlier columns are revised
// at every step), and the approximation as image minus residual.
inline void WriteCoefficientsAndApproximation(double* mApproxImage, double* mImage, double* mBeta,
                                              double* vCn, double* mResidule, ulng szSpaceYX,
                                              ulng k) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  MultiplyMatrixVector(mBeta, mImage, vCn, szSignal, static_cast<lng>(k), 'T');
  AddVectors1(mResidule, mImage, -1, szSignal);
  CopyElements(mResidule, mApproxImage, szSignal);
}

// Prints why and returns true when the budget exceeds what the call may take
// or the tolerance is negative; the budget is judged first.
inline bool RefuseBudgetOrTolerance(ulng No, ulng nIterations, double tolerance1) {
  if (nIterations < No) {
    // %i as the host prints 32-bit counts: a budget of -1 reads back as -1.
    mexPrintf("The minimum number of atoms %i must be greater than 0 and less than %i!\n",
              static_cast<lng>(No), static_cast<lng>(nIterations));
    return true;
  }
  if (tolerance1 < 0) {
    mexPrintf("Tol is %g is should be positive!\n", tolerance1);
    return true;
  }
  return false;
}

// Returns 0 and sets nChosen on success; prints the reason and returns 1 when
// the budget or tolerance is refused or the initial subspace holds a
// duplicate. Sizes come X before Y, the index vectors Y before X.
inline int Tarvex(double* mApproxImage, double* mImage, double* mDictionaryY, double* mDictionaryX,
                  double tolerance1, ulng szSpaceX, ulng szSpaceY, ulng nAtomsX, ulng nAtomsY,
                  double* vIYBig, double* vIXBig, double* vIXYBig, bool bigIndex, double* mBeta,
                  double* vCn, double* mOrthogonal, ulng No, double* indY, double* indX,
                  ulng numInd, ulng& nChosen) {
  const ulng szSpaceYX = static_cast<ulng>(Elements(szSpaceY, szSpaceX));
  const lng szSignal = static_cast<lng>(szSpaceYX);
  ulng nIterations = AtomLimit(szSpaceYX, nAtomsY, nAtomsX);
  if (RefuseBudgetOrTolerance(No, nIterations, tolerance1)) return 1;
  if (No != 0) nIterations = No;
  Scratch<double> mResidule = NewScratch(szSpaceYX);
  CopyElements(mImage, mResidule.get(), szSignal);
  if (numInd > 0) {
    ValidateIndex(indX, nAtomsX, numInd);
    ValidateIndex(indY, nAtomsY, numInd);
  }
  ulng k = 0;
  double ssResidule = 0;
  Scratch<double> chosenAtom = NewScratch(szSpaceYX);
  while (k < nIterations) {
    const bool prescribed = k < numInd;
    ulng iChosenAtomY = 0, iChosenAtomX = 0;
    if (prescribed) {
      iChosenAtomY = ZeroBasedIndex(indY[k]);
      iChosenAtomX = ZeroBasedIndex(indX[k]);
      if (SharesIndexWithNext(indY, indX, k, numInd)) return RefuseDuplicate();
    } else {
      double maxValue = 0;
      ulng iChosenAtomXY = 0;
      ChooseAtomTarvex(mDictionaryY, mDictionaryX, mResidule.get(), nAtomsY, nAtomsX, szSpaceY,
                       szSpaceX, maxValue, iChosenAtomY, iChosenAtomX, iChosenAtomXY);
      if (maxValue < kSmallestUsableInnerProduct) break;
    }
    RecordAtom(k, iChosenAtomY, iChosenAtomX, nAtomsY, vIYBig, vIXBig, vIXYBig, bigIndex);
    KronAtom(ColumnOf(mDictionaryX, szSpaceX, iChosenAtomX),
             ColumnOf(mDictionaryY, szSpaceY, iChosenAtomY), szSpaceX, szSpaceY, chosenAtom.get());
    const double normKthAtom = OrthogonalizeAtom(mOrthogonal, chosenAtom.get(), szSpaceYX, k);
    // A greedy atom correlates with the residual, which is orthogonal to the
    // span, so only a prescribed one can fall into it.
    if (prescribed && LiesInSpanOfEarlierAtoms(normKthAtom, chosenAtom.get(), szSpaceYX))
      return RefuseDuplicate();
    ssResidule = TakeAtom(mBeta, mOrthogonal, mResidule.get(), mImage, chosenAtom.get(),
                          normKthAtom, szSpaceYX, k);
    ++k;
    if (ssResidule < tolerance1) break;
  }
  if (k >= 1) {
    WriteCoefficientsAndApproximation(mApproxImage, mImage, mBeta, vCn, mResidule.get(), szSpaceYX,
                                      k);
  } else {
    WritePlaceholderAtom(mApproxImage, vIYBig, vIXBig, vIXYBig, bigIndex, mBeta, vCn, mOrthogonal,
                         szSpaceYX);
    k = 1;
  }
  nChosen = k;
  return 0;
}

#endif
