// The checks the separable pursuits over the image share: the atom limit
// (AtomLimit.h) and an atom's norm; with them the Gram-Schmidt steps
// (Common/Pursuit/GramSchmidtSteps.h), which they all take. Host-free; the
// refusals' words are in TarvexMessages.h.
#ifndef TARVEX_SOURCE_TARVEX_STEPS_H
#define TARVEX_SOURCE_TARVEX_STEPS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "AtomLimit.h"
#include "Core/SeparableDictionary.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/GramSchmidtSteps.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexWorkspace.h"
#include "my_types.h"

inline double* ColumnOf(double* matrix, std::size_t nRows, std::size_t column) {
  return matrix + Elements(nRows, column);
}

// The norm of atom (iY, iX), 0-based: the product of its factors' norms.
inline double SeparableAtomNorm(double* mDictionaryY, double* mDictionaryX, std::size_t szSpaceY,
                                std::size_t szSpaceX, std::size_t iY, std::size_t iX) {
  // The view reads the columns only, not how many there are.
  return SeparableDictionaryView({mDictionaryY, szSpaceY, 0}, {mDictionaryX, szSpaceX, 0})
      .AtomNorm(iY, iX);
}

#endif
