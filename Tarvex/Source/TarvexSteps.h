// The steps and checks the separable pursuits over the image share: the
// greedy choice, orthogonalisation and the taking of an atom, the outputs'
// writing. Host-free; the refusals' words are in TarvexMessages.h.
#ifndef TARVEX_SOURCE_TARVEX_STEPS_H
#define TARVEX_SOURCE_TARVEX_STEPS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexWorkspace.h"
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

// Only neighbours are compared: a pair repeated further apart passes here and
// is caught as lying in the span of the atoms before it.
inline bool SharesIndexWithNext(std::span<const std::size_t> vInitialY,
                                std::span<const std::size_t> vInitialX, std::size_t k) {
  if (k + 1 >= vInitialY.size()) return false;
  return vInitialY[k + 1] == vInitialY[k] || vInitialX[k + 1] == vInitialX[k];
}

// Writes column k of the orthonormal basis as the part of vAtom orthogonal to
// columns 0..k-1 (one Gram-Schmidt sweep and two passes, because a single
// sweep loses orthogonality once the basis grows) and returns its norm,
// unnormalised. The sweeps' coefficients, added up, and that norm are column
// k of the factor R (w.vPackedR), vAtom = Q * R(:, k). stop is polled within
// the passes over a big basis.
inline double OrthogonalizeAtom(TarvexWorkspace& w, ulng szSpaceYX, ulng k, const StopPoll& stop) {
  const lng szSignal = static_cast<lng>(szSpaceYX);
  double* mOrthogonal = w.mOrthogonal.Data();
  double* vAlpha = w.vAlpha.Data();
  double* vFactorColumn = w.vPackedR.Data() + PackedColumnStart(k);
  if (k > 0) {
    OrthogonalizeOMP(mOrthogonal, w.vAtom.Data(), szSignal, static_cast<lng>(k), vAlpha, stop);
    std::copy_n(vAlpha, k, vFactorColumn);
    for (int pass = 0; pass < 2; ++pass) {
      Reorthognalize(mOrthogonal, szSignal, static_cast<lng>(k), 1, vAlpha, stop);
      for (ulng j = 0; j < k; ++j) vFactorColumn[j] += vAlpha[j];
    }
  } else {
    CopyElements(w.vAtom.Data(), mOrthogonal, szSignal);
  }
  const double norm = Norm(ColumnOf(mOrthogonal, szSpaceYX, k), szSpaceYX, 1);
  vFactorColumn[k] = norm;
  return norm;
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
// receives one atom, here (0, 0) with coefficient 0 and zero bases.
inline void WritePlaceholderAtom(TarvexWorkspace& w, double* mApproxImage, ulng szSpaceYX) {
  w.ReserveAtom(0, 1);
  w.vCn.Data()[0] = 0;
  w.vIX.Data()[0] = 0;
  w.vIY.Data()[0] = 0;
  w.placeholder = true;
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

#endif
