// Dictionaries of the projected pursuit's tests: Gaussian columns scaled to
// unit norm, as the pursuit's step rule wants them.
#ifndef TESTS_CPP_QUENLO_RANDOM_UNIT_COLUMNS_H
#define TESTS_CPP_QUENLO_RANDOM_UNIT_COLUMNS_H

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "my_types.h"

// n columns of length values (column-major), each of unit norm.
inline std::vector<double> RandomUnitColumns(ulng length, ulng n, std::mt19937& engine) {
  std::normal_distribution<double> normal;
  std::vector<double> dict(std::size_t{length} * n);
  for (double& x : dict) x = normal(engine);
  for (ulng k = 0; k < n; ++k) {
    double norm = 0.0;
    for (ulng r = 0; r < length; ++r) norm += dict[r + k * length] * dict[r + k * length];
    for (ulng r = 0; r < length; ++r) dict[r + k * length] /= std::sqrt(norm);
  }
  return dict;
}

#endif
