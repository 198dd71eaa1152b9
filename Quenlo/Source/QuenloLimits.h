// The bounds of the projected pursuit that its callers judge their problems
// by as well: the most atoms a run can hold and the selection floor (which
// its warnings name). Host-free, standard library only.
#ifndef QUENLO_SOURCE_QUENLO_LIMITS_H
#define QUENLO_SOURCE_QUENLO_LIMITS_H

#include <algorithm>
#include <cstdint>

#include "my_types.h"

// Below this magnitude a free selection ends the matching-pursuit phase.
constexpr double kSelectionFloor = 1e-9;

// Largest number of distinct atoms a run can hold: the smaller of the image
// size and the number of pairs, in 64 bits so neither product wraps.
inline std::uint64_t AtomBound(ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow) {
  return std::min(std::uint64_t{nRows} * nColumns, std::uint64_t{nAtomsColumn} * nAtomsRow);
}

#endif
