// What one orthogonal pursuit works in and leaves its results in, owned by
// the caller so that many pursuits of one shape (the blocks of a batch, one
// workspace per worker) allocate nothing after the first: the Gram-Schmidt
// loop's (Common/Pursuit/GramSchmidtWorkspace.h) and the coefficient-space
// loop's.
#ifndef TARVEX_SOURCE_TARVEX_WORKSPACE_H
#define TARVEX_SOURCE_TARVEX_WORKSPACE_H

#include <cstddef>

#include "ColumnStore.h"
#include "Core/SeparableDictionary.h"
#include "OmpProblem.h"
#include "Pursuit/CholeskyWorkspace.h"
#include "Pursuit/GramSchmidtWorkspace.h"
#include "my_types.h"

struct TarvexWorkspace : GramSchmidtWorkspace {
  using GramSchmidtWorkspace::GramSchmidtWorkspace;
  using GramSchmidtWorkspace::Prepare;

  // Why the last pursuit ended (read the results as Result()).
  Stop stop = Stop::kTolerance;

  // The coefficient-space loop's own (TarvexCholesky.h).
  CholeskyWorkspace cholesky;

  // Room for a pursuit of szSpaceY x szSpaceX over nAtomsY x nAtomsX atoms
  // (the shape alone: the dictionary is not read).
  void Prepare(std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtomsY,
               std::size_t nAtomsX) {
    Prepare(SeparableDictionaryView({nullptr, szSpaceY, nAtomsY}, {nullptr, szSpaceX, nAtomsX}));
  }

  OmpResult Result() const {
    const std::size_t n = nChosen, szSpaceYX = mOrthogonal.Rows();
    const std::size_t nBasis = basesFormed ? n : 0;
    return {{{vIY.Data(), n}, {vIX.Data(), n}, {vCn.Data(), n}},
            placeholder ? 0 : n,
            {mOrthogonal.Data(), szSpaceYX, nBasis},
            {mBeta.Data(), szSpaceYX, nBasis},
            stop,
            ssResidule};
  }
};

#endif
