// The most atoms a separable pursuit over the image can take: a rule the
// argument readers check a budget against and the pursuit loops stop at, so
// it lives apart from both. Host-free.
#ifndef TARVEX_SOURCE_ATOM_LIMIT_H
#define TARVEX_SOURCE_ATOM_LIMIT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "my_types.h"

// The most atoms a pursuit can take: no more than the image has elements and
// no more than there are atom pairs. The pair count is formed in 64 bits
// (std::size_t), so that two 32-bit atom counts read from a host never wrap
// to a small product.
inline std::size_t AtomLimit(std::size_t szSpaceYX, std::size_t nAtomsY, std::size_t nAtomsX) {
  return std::min(szSpaceYX, Elements(nAtomsY, nAtomsX));
}

#endif
