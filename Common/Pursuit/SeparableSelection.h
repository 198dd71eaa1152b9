// Atom selection for the projected pursuit over a separable dictionary.
//
// Atom (i, j) is mDictColumns(:, i) * mDictRows(:, j)'; its inner product with
// the residual R is element (i, j) of mDictColumns' * R * mDictRows, so no
// atom is ever formed. Unlike the orthogonal selection, these routines return
// the inner product with its sign: the projected pursuit adds it as it stands
// to the atom's coefficient. Among equal magnitudes the first position wins.
#ifndef COMMON_PURSUIT_SEPARABLESELECTION_H
#define COMMON_PURSUIT_SEPARABLESELECTION_H

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"
#include "SeparableOMP.h"

// The best pair over the whole dictionary: iAtomColumnRow is its column-major
// place in the nAtomsColumn-by-nAtomsRow grid of inner products, split into
// iAtomColumn (the fast index) and iAtomRow.
inline void ChooseAtomQuenlo(double* mDictColumns, double* mDictRows, double* mResidule, ulng nRows,
                             ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow,
                             double& maxInnerProduct, ulng& iAtomColumn, ulng& iAtomRow,
                             ulng& iAtomColumnRow) {
  const std::size_t nInnerProducts = Elements(nAtomsColumn, nAtomsRow);
  Scratch<double> mInnerProducts = NewScratch(nInnerProducts);
  MatrixMultiplyABC(mDictColumns, mResidule, mDictRows, mInnerProducts.get(), nRows, nAtomsColumn,
                    nColumns, nAtomsRow, 'T', 'N', 'N');
  iAtomColumnRow = MaxAbs(mInnerProducts.get(), static_cast<ulng>(nInnerProducts));
  maxInnerProduct = mInnerProducts[iAtomColumnRow];
  CalcIndexYAndX(iAtomColumnRow, nAtomsColumn, nAtomsRow, iAtomColumn, iAtomRow);
}

// The best of nAtoms given pairs, pair k being column k of both compact
// dictionaries, so its inner product is the diagonal element (k, k) of
// mDictColumns' * R * mDictRows. Only the diagonal is formed: one product of
// the residual with one dictionary, laid out with one column per pair, and
// one contiguous dot product per pair with the other dictionary.
inline void ChooseAtomProjMP2D(double* mDictColumns, double* mDictRows, double* mResidule,
                               ulng nRows, ulng nColumns, ulng nAtoms, double& maxInnerProduct,
                               ulng& iAtom) {
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  // R' * mDictColumns, nColumns by nAtoms: column k meets column k of mDictRows.
  Scratch<double> mProjected = NewScratch(Elements(nColumns, nAtoms));
  MatrixMultiply(mResidule, mDictColumns, mProjected.get(), nRows, nColumns, nAtoms, 'T', 'N');
  for (ulng k = 0; k < nAtoms; ++k)
    vInnerProducts[k] = RealInnerProduct(mProjected.get() + Elements(nColumns, k),
                                         mDictRows + Elements(nColumns, k), nColumns, 1, 1);
  iAtom = MaxAbs(vInnerProducts.get(), nAtoms);
  maxInnerProduct = vInnerProducts[iAtom];
}

// The same choice as ChooseAtomProjMP2D, one bilinear form per pair, with
// scratch that grows with nAtoms instead of its square.
inline void ChooseAtomProjMP2DLoop(double* mDictColumns, double* mDictRows, double* mResidule,
                                   ulng nRows, ulng nColumns, ulng nAtoms, double& maxInnerProduct,
                                   ulng& iAtom) {
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  for (ulng k = 0; k < nAtoms; ++k)
    vInnerProducts[k] = VectorMatrixVector(mDictColumns + Elements(k, nRows), mResidule,
                                           mDictRows + Elements(k, nColumns), nRows, nColumns);
  iAtom = MaxAbs(vInnerProducts.get(), nAtoms);
  maxInnerProduct = vInnerProducts[iAtom];
}

#endif
