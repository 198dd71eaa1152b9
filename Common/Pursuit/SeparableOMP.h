// The steps of orthogonal matching pursuit over a separable dictionary.
//
// An atom is a pair (iY, iX) of columns of dictionary Y (szSpaceY rows) and
// dictionary X (szSpaceX rows); as an image it is Y(:, iY) * X(:, iX)'. Its
// linear index is iX * nAtomsY + iY, its column-major place in the grid of
// inner products Y' * R * X, which is computed without forming any atom.
#ifndef COMMON_PURSUIT_SEPARABLE_OMP_H
#define COMMON_PURSUIT_SEPARABLE_OMP_H

#include <cmath>
#include <cstdint>

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"
#include "mex.h"

// Splits a position of a column-major grid with nColumnAtoms rows into its
// row (iColumnAtom) and column (iRowAtom). nRowAtoms takes no part.
inline void CalcIndexYAndX(ulng indexYX, ulng nColumnAtoms, ulng /*nRowAtoms*/, ulng& iColumnAtom,
                           ulng& iRowAtom) {
  iRowAtom = indexYX / nColumnAtoms;
  iColumnAtom = indexYX - iRowAtom * nColumnAtoms;
}

// The atom whose inner product with the residual is largest in magnitude, and
// that magnitude. The grid Y' * R * X is formed in the association order with
// the smaller intermediate (Y' * R on a tie); among equal magnitudes the first
// column-major position wins.
inline void ChooseAtomTarvex(double* mDictionaryY, double* mDictionaryX, double* mResidule,
                             ulng nAtomsY, ulng nAtomsX, ulng szSpaceY, ulng szSpaceX,
                             double& maxValue, ulng& maxIndexY, ulng& maxIndexX, ulng& maxIndexXY) {
  const std::size_t nInnerProducts = Elements(nAtomsY, nAtomsX);
  Scratch<double> mInnerProducts = NewScratch(nInnerProducts);
  const std::uint64_t szA = std::uint64_t{nAtomsY} * szSpaceX;  // size of Y' * R
  const std::uint64_t szB = std::uint64_t{szSpaceY} * nAtomsX;  // size of R * X
  if (szA <= szB) {
    Scratch<double> mYMImage = NewScratch(Elements(nAtomsY, szSpaceX));
    MatrixMultiply(mDictionaryY, mResidule, mYMImage.get(), szSpaceY, nAtomsY, szSpaceX, 'T', 'N');
    MatrixMultiply(mYMImage.get(), mDictionaryX, mInnerProducts.get(), nAtomsY, szSpaceX, nAtomsX,
                   'N', 'N');
  } else {
    Scratch<double> mXMImage = NewScratch(Elements(szSpaceY, nAtomsX));
    MatrixMultiply(mResidule, mDictionaryX, mXMImage.get(), szSpaceY, szSpaceX, nAtomsX, 'N', 'N');
    MatrixMultiply(mDictionaryY, mXMImage.get(), mInnerProducts.get(), szSpaceY, nAtomsY, nAtomsX,
                   'T', 'N');
  }
  maxIndexXY = MaxAbs(mInnerProducts.get(), static_cast<ulng>(nInnerProducts));
  maxValue = std::fabs(mInnerProducts[maxIndexXY]);
  CalcIndexYAndX(maxIndexXY, nAtomsY, nAtomsX, maxIndexY, maxIndexX);
}

// Column k of Q := vAtom minus its projection on columns 0..k-1 (classical
// Gram-Schmidt: every coefficient comes from vAtom itself). Not normalised.
// The k scaled columns are subtracted in one matrix-vector product, which
// reads the basis once instead of once per column.
inline void OrthogonalizeOMP(double* mOrthogonalDictionary, double* vAtom, lng szSignal, lng k) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(k));
  MultiplyMatrixVector(mOrthogonalDictionary, vAtom, alpha.get(), szSignal, k, 'T');
  CopyElements(vAtom, columnK, szSignal);
  AddMatrixVector(columnK, mOrthogonalDictionary, alpha.get(), -1.0, szSignal, k, 'N');
}

// nRepetitions further classical Gram-Schmidt passes of column k against
// columns 0..k-1; each pass computes all its coefficients before applying them.
inline void Reorthognalize(double* mOrthogonalDictionary, lng szSignal, lng k, int nRepetitions) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(k));
  for (int pass = 0; pass < nRepetitions; ++pass) {
    MultiplyMatrixVector(mOrthogonalDictionary, columnK, alpha.get(), szSignal, k, 'T');
    AddMatrixVector(columnK, mOrthogonalDictionary, alpha.get(), -1.0, szSignal, k, 'N');
  }
}

// Brings the biorthogonal basis up to date after atom vNewAtom has been taken
// as the k-th: vOrthogonalAtom is its orthonormalised form and normAtom the
// norm of its orthogonalised form before normalisation. Column k becomes
// vOrthogonalAtom / normAtom and every earlier column loses its share of it.
inline void CalcBiorthogonal(double* mBiorthogonal, double* vNewAtom, double* vOrthogonalAtom,
                             double normAtom, lng szSignal, lng k) {
  const double r = 1.0 / normAtom;
  if (k > 0) {
    Scratch<double> alpha = NewScratch(static_cast<std::size_t>(k));
    MultiplyMatrixVector(mBiorthogonal, vNewAtom, alpha.get(), szSignal, k, 'T');
    ScaleVector(alpha.get(), r, k);
    OuterProduct(mBiorthogonal, vOrthogonalAtom, alpha.get(), static_cast<ulng>(szSignal),
                 static_cast<ulng>(k));
  }
  double* columnK = mBiorthogonal + static_cast<std::size_t>(szSignal) * static_cast<std::size_t>(k);
  CopyElements(vOrthogonalAtom, columnK, szSignal);
  ScaleVector(columnK, r, szSignal);
}

// The residual loses its component along the unit vector vOrthogonalK; the
// coefficient is taken against the signal, which for an orthonormal basis
// gives the same value as against the residual.
inline void CalcResiduleOMP(double* vResidule, double* vSignal, double* vOrthogonalK, int szSignal) {
  const double alpha =
      RealInnerProduct(vOrthogonalK, vSignal, static_cast<ulng>(szSignal), 1, 1);
  AddVectors(vResidule, vOrthogonalK, -alpha, szSignal, 1, 1);
}

// Returns only when every one of the numInd 1-based indices, truncated toward
// zero, lies in 1..nAtoms; otherwise raises the host error. NaN fails.
inline void ValidateIndex(double* ind, ulng nAtoms, ulng numInd) {
  for (ulng i = 0; i < numInd; ++i) {
    const double index = std::trunc(ind[i]);
    if (!(index >= 1.0 && index <= static_cast<double>(nAtoms)))
      mexErrMsgTxt("Demanded index's are out of dictionary!!\n");
  }
}

#endif
