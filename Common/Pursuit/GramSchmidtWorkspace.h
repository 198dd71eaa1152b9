// What the Gram-Schmidt steps of an orthogonal pursuit work in and leave
// their results in (GramSchmidtSteps.h, GramSchmidtPursuit.h), whatever the
// dictionary: the two bases of the atoms taken, their indices and
// coefficients, the factor R of the atoms over the orthonormal basis, the
// residual and the scratch of one selection. Owned by the caller, so that
// many pursuits of one shape (the blocks of a batch, one workspace per
// worker) allocate nothing after the first. A plug-in's workspace derives
// from it and adds its own (TarvexWorkspace: the coefficient-space loop's).
#ifndef COMMON_PURSUIT_GRAM_SCHMIDT_WORKSPACE_H
#define COMMON_PURSUIT_GRAM_SCHMIDT_WORKSPACE_H

#include <cstddef>
#include <cstdint>

#include "../ColumnStore.h"
#include "../my_types.h"
#include "CholeskyOMP.h"

struct GramSchmidtWorkspace {
  // The bases may come from the host's allocator, so that they become host
  // outputs without a copy; everything else is the C heap's.
  explicit GramSchmidtWorkspace(DoubleAllocator basisAllocator = HeapAllocator())
      : mOrthogonal(0, basisAllocator), mBeta(0, basisAllocator) {}

  // Results of the last pursuit: nChosen atoms (at least 1: the placeholder
  // when none was found), in the order taken. Columns of the bases have as
  // many rows as the signal has elements; vIY, vIX are 0-based indices of
  // the dictionary's two factors (Y and X; for three factors X stands for
  // the unfolded kron(Z, X)); vCn the coefficients.
  std::size_t nChosen = 0;
  bool placeholder = false;
  bool basesFormed = true;  // false: mOrthogonal and mBeta hold no result
  double ssResidule = 0;  // the squared residual norm the last pursuit ended with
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

  // Scratch, sized by Prepare for one problem shape: the residual, the atom
  // being taken, the grid of inner products with every atom and the
  // dictionary's scratch for forming it (mIntermediate) and an atom
  // (vFactorScratch).
  ScratchArray mResidule, vAtom, mInnerProducts, mIntermediate, vFactorScratch, vAlpha;
  ScratchArray vBestCoefficients;  // the coefficients' solve from the factor

  // Room for a pursuit over dictionary d (SeparableDictionaryView,
  // ThreeWayDictionaryView): everything but what grows with the atoms taken.
  template <class Dictionary>
  void Prepare(const Dictionary& d) {
    mOrthogonal.SetRows(d.Space());
    mBeta.SetRows(d.Space());
    mResidule.Ensure(d.Space());
    vAtom.Ensure(d.Space());
    mInnerProducts.Ensure(d.Atoms());
    mIntermediate.Ensure(d.GridScratchSize());
    vFactorScratch.Ensure(d.AtomScratchSize());
  }

  // A new pursuit starts with no atom listed.
  void ForgetAtoms() {
    nChosen = 0;
    placeholder = false;
    basesFormed = true;
  }

  // Room for atom k (0-based) of at most nLimit.
  void ReserveAtom(std::size_t k, std::size_t nLimit) {
    const std::size_t n = k + 1;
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
