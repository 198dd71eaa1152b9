// The problem of a host call to the projected pursuit, made from its
// arguments once QuenloArguments.h has read and checked them: what the
// gateway and the Python binder hand the driver.
//
// Host-free.
#ifndef QUENLO_SOURCE_QUENLO_CALL_H
#define QUENLO_SOURCE_QUENLO_CALL_H

#include <cstddef>
#include <vector>

#include "Core/OneBased.h"
#include "QuenloArguments.h"
#include "QuenloProblem.h"

// The problem of a's image without initial pairs: what a batch's blocks
// share (QuenloBlocks.h), their images, tolerances and budgets aside.
inline QuenloProblem QuenloProblemOf(const QuenloArguments& a) {
  return {.image = {a.mImage, a.nRows, a.nColumns},
          .dictionary = SeparableDictionaryView({a.mDictColumns, a.nRows, a.nAtomsColumn},
                                                {a.mDictRows, a.nColumns, a.nAtomsRow}),
          .tolerance = a.tolerance,
          .nMaxAtoms = a.nMaxAtoms,
          .toleranceProj = a.toleranceProj,
          .projPeriod = a.projPeriod,
          .nIterations = a.nIterations,
          .nIterationsProj = a.nIterationsProj,
          .vInitialY = {},
          .vInitialX = {}};
}

// The problem with its initial pairs, made 0-based and kept in the caller's
// vIY and vIX, which the problem views.
inline QuenloProblem QuenloProblemOf(const QuenloArguments& a, std::vector<std::size_t>& vIY,
                                     std::vector<std::size_t>& vIX) {
  ReadOneBased(a.vIndDictColumn, a.numInd, vIY);
  ReadOneBased(a.vIndDictRow, a.numInd, vIX);
  QuenloProblem problem = QuenloProblemOf(a);
  problem.vInitialY = vIY;
  problem.vInitialX = vIX;
  return problem;
}

#endif
