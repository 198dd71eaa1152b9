// What the C++ benchmark tools read and code: the photograph as
// scripts/bench.sh writes it (two 32-bit integers, rows and columns, then
// the values in column-major order as doubles) and the 2x redundant DCT.
#ifndef BENCHMARKS_TOOLS_PHOTO_INPUTS_H
#define BENCHMARKS_TOOLS_PHOTO_INPUTS_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

#include "Common/my_types.h"

using Matrix = std::vector<double>;

struct Photo {
  std::int32_t rows = 0, columns = 0;
  Matrix values;
};

inline bool ReadPhoto(const char* path, Photo& photo) {
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(&photo.rows), 4) ||
      !in.read(reinterpret_cast<char*>(&photo.columns), 4))
    return false;
  photo.values.resize(std::size_t(photo.rows) * photo.columns);
  return bool(in.read(reinterpret_cast<char*>(photo.values.data()),
                      std::streamsize(photo.values.size() * sizeof(double))));
}

// side x nAtoms, unit-norm columns cos(pi (2s + 1) f / (2 nAtoms)).
inline Matrix DctDictionary(ulng side, ulng nAtoms) {
  Matrix d(std::size_t(side) * nAtoms);
  for (ulng f = 0; f < nAtoms; ++f) {
    double norm = 0;
    for (ulng s = 0; s < side; ++s) {
      const double v = std::cos(M_PI * (2.0 * s + 1) * f / (2.0 * nAtoms));
      d[s + f * side] = v;
      norm += v * v;
    }
    for (ulng s = 0; s < side; ++s) d[s + f * side] /= std::sqrt(norm);
  }
  return d;
}

#endif
