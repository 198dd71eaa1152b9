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
// because two 32-bit atom counts can wrap to a small product. The element
// count is taken as the drivers count it (std::size_t), so they pass it
// without a cast.
inline ulng AtomLimit(std::size_t szSpaceYX, ulng nAtomsY, ulng nAtomsX) {
  const std::uint64_t nAtomsYX = std::uint64_t{nAtomsY} * nAtomsX;
  return static_cast<ulng>(std::min<std::uint64_t>(szSpaceYX, nAtomsYX));
}

#endif
