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
#include "../SmallProduct.h"
#include "../my_types.h"
#include "SeparableOMP.h"

// Doubles of scratch that ChooseAtomQuenlo needs besides the grid: the
// intermediate of the order with fewer multiplications, Cd' * R
// (nAtomsColumn x nColumns) or R * Rd (nRows x nAtomsRow).
inline std::size_t QuenloIntermediateSize(std::size_t nRows, std::size_t nColumns,
                                          std::size_t nAtomsColumn, std::size_t nAtomsRow) {
  return GridIntermediateSize(nAtomsColumn, nAtomsRow, nRows, nColumns,
                              GridOrder::kFewerMultiplications);
}

// The best pair over the whole dictionary: iAtomColumnRow is its column-major
// place in the nAtomsColumn-by-nAtomsRow grid of inner products, split into
// iAtomColumn (the fast index) and iAtomRow. The grid is formed in the order
// with fewer multiplications, as MatrixMultiplyABC would form it (GridOrder).
//
//   mDictColumns     nRows x nAtomsColumn
//   mDictRows        nColumns x nAtomsRow
//   mResidule        nRows x nColumns
//   mInnerProducts   scratch, nAtomsColumn x nAtomsRow; holds the grid afterwards
//   mIntermediate    scratch, QuenloIntermediateSize(...) doubles
inline void ChooseAtomQuenlo(double* mDictColumns, double* mDictRows, double* mResidule,
                             std::size_t nRows, std::size_t nColumns, std::size_t nAtomsColumn,
                             std::size_t nAtomsRow, double& maxInnerProduct,
                             std::size_t& iAtomColumn, std::size_t& iAtomRow,
                             std::size_t& iAtomColumnRow, double* mInnerProducts,
                             double* mIntermediate) {
  FormInnerProductGrid(mDictColumns, mDictRows, mResidule, nAtomsColumn, nAtomsRow, nRows,
                       nColumns, mInnerProducts, mIntermediate, GridOrder::kFewerMultiplications);
  iAtomColumnRow = MaxAbs(mInnerProducts, Elements(nAtomsColumn, nAtomsRow));
  maxInnerProduct = mInnerProducts[iAtomColumnRow];
  CalcIndexYAndX(iAtomColumnRow, nAtomsColumn, nAtomsRow, iAtomColumn, iAtomRow);
}

// The same, with scratch of its own.
inline void ChooseAtomQuenlo(double* mDictColumns, double* mDictRows, double* mResidule,
                             std::size_t nRows, std::size_t nColumns, std::size_t nAtomsColumn,
                             std::size_t nAtomsRow, double& maxInnerProduct,
                             std::size_t& iAtomColumn, std::size_t& iAtomRow,
                             std::size_t& iAtomColumnRow) {
  Scratch<double> mInnerProducts = NewScratch(Elements(nAtomsColumn, nAtomsRow));
  Scratch<double> mIntermediate =
      NewScratch(QuenloIntermediateSize(nRows, nColumns, nAtomsColumn, nAtomsRow));
  ChooseAtomQuenlo(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtomsColumn, nAtomsRow,
                   maxInnerProduct, iAtomColumn, iAtomRow, iAtomColumnRow, mInnerProducts.get(),
                   mIntermediate.get());
}

// The best of nAtoms given pairs, pair k being column k of both compact
// dictionaries, so its inner product is the diagonal element (k, k) of
// mDictColumns' * R * mDictRows. Only the diagonal is formed: one product of
// the residual with one dictionary, laid out with one column per pair, and
// one contiguous dot product per pair with the other dictionary.
//
//   vInnerProducts   scratch, nAtoms; holds every pair's inner product afterwards
//   mProjected       scratch, nColumns x nAtoms
inline void ChooseAtomProjMP2D(double* mDictColumns, double* mDictRows, double* mResidule,
                               std::size_t nRows, std::size_t nColumns, std::size_t nAtoms,
                               double& maxInnerProduct, std::size_t& iAtom, double* vInnerProducts,
                               double* mProjected) {
  // R' * mDictColumns, nColumns by nAtoms: column k meets column k of mDictRows.
  MultiplySmallOrBlas(mResidule, mDictColumns, mProjected, nRows, nColumns, nAtoms, 'T', 'N');
  for (std::size_t k = 0; k < nAtoms; ++k)
    vInnerProducts[k] = RealInnerProduct(mProjected + Elements(nColumns, k),
                                         mDictRows + Elements(nColumns, k), nColumns, 1, 1);
  iAtom = MaxAbs(vInnerProducts, nAtoms);
  maxInnerProduct = vInnerProducts[iAtom];
}

// The same, with scratch of its own.
inline void ChooseAtomProjMP2D(double* mDictColumns, double* mDictRows, double* mResidule,
                               std::size_t nRows, std::size_t nColumns, std::size_t nAtoms,
                               double& maxInnerProduct, std::size_t& iAtom) {
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  Scratch<double> mProjected = NewScratch(Elements(nColumns, nAtoms));
  ChooseAtomProjMP2D(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtoms, maxInnerProduct,
                     iAtom, vInnerProducts.get(), mProjected.get());
}

// The same choice as ChooseAtomProjMP2D, one bilinear form per pair, with
// scratch that grows with nAtoms instead of its square.
inline void ChooseAtomProjMP2DLoop(double* mDictColumns, double* mDictRows, double* mResidule,
                                   std::size_t nRows, std::size_t nColumns, std::size_t nAtoms,
                                   double& maxInnerProduct, std::size_t& iAtom) {
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  for (std::size_t k = 0; k < nAtoms; ++k)
    vInnerProducts[k] = VectorMatrixVector(mDictColumns + Elements(k, nRows), mResidule,
                                           mDictRows + Elements(k, nColumns), nRows, nColumns);
  iAtom = MaxAbs(vInnerProducts.get(), nAtoms);
  maxInnerProduct = vInnerProducts[iAtom];
}

#endif
