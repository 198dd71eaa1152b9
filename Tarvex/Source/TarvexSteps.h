// The checks the separable pursuits over the image share: the atom limit
// and the budget and tolerance refusal; with them the Gram-Schmidt steps
// (Common/Pursuit/GramSchmidtSteps.h), which they all take. Host-free.
#ifndef TARVEX_SOURCE_TARVEX_STEPS_H
#define TARVEX_SOURCE_TARVEX_STEPS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "Core/SeparableDictionary.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/GramSchmidtSteps.h"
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

// The line printed when the budget, as given and truncated toward zero, is
// negative or exceeds what the call may take, or when the tolerance is
// negative (the budget is judged first); empty when both pass. The budget is
// printed as given (-0.5, 4294967299).
inline std::string BudgetOrToleranceRefusal(double No, ulng nIterations, double tolerance1) {
  char line[160];
  if (!(No >= 0 && std::trunc(No) <= nIterations)) {
    std::snprintf(line, sizeof line,
                  "The minimum number of atoms %.15g must be greater than 0 and less than %i!\n",
                  No, static_cast<lng>(nIterations));
    return line;
  }
  if (tolerance1 < 0) {
    std::snprintf(line, sizeof line, "Tol is %g is should be positive!\n", tolerance1);
    return line;
  }
  return {};
}

inline constexpr const char* kDuplicateInitialAtom = "Duplicate entry in initial subspace indices!\n";

// Why a pursuit whose results overflow (Stop::kOverflow) is refused.
inline constexpr const char* kCoefficientOverflow =
    "A coefficient of the approximation overflows: scale the image down or the dictionaries up";

// The norm of atom (iY, iX), 0-based: the product of its factors' norms.
inline double SeparableAtomNorm(double* mDictionaryY, double* mDictionaryX, ulng szSpaceY,
                                ulng szSpaceX, ulng iY, ulng iX) {
  // The view reads the columns only, not how many there are.
  return SeparableDictionaryView({mDictionaryY, szSpaceY, 0}, {mDictionaryX, szSpaceX, 0})
      .AtomNorm(iY, iX);
}

#endif
