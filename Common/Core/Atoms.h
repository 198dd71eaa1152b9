// The atoms a pursuit took, as its driver leaves them: nAtoms pairs of
// 0-based column indices into the dictionary's factors Y (along the rows)
// and X (along the columns; for three factors the unfolded kron(Z, X)), in
// the order taken, and their coefficients. Atom k is Y(:, vIY[k]) times
// X(:, vIX[k]) transposed. The hosts' 1-based doubles are made from these
// at the gateways.
#ifndef COMMON_CORE_ATOMS_H
#define COMMON_CORE_ATOMS_H

#include <cstddef>
#include <span>

struct AtomsView {
  std::span<const std::size_t> vIY, vIX;
  std::span<const double> vCoefficients;

  std::size_t Size() const { return vCoefficients.size(); }
  // The atom's row in a column of all nAtomsY * nAtomsX atoms
  // (column-major over the grid of pairs).
  std::size_t LinearIndex(std::size_t k, std::size_t nAtomsY) const {
    return vIX[k] * nAtomsY + vIY[k];
  }
};

#endif
