// The hosts' 1-based indices, held as doubles, and the library's 0-based
// ones: the gateways and the library's legacy entries turn the one into the
// other at the border, so that nothing inside counts from 1.
#ifndef COMMON_CORE_ONE_BASED_H
#define COMMON_CORE_ONE_BASED_H

#include <cstddef>
#include <span>
#include <vector>

#include "../Conversions.h"

// oneBased[k] := indices[k] + 1.
inline void WriteOneBased(std::span<const std::size_t> indices, double* oneBased) {
  for (std::size_t k = 0; k < indices.size(); ++k)
    oneBased[k] = static_cast<double>(indices[k]) + 1.0;
}

// The n checked 1-based indices (each within 1 .. its count once truncated
// toward zero) as 0-based ones, in indices.
inline void ReadOneBased(const double* oneBased, std::size_t n, std::vector<std::size_t>& indices) {
  indices.resize(n);
  for (std::size_t k = 0; k < n; ++k)
    indices[k] = static_cast<std::size_t>(TruncateToLong(oneBased[k]) - 1);
}

#endif
