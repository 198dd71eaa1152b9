// A dictionary of three factors as the three-way pursuit reads it: views of
// Y (szSpaceY x nAtomsY, along a cube's rows), X (szSpaceX x nAtomsX, along
// its columns) and Z (szSpaceZ x nAtomsZ, along its depth); atom (i, j, l)
// is the cube with element (r, c, d) = Y(r, i) X(c, j) Z(d, l).
//
// A cube is stored column-major, element (r, c, d) at r + szSpaceY (c +
// szSpaceX d), so it reads as the szSpaceY x (szSpaceX szSpaceZ) matrix of
// its depth slices side by side. Unfolded so, atom (i, j, l) is the
// separable atom Y(:, i) * kron(Z(:, l), X(:, j))': the three-way atoms are
// the two-way atoms of the pair (Y, kron(Z, X)), column j + nAtomsX l of
// the second factor. That is the index the pursuit keeps as an atom's
// second index (RowAtom), and i + nAtomsY (j + nAtomsX l) an atom's linear
// index, its row in a column of all atoms. Neither kron(Z, X) nor the
// Kronecker dictionary of all three is ever formed: the inner products of a
// cube with every atom are three mode products (FormGrid), an atom is
// formed only when it is taken.
//
// Host-free: beside the standard library this header includes the kernels
// only. The views are read, never written.
#ifndef COMMON_CORE_THREE_WAY_DICTIONARY_H
#define COMMON_CORE_THREE_WAY_DICTIONARY_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "../MatrixOperations.h"
#include "../SmallProduct.h"
#include "../my_types.h"
#include "MatrixView.h"
#include "SeparableDictionary.h"

class ThreeWayDictionaryView {
 public:
  ThreeWayDictionaryView() = default;
  // All three with contiguous columns.
  ThreeWayDictionaryView(MatrixView y, MatrixView x, MatrixView z) : y_(y), x_(x), z_(z) {}

  double* Y() const { return y_.data; }
  double* X() const { return x_.data; }
  double* Z() const { return z_.data; }
  std::size_t SpaceY() const { return y_.rows; }
  std::size_t SpaceX() const { return x_.rows; }
  std::size_t SpaceZ() const { return z_.rows; }
  std::size_t AtomsY() const { return y_.columns; }
  std::size_t AtomsX() const { return x_.columns; }
  std::size_t AtomsZ() const { return z_.columns; }
  // The elements of a cube, and its columns once unfolded.
  std::size_t Space() const { return SpaceY() * SpaceXZ(); }
  std::size_t SpaceXZ() const { return SpaceX() * SpaceZ(); }
  // The atoms of the unfolded second factor kron(Z, X), and of all three.
  std::size_t AtomsXZ() const { return AtomsX() * AtomsZ(); }
  std::size_t Atoms() const { return AtomsY() * AtomsXZ(); }

  // The second index of atom (iX, iZ) of X and Z, and back.
  std::size_t RowAtom(std::size_t iX, std::size_t iZ) const { return iX + AtomsX() * iZ; }
  std::size_t AtomX(std::size_t iXZ) const { return iXZ % AtomsX(); }
  std::size_t AtomZ(std::size_t iXZ) const { return iXZ / AtomsX(); }

  // The same factors with every element squared, the masked pursuit's
  // norms (mSquared: Y, X and Z's elements in turn, SquaredSize() doubles).
  std::size_t SquaredSize() const { return y_.Elements() + x_.Elements() + z_.Elements(); }
  ThreeWayDictionaryView Squared(double* mSquared) const {
    double* y = mSquared;
    double* x = y + y_.Elements();
    double* z = x + x_.Elements();
    Square(y_, y);
    Square(x_, x);
    Square(z_, z);
    return {{y, y_.rows, y_.columns}, {x, x_.rows, x_.columns}, {z, z_.rows, z_.columns}};
  }

  // The two-way dictionary of the first two factors, over which each depth
  // slice of a cube is a two-way image.
  SeparableDictionaryView Slices() const { return {y_, x_}; }

  // Doubles of scratch FormGrid needs: the depth slices mixed by Z, or the
  // two-way grids of every slice, whichever order it takes, and the
  // intermediate of one two-way grid.
  std::size_t GridScratchSize() const {
    const std::size_t layers = ZFirst() ? SpaceY() * SpaceX() * AtomsZ()
                                        : AtomsY() * AtomsX() * SpaceZ();
    return layers + Slices().GridScratchSize();
  }

  // The inner products of the cube mCube with every atom, at their linear
  // indices in mGrid (Atoms() doubles): three mode products, the ones with
  // Y' and X' of a depth slice in the order and by the products of the
  // two-way orthogonal pursuit's grid, so that with Z = [1] the grid is that
  // one, bit for bit. The product with Z' comes first (the slices mixed
  // into AtomsZ() layers, each then a two-way grid) or last (a two-way grid
  // of every slice, then mixed), whichever costs fewer multiplications: for
  // a colour transform of as many atoms as channels Z first saves the
  // mixing of the larger grids.
  void FormGrid(const double* mCube, double* mGrid, double* mScratch) const {
    const std::size_t nGridYX = AtomsY() * AtomsX(), szSlice = SpaceY() * SpaceX();
    const bool zFirst = ZFirst();
    double* mLayers = mScratch;
    double* mIntermediate = mScratch + (zFirst ? szSlice * AtomsZ() : nGridYX * SpaceZ());
    if (zFirst) {
      MultiplySmallOrBlas(mCube, Z(), mLayers, szSlice, SpaceZ(), AtomsZ(), 'N', 'N');
      for (std::size_t l = 0; l < AtomsZ(); ++l)
        Slices().FormGrid(mLayers + l * szSlice, mGrid + l * nGridYX, mIntermediate);
      return;
    }
    for (std::size_t d = 0; d < SpaceZ(); ++d)
      Slices().FormGrid(mCube + d * szSlice, mLayers + d * nGridYX, mIntermediate);
    MultiplySmallOrBlas(mLayers, Z(), mGrid, nGridYX, SpaceZ(), AtomsZ(), 'N', 'N');
  }

  // The scratch FormAtom needs: a column of kron(Z, X).
  std::size_t AtomScratchSize() const { return SpaceXZ(); }

  // Column iXZ of the second factor kron(Z, X), kron(Z(:, l), X(:, j)),
  // into vRowAtom (SpaceXZ() doubles).
  void FormRowAtom(std::size_t iXZ, double* vRowAtom) const {
    KronAtom(z_.Column(AtomZ(iXZ)), x_.Column(AtomX(iXZ)), SpaceZ(), SpaceX(), vRowAtom);
  }

  // Atom (iY, iXZ) as a cube into vAtom (Space() doubles), by the two-way
  // pursuit's outer product of its second factor's column with Y(:, i);
  // vRowAtom is scratch of SpaceXZ() doubles.
  void FormAtom(std::size_t iY, std::size_t iXZ, double* vAtom, double* vRowAtom) const {
    FormRowAtom(iXZ, vRowAtom);
    KronAtom(vRowAtom, y_.Column(iY), SpaceXZ(), SpaceY(), vAtom);
  }

  // The norm of atom (iY, iXZ): the product of its three factors' norms.
  double AtomNorm(std::size_t iY, std::size_t iXZ) const {
    return Slices().AtomNorm(iY, AtomX(iXZ)) * ColumnNorm(z_, AtomZ(iXZ));
  }

  // The norm of the longest atom.
  double LargestAtomNorm() const { return LargestNorm(y_) * LargestNorm(x_) * LargestNorm(z_); }

 private:
  // Whether FormGrid mixes the slices by Z before the two-way grids: the
  // multiplications of both orders, counted in 64 bits.
  bool ZFirst() const {
    const std::uint64_t slice = std::uint64_t{AtomsY()} * SpaceX() * (SpaceY() + AtomsX());
    const std::uint64_t mixSlices = std::uint64_t{SpaceY()} * SpaceX() * SpaceZ() * AtomsZ();
    const std::uint64_t mixGrids = std::uint64_t{AtomsY()} * AtomsX() * SpaceZ() * AtomsZ();
    return mixSlices + AtomsZ() * slice <= SpaceZ() * slice + mixGrids;
  }
  static double ColumnNorm(const MatrixView& m, std::size_t j) {
    return Norm(m.Column(j), m.rows, 1);
  }
  static double LargestNorm(const MatrixView& m) {
    double largest = 0;
    for (std::size_t j = 0; j < m.columns; ++j) largest = std::max(largest, ColumnNorm(m, j));
    return largest;
  }
  static void Square(const MatrixView& m, double* out) {
    for (std::size_t i = 0; i < m.Elements(); ++i) out[i] = m.data[i] * m.data[i];
  }

  MatrixView y_, x_, z_;
};

#endif
