// The atoms a pursuit took, as its driver leaves them: nAtoms pairs of
// 0-based column indices into the column dictionary (first) and the row
// dictionary (second), in the order taken, and their coefficients. Atom k is
// first-dictionary column vIFirst[k] times second-dictionary column
// vISecond[k] transposed. The hosts' 1-based doubles are made from these at
// the gateways.
#ifndef COMMON_CORE_ATOMS_H
#define COMMON_CORE_ATOMS_H

#include <cstddef>
#include <span>

struct AtomsView {
  std::span<const std::size_t> vIFirst, vISecond;
  std::span<const double> vCoefficients;

  std::size_t Size() const { return vCoefficients.size(); }
  // The atom's row in a column of all nAtomsFirst * nAtomsSecond atoms
  // (column-major over the grid of pairs).
  std::size_t LinearIndex(std::size_t k, std::size_t nAtomsFirst) const {
    return vISecond[k] * nAtomsFirst + vIFirst[k];
  }
};

#endif
