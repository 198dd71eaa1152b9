// Small numeric helpers. The MAT-file dump, which needs the host, is in
// Hosted/SaveToMat.h.
#ifndef COMMON_PURSUIT_HELPERS_H
#define COMMON_PURSUIT_HELPERS_H

#include <cmath>

#include "../my_types.h"

// The smaller of two signed values.
inline int Min(int int1, int int2) { return int1 <= int2 ? int1 : int2; }

// The smallest of n elements and its 0-based position; the first of equal
// values wins. An empty vector gives 0.0 at position 0.
inline void MinVector(double* v, ulng n, double& minElement, ulng& minIndex) {
  minIndex = 0;
  minElement = 0.0;
  if (n == 0) return;
  minElement = v[0];
  for (ulng i = 1; i < n; ++i) {
    if (minElement > v[i]) {
      minElement = v[i];
      minIndex = i;
    }
  }
}

inline double Mean(double* vec, int length) {
  double sum = 0.0;
  for (int i = 0; i < length; ++i) sum += vec[i];
  return sum / static_cast<double>(length);
}

// Sample standard deviation (divisor length - 1).
inline double Std(double* vec, int length) {
  const double mean = Mean(vec, length);
  double sum = 0.0;
  for (int i = 0; i < length; ++i) sum += std::pow(vec[i] - mean, 2);
  return std::sqrt(sum / static_cast<double>(length - 1));
}

#endif
