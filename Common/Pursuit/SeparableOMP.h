// The steps of orthogonal matching pursuit over a separable dictionary.
//
// An atom is a pair (iY, iX) of columns of dictionary Y (szSpaceY rows) and
// dictionary X (szSpaceX rows); as an image it is Y(:, iY) * X(:, iX)'. Its
// linear index is iX * nAtomsY + iY, its column-major place in the grid of
// inner products Y' * R * X, which is computed without forming any atom.
#ifndef COMMON_PURSUIT_SEPARABLE_OMP_H
#define COMMON_PURSUIT_SEPARABLE_OMP_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "../Core/SeparableDictionary.h"
#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "PolledProducts.h"

// Splits a position of a column-major grid with nColumnAtoms rows into its
// row (iColumnAtom) and column (iRowAtom). nRowAtoms takes no part.
inline void CalcIndexYAndX(std::size_t indexYX, std::size_t nColumnAtoms, std::size_t /*nRowAtoms*/,
                           std::size_t& iColumnAtom, std::size_t& iRowAtom) {
  iRowAtom = indexYX / nColumnAtoms;
  iColumnAtom = indexYX - iRowAtom * nColumnAtoms;
}
// The seed's form, into 32-bit indices.
inline void CalcIndexYAndX(ulng indexYX, ulng nColumnAtoms, ulng nRowAtoms, ulng& iColumnAtom,
                           ulng& iRowAtom) {
  std::size_t iColumn = 0, iRow = 0;
  CalcIndexYAndX(std::size_t{indexYX}, std::size_t{nColumnAtoms}, std::size_t{nRowAtoms}, iColumn,
                 iRow);
  iColumnAtom = static_cast<ulng>(iColumn);
  iRowAtom = static_cast<ulng>(iRow);
}

// Doubles of scratch that ChooseAtomTarvex needs besides the grid of
// nAtomsY * nAtomsX inner products: the intermediate of the smaller order.
inline std::size_t SelectionIntermediateSize(std::size_t nAtomsY, std::size_t nAtomsX,
                                             std::size_t szSpaceY, std::size_t szSpaceX) {
  return GridIntermediateSize(nAtomsY, nAtomsX, szSpaceY, szSpaceX,
                              GridOrder::kSmallerIntermediate);
}

// The grid Y' * R * X of inner products of the residual with every atom,
// formed in the association order with the smaller intermediate (Y' * R on
// a tie), the orthogonal pursuits' rule (GridOrder).
//
//   mDictionaryY     szSpaceY x nAtomsY
//   mDictionaryX     szSpaceX x nAtomsX
//   mResidule        szSpaceY x szSpaceX
//   mInnerProducts   out, nAtomsY x nAtomsX
//   mIntermediate    scratch, SelectionIntermediateSize(...) doubles
inline void CalcInnerProductGrid(const double* mDictionaryY, const double* mDictionaryX,
                                 const double* mResidule, std::size_t nAtomsY, std::size_t nAtomsX,
                                 std::size_t szSpaceY, std::size_t szSpaceX, double* mInnerProducts,
                                 double* mIntermediate) {
  FormInnerProductGrid(mDictionaryY, mDictionaryX, mResidule, nAtomsY, nAtomsX, szSpaceY,
                       szSpaceX, mInnerProducts, mIntermediate, GridOrder::kSmallerIntermediate);
}

// The atom whose inner product with the residual is largest in magnitude, and
// that magnitude, from the grid of CalcInnerProductGrid; among equal
// magnitudes the first column-major position wins.
//
//   mInnerProducts   scratch, nAtomsY x nAtomsX; holds the grid afterwards
//   mIntermediate    scratch, SelectionIntermediateSize(...) doubles
inline void ChooseAtomTarvex(double* mDictionaryY, double* mDictionaryX, double* mResidule,
                             ulng nAtomsY, ulng nAtomsX, ulng szSpaceY, ulng szSpaceX,
                             double& maxValue, ulng& maxIndexY, ulng& maxIndexX, ulng& maxIndexXY,
                             double* mInnerProducts, double* mIntermediate) {
  CalcInnerProductGrid(mDictionaryY, mDictionaryX, mResidule, nAtomsY, nAtomsX, szSpaceY, szSpaceX,
                       mInnerProducts, mIntermediate);
  maxIndexXY = static_cast<ulng>(MaxAbs(mInnerProducts, Elements(nAtomsY, nAtomsX)));
  maxValue = std::fabs(mInnerProducts[maxIndexXY]);
  CalcIndexYAndX(maxIndexXY, nAtomsY, nAtomsX, maxIndexY, maxIndexX);
}

// The same, with scratch of its own.
inline void ChooseAtomTarvex(double* mDictionaryY, double* mDictionaryX, double* mResidule,
                             ulng nAtomsY, ulng nAtomsX, ulng szSpaceY, ulng szSpaceX,
                             double& maxValue, ulng& maxIndexY, ulng& maxIndexX, ulng& maxIndexXY) {
  Scratch<double> mInnerProducts = NewScratch(Elements(nAtomsY, nAtomsX));
  Scratch<double> mIntermediate =
      NewScratch(SelectionIntermediateSize(nAtomsY, nAtomsX, szSpaceY, szSpaceX));
  ChooseAtomTarvex(mDictionaryY, mDictionaryX, mResidule, nAtomsY, nAtomsX, szSpaceY, szSpaceX,
                   maxValue, maxIndexY, maxIndexX, maxIndexXY, mInnerProducts.get(),
                   mIntermediate.get());
}

// Column k of Q := vAtom minus its projection on columns 0..k-1 (classical
// Gram-Schmidt: every coefficient comes from vAtom itself). Not normalised.
// The k scaled columns are subtracted in one matrix-vector product, which
// reads the basis once instead of once per column. vAlpha is scratch of k
// doubles. stop is polled between slices of a big basis (PolledProducts.h).
inline void OrthogonalizeOMP(double* mOrthogonalDictionary, double* vAtom, lng szSignal, lng k,
                             double* vAlpha, const StopPoll& stop = StopPoll{}) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  MultiplyTransposedPolled(mOrthogonalDictionary, vAtom, vAlpha, szSignal, k, stop);
  CopyElements(vAtom, columnK, szSignal);
  AddMatrixVectorPolled(columnK, mOrthogonalDictionary, vAlpha, -1.0, szSignal, k, stop);
}

inline void OrthogonalizeOMP(double* mOrthogonalDictionary, double* vAtom, std::size_t szSignal,
                             std::size_t k, double* vAlpha, const StopPoll& stop = StopPoll{}) {
  OrthogonalizeOMP(mOrthogonalDictionary, vAtom, SeedCount(szSignal), SeedCount(k), vAlpha, stop);
}

inline void OrthogonalizeOMP(double* mOrthogonalDictionary, double* vAtom, lng szSignal, lng k) {
  Scratch<double> vAlpha = NewScratch(static_cast<std::size_t>(k));
  OrthogonalizeOMP(mOrthogonalDictionary, vAtom, szSignal, k, vAlpha.get());
}

// nRepetitions further classical Gram-Schmidt passes of column k against
// columns 0..k-1; each pass computes all its coefficients before applying them.
// vAlpha is scratch of k doubles; stop as for OrthogonalizeOMP.
inline void Reorthognalize(double* mOrthogonalDictionary, lng szSignal, lng k, int nRepetitions,
                           double* vAlpha, const StopPoll& stop = StopPoll{}) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  for (int pass = 0; pass < nRepetitions; ++pass) {
    MultiplyTransposedPolled(mOrthogonalDictionary, columnK, vAlpha, szSignal, k, stop);
    AddMatrixVectorPolled(columnK, mOrthogonalDictionary, vAlpha, -1.0, szSignal, k, stop);
  }
}

inline void Reorthognalize(double* mOrthogonalDictionary, std::size_t szSignal, std::size_t k,
                           int nRepetitions, double* vAlpha, const StopPoll& stop = StopPoll{}) {
  Reorthognalize(mOrthogonalDictionary, SeedCount(szSignal), SeedCount(k), nRepetitions, vAlpha,
                 stop);
}

inline void Reorthognalize(double* mOrthogonalDictionary, lng szSignal, lng k, int nRepetitions) {
  Scratch<double> vAlpha = NewScratch(static_cast<std::size_t>(k));
  Reorthognalize(mOrthogonalDictionary, szSignal, k, nRepetitions, vAlpha.get());
}

// Brings the biorthogonal basis up to date after atom vNewAtom has been taken
// as the k-th: vOrthogonalAtom is its orthonormalised form and normAtom the
// norm of its orthogonalised form before normalisation. Column k becomes
// vOrthogonalAtom / normAtom and every earlier column loses its share of it.
// vAlpha is scratch of k doubles; stop as for OrthogonalizeOMP.
inline void CalcBiorthogonal(double* mBiorthogonal, double* vNewAtom, double* vOrthogonalAtom,
                             double normAtom, lng szSignal, lng k, double* vAlpha,
                             const StopPoll& stop = StopPoll{}) {
  const double r = 1.0 / normAtom;
  if (k > 0) {
    MultiplyTransposedPolled(mBiorthogonal, vNewAtom, vAlpha, szSignal, k, stop);
    ScaleVector(vAlpha, r, k);
    OuterProductPolled(mBiorthogonal, vOrthogonalAtom, vAlpha, szSignal, k, stop);
  }
  double* columnK = mBiorthogonal + static_cast<std::size_t>(szSignal) * static_cast<std::size_t>(k);
  CopyElements(vOrthogonalAtom, columnK, szSignal);
  ScaleVector(columnK, r, szSignal);
}

inline void CalcBiorthogonal(double* mBiorthogonal, double* vNewAtom, double* vOrthogonalAtom,
                             double normAtom, std::size_t szSignal, std::size_t k, double* vAlpha,
                             const StopPoll& stop = StopPoll{}) {
  CalcBiorthogonal(mBiorthogonal, vNewAtom, vOrthogonalAtom, normAtom, SeedCount(szSignal),
                   SeedCount(k), vAlpha, stop);
}

inline void CalcBiorthogonal(double* mBiorthogonal, double* vNewAtom, double* vOrthogonalAtom,
                             double normAtom, lng szSignal, lng k) {
  Scratch<double> vAlpha = NewScratch(static_cast<std::size_t>(k));
  CalcBiorthogonal(mBiorthogonal, vNewAtom, vOrthogonalAtom, normAtom, szSignal, k, vAlpha.get());
}

// The residual loses its component along the unit vector vOrthogonalK; the
// coefficient is taken against the signal, which for an orthonormal basis
// gives the same value as against the residual.
inline void CalcResiduleOMP(double* vResidule, const double* vSignal, const double* vOrthogonalK,
                            int szSignal) {
  const double alpha =
      RealInnerProduct(vOrthogonalK, vSignal, static_cast<ulng>(szSignal), 1, 1);
  AddVectors(vResidule, vOrthogonalK, -alpha, szSignal, 1, 1);
}
inline void CalcResiduleOMP(double* vResidule, const double* vSignal, const double* vOrthogonalK,
                            std::size_t szSignal) {
  CalcResiduleOMP(vResidule, vSignal, vOrthogonalK, SeedCount(szSignal));
}

// Whether every one of the numInd 1-based indices, truncated toward zero,
// lies in 1..nAtoms. NaN does not.
inline bool IndicesInRange(const double* ind, ulng nAtoms, ulng numInd) {
  for (ulng i = 0; i < numInd; ++i) {
    const double index = std::trunc(ind[i]);
    if (!(index >= 1.0 && index <= static_cast<double>(nAtoms))) return false;
  }
  return true;
}

#endif
