// What one orthogonal pursuit works in and leaves its results in, owned by
// the caller so that many pursuits of one shape (the blocks of a batch, one
// workspace per worker) allocate nothing after the first.
#ifndef TARVEX_SOURCE_TARVEX_WORKSPACE_H
#define TARVEX_SOURCE_TARVEX_WORKSPACE_H

#include <cstddef>
#include <cstdint>

#include "CholeskyWorkspace.h"
#include "ColumnStore.h"
#include "OmpProblem.h"
#include "Pursuit/CholeskyOMP.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "my_types.h"

struct TarvexWorkspace {
  // The bases may come from the host's allocator, so that they become host
  // outputs without a copy; everything else is the C heap's.
  explicit TarvexWorkspace(DoubleAllocator basisAllocator = HeapAllocator())
      : mOrthogonal(0, basisAllocator), mBeta(0, basisAllocator) {}

    // Results of the last pursuit (read them as Result()): nChosen atoms (at
  // least 1: the placeholder when none was found), in the order taken.
  // Columns of the bases have szSpaceY * szSpaceX rows; vIY, vIX are 0-based
  // indices into dictionaries Y and X; vCn the coefficients.
  ulng nChosen = 0;
  bool placeholder = false;
  bool basesFormed = true;  // false: mOrthogonal and mBeta hold no result
  // The squared residual norm the last pursuit ended with, and why it ended.
  double ssResidule = 0;
  Stop stop = Stop::kTolerance;
  ColumnStore mOrthogonal, mBeta;
  IndexStore vIY{1}, vIX{1};
  ColumnStore vCn{1};
  // The upper triangular factor R of the atoms taken, D = Q R with Q the
  // orthonormal basis, packed as CholeskyOMP.h packs it: what the
  // coefficients are solved from when B' * I does not add up (AtomSums.h).
  ColumnStore vPackedR{1};
  // How many pursuits here had their coefficients solved from the factor,
  // for the tests and benchmarks.
  std::uint64_t nAtomSumsSolved = 0;

  // Scratch, sized by Prepare for one problem shape.
  ScratchArray mResidule, vAtom, mInnerProducts, mIntermediate, vAlpha;
  ScratchArray vBestCoefficients;  // the coefficients' solve from the factor

  // The coefficient-space loop's own (TarvexCholesky.h).
  CholeskyWorkspace cholesky;

  // Room for a pursuit of this shape: everything but what grows with the
  // atoms taken.
  void Prepare(ulng szSpaceY, ulng szSpaceX, ulng nAtomsY, ulng nAtomsX) {
    const std::size_t szSpaceYX = Elements(szSpaceY, szSpaceX);
    mOrthogonal.SetRows(szSpaceYX);
    mBeta.SetRows(szSpaceYX);
    mResidule.Ensure(szSpaceYX);
    vAtom.Ensure(szSpaceYX);
    mInnerProducts.Ensure(Elements(nAtomsY, nAtomsX));
    mIntermediate.Ensure(SelectionIntermediateSize(nAtomsY, nAtomsX, szSpaceY, szSpaceX));
  }

  // A new pursuit starts with no atom listed.
  void ForgetAtoms() {
    nChosen = 0;
    placeholder = false;
    basesFormed = true;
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

  // Room for atom k (0-based) of at most nLimit.
  void ReserveAtom(ulng k, ulng nLimit) {
    const std::size_t n = std::size_t{k} + 1;
    mOrthogonal.Reserve(n, nLimit);
    mBeta.Reserve(n, nLimit);
    vIY.Reserve(n, nLimit);
    vIX.Reserve(n, nLimit);
    vCn.Reserve(n, nLimit);
    vPackedR.Reserve(PackedColumnStart(n), PackedColumnStart(nLimit));
    vAlpha.Ensure(mOrthogonal.Capacity());
  }
};

#endif
