// The redundant discrete cosine dictionary, the learner's default start.
#ifndef LEARN_SOURCE_REDUNDANT_DCT_H
#define LEARN_SOURCE_REDUNDANT_DCT_H

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "my_types.h"

// szSpace x nAtoms, column f the cosine of frequency f / (2 nAtoms) sampled
// at the centres of szSpace pixels, normalised to unit norm (the examples'
// overcomplete_dct: nAtoms = 2 szSpace is the 2x redundant DCT).
inline std::vector<double> RedundantDct(ulng szSpace, ulng nAtoms) {
  std::vector<double> mDct(Elements(szSpace, nAtoms));
  for (ulng f = 0; f < nAtoms; ++f) {
    double* vAtom = mDct.data() + Elements(f, szSpace);
    double sumSquares = 0;
    for (ulng s = 0; s < szSpace; ++s) {
      vAtom[s] = std::cos(std::numbers::pi * (2.0 * s + 1) * f / (2.0 * nAtoms));
      sumSquares += vAtom[s] * vAtom[s];
    }
    const double norm = std::sqrt(sumSquares);
    for (ulng s = 0; s < szSpace; ++s) vAtom[s] /= norm;
  }
  return mDct;
}

#endif
