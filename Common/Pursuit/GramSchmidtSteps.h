// The Gram-Schmidt steps of an orthogonal pursuit over any dictionary whose
// atoms it forms one at a time (GramSchmidtPursuit.h, the masked loops):
// orthogonalising the atom taken against the basis, taking it into the
// bases and the residual, writing the coefficients and the approximation,
// and leaving the atoms already taken out of a selection. They work in a
// GramSchmidtWorkspace. Host-free.
#ifndef COMMON_PURSUIT_GRAM_SCHMIDT_STEPS_H
#define COMMON_PURSUIT_GRAM_SCHMIDT_STEPS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "../Interruption.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "CholeskyOMP.h"
#include "GramSchmidtWorkspace.h"
#include "LinearDependence.h"
#include "SeparableOMP.h"

// Whether initial atom k shares an index with the next one. Only neighbours
// are compared: a pair repeated further apart passes here and is caught as
// lying in the span of the atoms before it.
inline bool SharesIndexWithNext(std::span<const std::size_t> vInitialY,
                                std::span<const std::size_t> vInitialX, std::size_t k) {
  if (k + 1 >= vInitialY.size()) return false;
  return vInitialY[k + 1] == vInitialY[k] || vInitialX[k + 1] == vInitialX[k];
}

// Writes column k of the orthonormal basis as the part of w.vAtom orthogonal
// to columns 0..k-1 (one Gram-Schmidt sweep and two passes, because a single
// sweep loses orthogonality once the basis grows) and returns its norm,
// unnormalised. The sweeps' coefficients, added up, and that norm are column
// k of the factor R (w.vPackedR), vAtom = Q * R(:, k). stop is polled within
// the passes over a big basis.
inline double OrthogonalizeAtom(GramSchmidtWorkspace& w, std::size_t szSignal, std::size_t k,
                                const StopPoll& stop) {
  double* mOrthogonal = w.mOrthogonal.Data();
  double* vAlpha = w.vAlpha.Data();
  double* vFactorColumn = w.vPackedR.Data() + PackedColumnStart(k);
  if (k > 0) {
    OrthogonalizeOMP(mOrthogonal, w.vAtom.Data(), szSignal, k, vAlpha, stop);
    std::copy_n(vAlpha, k, vFactorColumn);
    for (int pass = 0; pass < 2; ++pass) {
      Reorthognalize(mOrthogonal, szSignal, k, 1, vAlpha, stop);
      for (std::size_t j = 0; j < k; ++j) vFactorColumn[j] += vAlpha[j];
    }
  } else {
    CopyElements(w.vAtom.Data(), mOrthogonal, szSignal);
  }
  const double norm = Norm(w.mOrthogonal.Column(k), szSignal, 1);
  vFactorColumn[k] = norm;
  return norm;
}

// Takes the atom whose orthogonalised form is in column k, normKthAtom being
// its norm: normalises the column, brings the biorthogonal basis up to date
// and removes the new direction from the residual. Returns the squared
// residual norm. stop as for OrthogonalizeAtom.
inline double TakeAtom(GramSchmidtWorkspace& w, const double* mSignal, double normKthAtom,
                       std::size_t szSignal, std::size_t k, const StopPoll& stop) {
  double* columnK = w.mOrthogonal.Column(k);
  Normalize(columnK, szSignal, normKthAtom);
  CalcBiorthogonal(w.mBeta.Data(), w.vAtom.Data(), columnK, normKthAtom, szSignal, k,
                   w.vAlpha.Data(), stop);
  CalcResiduleOMP(w.mResidule.Data(), mSignal, columnK, szSignal);
  const double residuleNorm = Norm(w.mResidule.Data(), szSignal, 1);
  return residuleNorm * residuleNorm;
}

// The result of a pursuit that found nothing at all: the caller always
// receives one atom, here (0, 0) with coefficient 0 and zero bases.
inline void WritePlaceholderAtom(GramSchmidtWorkspace& w, double* mApprox, std::size_t szSignal) {
  w.ReserveAtom(0, 1);
  w.vCn.Data()[0] = 0;
  w.vIX.Data()[0] = 0;
  w.vIY.Data()[0] = 0;
  w.placeholder = true;
  AllocateElements(mApprox, 0, szSignal);
  AllocateElements(w.mOrthogonal.Data(), 0, szSignal);
  AllocateElements(w.mBeta.Data(), 0, szSignal);
  w.nChosen = 1;
}

// Coefficients from the final biorthogonal basis (earlier columns are revised
// at every step), and the approximation as signal minus residual.
inline void WriteCoefficientsAndApproximation(GramSchmidtWorkspace& w, double* mApprox,
                                              const double* mSignal, std::size_t szSignal,
                                              std::size_t k) {
  MultiplyMatrixVector(w.mBeta.Data(), mSignal, w.vCn.Data(), szSignal, k, 'T');
  AddVectors1(w.mResidule.Data(), mSignal, -1, szSignal);
  CopyElements(w.mResidule.Data(), mApprox, szSignal);
}

// Lists atom (iY, iX) of dictionary d as atom k of at most nLimit and forms
// it into w.vAtom, to be orthogonalised.
template <class Dictionary>
void ListAtom(GramSchmidtWorkspace& w, const Dictionary& d, std::size_t k, std::size_t nLimit,
              std::size_t iY, std::size_t iX) {
  w.ReserveAtom(k, nLimit);
  w.vIX.Data()[k] = iX;
  w.vIY.Data()[k] = iY;
  d.FormAtom(iY, iX, w.vAtom.Data(), w.vFactorScratch.Data());
}

// Rule 1 of LinearDependence.h once a selection has filled the grid of
// inner products (or scores) of every atom of d in w.mInnerProducts and
// picked its largest: when an atom already taken won, the taken atoms get 0
// and the grid is searched again. maxValue, iY and iX are the winner's
// magnitude and 0-based indices.
template <class Dictionary>
void SkipTakenAtoms(GramSchmidtWorkspace& w, const Dictionary& d, std::size_t k, double& maxValue,
                    std::size_t& iY, std::size_t& iX) {
  if (!IsTaken(w.vIY.Data(), w.vIX.Data(), k, iY, iX)) return;
  const std::size_t nAtomsY = d.AtomsY();
  double* mInnerProducts = w.mInnerProducts.Data();
  ExcludeTakenAtoms(mInnerProducts, nAtomsY, w.vIY.Data(), w.vIX.Data(), k);
  const std::size_t iXY = MaxAbs(mInnerProducts, d.Atoms());
  maxValue = std::fabs(mInnerProducts[iXY]);
  CalcIndexYAndX(iXY, nAtomsY, 0, iY, iX);
}

// The greedy atom of step k over dictionary d: the largest |inner product|
// with the residual among the atoms not yet taken, from the grid d forms
// into w.mInnerProducts. maxValue is its magnitude.
template <class Dictionary>
void ChooseGreedyAtom(GramSchmidtWorkspace& w, const Dictionary& d, std::size_t k, double& maxValue,
                      std::size_t& iY, std::size_t& iX) {
  double* grid = w.mInnerProducts.Data();
  d.FormGrid(w.mResidule.Data(), grid, w.mIntermediate.Data());
  const std::size_t iBest = MaxAbs(grid, d.Atoms());
  maxValue = std::fabs(grid[iBest]);
  CalcIndexYAndX(iBest, d.AtomsY(), 0, iY, iX);
  SkipTakenAtoms(w, d, k, maxValue, iY, iX);
}

#endif
