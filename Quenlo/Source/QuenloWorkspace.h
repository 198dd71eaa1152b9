// What one projected pursuit works in, owned by the caller so that many
// pursuits of one shape (the blocks of a batch, one workspace per worker)
// allocate nothing after the first.
//
// The buffers that grow with the atoms taken (the compact dictionaries of the
// chosen pairs, their indices, coefficients and inner products) grow
// geometrically; the rest is sized by the image and the dictionaries. The Gram
// matrices of the dictionaries are those that come with them, or formed here
// and kept for the following calls while the dictionaries' content stays the
// same (GramKey).
#ifndef QUENLO_SOURCE_QUENLO_WORKSPACE_H
#define QUENLO_SOURCE_QUENLO_WORKSPACE_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "ColumnStore.h"
#include "Core/Atoms.h"
#include "Core/SeparableDictionary.h"
#include "Pursuit/InnerProductUpdates.h"
#include "Pursuit/SeparableSelection.h"
#include "my_types.h"

// How the driver gets its inner products: kept by updates, recomputed from the
// residual at every step, or whichever InnerProductUpdatesPay says.
enum class InnerProductPath { kAuto, kUpdates, kRecompute };

// Gram matrices and grid above this size are out of proportion unless they
// save more than they cost (InnerProductUpdatesPay).
constexpr double kUpdateMemoryLimit = 64.0 * 1024 * 1024;  // bytes

// Whether keeping the inner products by updates is in proportion for this
// shape. The update path holds G_C, G_R and the grid, (nAtomsY^2 +
// nAtomsX^2 + nAtomsY * nAtomsX) doubles; the recomputing path holds
// the grid too. The update path is taken unless that memory is above
// kUpdateMemoryLimit and the Gram matrices hold more doubles than one free
// step saves multiply-adds (the cheaper order of Cd' * R * Rd less the
// rank-one update), that is, unless they are large beside the image's own
// work. Computed in doubles: the counts' products may not fit 64 bits.
inline bool InnerProductUpdatesPay(std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtomsY,
                                   std::size_t nAtomsX) {
  const double nAC = nAtomsY, nAR = nAtomsX, nR = szSpaceY, nC = szSpaceX;
  const double gram = nAC * nAC + nAR * nAR;
  const double grid = nAC * nAR;
  if ((gram + grid) * sizeof(double) <= kUpdateMemoryLimit) return true;
  const double recompute = std::min(nAC * nR * nC + nAC * nC * nAR, nR * nC * nAR + nAC * nR * nAR);
  return gram <= recompute - grid;
}

// Test and benchmark settings of the update path; both are 1 in use. They
// scale the rounding margin of the tracked inner products and the
// disagreement the residual-norm check allows (UpdateTracker).
struct QuenloTuning {
  double marginScale = 1.0;
  double checkScale = 1.0;
};

// What the last call did, for benchmarks and debugging; nothing prints it.
struct QuenloStatistics {
  bool updatesUsed = false;
  std::size_t nFreeSteps = 0;      // matching-pursuit steps begun (selections made)
  std::size_t nCycleSyncs = 0;     // grid recomputed at the start of a cycle
  std::size_t nPassSyncs = 0;      // chosen pairs' inner products recomputed at a pass start
  std::size_t nDecisionSyncs = 0;  // recomputed for a decision the tracked values could not settle
  std::size_t nConsistencySyncs = 0;  // recomputed after the residual-norm check disagreed
};

struct QuenloWorkspace {
  InnerProductPath path = InnerProductPath::kAuto;
  QuenloTuning tuning;
  QuenloStatistics statistics;

  // Per shape: the residual, its copy at a pass start, the grid of inner
  // products and the intermediate of its product, the short vector of a
  // bilinear form.
  ScratchArray mResidule, mResiduleIn, mInnerProducts, mIntermediate, vTemp;
  // G_C = Cd' * Cd and G_R = Rd' * Rd when formed here, kept from call to call.
  ScratchArray mGramY, mGramX;
  // The Gram matrices of the run (the dictionary's own, or the two above),
  // on the update path only.
  GramsView grams;
  // 1-based position of each pair (key iY + nAtomsY * iX) among
  // the distinct atoms, 0 for none.
  std::vector<std::size_t> vAtomPosition;
  // Growing with the distinct atoms: their columns, their 0-based indices
  // (the run's atoms, and the pass's gathers of Gram entries), their
  // coefficients, and the inner products and scratch of a projection pass.
  ColumnStore mChosenY, mChosenX;
  std::vector<std::size_t> vIY, vIX;
  ColumnStore vCoefficients = ColumnStore(1);
  ScratchArray vPairInnerProducts, mProjected;

  // Forms the Gram matrices of these dictionaries now, if the path takes
  // them, for this and every following call with the same dictionary content,
  // and returns them (none on the recomputing path).
  GramsView Prepare(const SeparableDictionaryView& dictionary) {
    const std::size_t szSpaceY = dictionary.SpaceY(), szSpaceX = dictionary.SpaceX();
    if (!ChoosesUpdates(szSpaceY, szSpaceX, dictionary.AtomsY(), dictionary.AtomsX())) return {};
    return GramsFor(dictionary);
  }
  void Prepare(double* mDictionaryY, double* mDictionaryX, std::size_t szSpaceY,
               std::size_t szSpaceX, std::size_t nAtomsY, std::size_t nAtomsX) {
    Prepare(SeparableDictionaryView({mDictionaryY, szSpaceY, nAtomsY},
                                {mDictionaryX, szSpaceX, nAtomsX}));
  }
  // The next call forms its Gram matrices afresh.
  void Forget() { gramKey_.Forget(); }

  // Sets up one call: room for the shape, the position table cleared of the
  // last call's atoms, the path chosen and the Gram matrices in place.
  void Begin(const SeparableDictionaryView& dictionary) {
    const std::size_t szSpaceY = dictionary.SpaceY(), szSpaceX = dictionary.SpaceX();
    const std::size_t nAtomsY = dictionary.AtomsY(), nAtomsX = dictionary.AtomsX();
    const std::size_t szImage = Elements(szSpaceY, szSpaceX);
    mResidule.Ensure(szImage);
    mResiduleIn.Ensure(szImage);
    mInnerProducts.Ensure(dictionary.Pairs());
    mIntermediate.Ensure(QuenloIntermediateSize(szSpaceY, szSpaceX, nAtomsY, nAtomsX));
    vTemp.Ensure(std::min(szSpaceY, szSpaceX));
    ClearPositions(dictionary.Pairs(), nAtomsY);
    mChosenY.SetRows(szSpaceY);
    mChosenX.SetRows(szSpaceX);
    updates_ = ChoosesUpdates(szSpaceY, szSpaceX, nAtomsY, nAtomsX);
    statistics.updatesUsed = updates_;
    grams = {};
    if (updates_)
      grams = dictionary.Grams().Formed() ? dictionary.Grams() : GramsFor(dictionary);
  }

  bool UsesUpdates() const { return updates_; }

  // Room for distinct atom p (0-based) of at most nLimit.
  void ReserveAtom(std::size_t p, std::size_t nLimit) {
    const std::size_t n = std::size_t{p} + 1;
    mChosenY.Reserve(n, nLimit);
    mChosenX.Reserve(n, nLimit);
    vCoefficients.Reserve(n, nLimit);
    const std::size_t capacity = mChosenY.Capacity();
    vIY.reserve(capacity);
    vIX.reserve(capacity);
  }

  // The first nAtoms distinct atoms of the run.
  AtomsView Atoms(std::size_t nAtoms) const {
    return {std::span<const std::size_t>(vIY.data(), nAtoms),
            std::span<const std::size_t>(vIX.data(), nAtoms),
            std::span<const double>(vCoefficients.Data(), nAtoms)};
  }

 private:
  bool ChoosesUpdates(std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtomsY,
                      std::size_t nAtomsX) const {
    if (path == InnerProductPath::kAuto)
      return InnerProductUpdatesPay(szSpaceY, szSpaceX, nAtomsY, nAtomsX);
    return path == InnerProductPath::kUpdates;
  }

  // The Gram matrices kept here, formed again unless they were formed from
  // the same content.
  GramsView GramsFor(const SeparableDictionaryView& dictionary) {
    if (gramKey_.Matches(dictionary)) return kept_;
    gramKey_.Forget();  // the buffers are about to hold other matrices
    const std::size_t nAtomsY = dictionary.AtomsY(), nAtomsX = dictionary.AtomsX();
    kept_ = dictionary.FormGrams(mGramY.Ensure(Elements(nAtomsY, nAtomsY)),
                                 mGramX.Ensure(Elements(nAtomsX, nAtomsX)));
    gramKey_.Remember(dictionary);
    return kept_;
  }

  // Only the entries of the last call's atoms are non-zero, so a table of the
  // same size is cleared through them; the index lists name every one of
  // them, even after a call that ended by an exception.
  void ClearPositions(std::size_t nPairs, std::size_t nAtomsY) {
    if (vAtomPosition.size() == nPairs) {
      for (std::size_t p = 0; p < vIY.size(); ++p)
        vAtomPosition[vIY[p] + positionsAtomsY_ * vIX[p]] = 0;
    } else {
      vAtomPosition.assign(nPairs, 0);
    }
    positionsAtomsY_ = nAtomsY;
    vIY.clear();
    vIX.clear();
  }

  GramKey gramKey_;
  GramsView kept_;
  bool updates_ = false;
  std::size_t positionsAtomsY_ = 0;  // the grid's height the table's keys were made with
};

#endif
