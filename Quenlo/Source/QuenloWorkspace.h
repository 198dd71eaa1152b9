// What one projected pursuit works in, owned by the caller so that many
// pursuits of one shape (the blocks of a batch, one workspace per worker)
// allocate nothing after the first.
//
// The buffers that grow with the atoms taken (the compact dictionaries of the
// chosen pairs, their indices and inner products) grow geometrically; the rest
// is sized by the image and the dictionaries. The Gram matrices of the
// dictionaries are formed by each call, or once for many calls after Prepare.
#ifndef QUENLO_SOURCE_QUENLO_WORKSPACE_H
#define QUENLO_SOURCE_QUENLO_WORKSPACE_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ColumnStore.h"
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
// shape. The update path holds G_C, G_R and the grid, (nAtomsColumn^2 +
// nAtomsRow^2 + nAtomsColumn * nAtomsRow) doubles; the recomputing path holds
// the grid too. The update path is taken unless that memory is above
// kUpdateMemoryLimit and the Gram matrices hold more doubles than one free
// step saves multiply-adds (the cheaper order of Cd' * R * Rd less the
// rank-one update), that is, unless they are large beside the image's own
// work. Computed in doubles: the counts' products may not fit 64 bits.
inline bool InnerProductUpdatesPay(ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow) {
  const double nAC = nAtomsColumn, nAR = nAtomsRow, nR = nRows, nC = nColumns;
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
  ulng nFreeSteps = 0;         // matching-pursuit steps begun (selections made)
  ulng nCycleSyncs = 0;        // grid recomputed at the start of a cycle
  ulng nPassSyncs = 0;         // chosen pairs' inner products recomputed at a pass start
  ulng nDecisionSyncs = 0;     // recomputed for a decision the tracked values could not settle
  ulng nConsistencySyncs = 0;  // recomputed after the residual-norm check disagreed
};

struct QuenloWorkspace {
  InnerProductPath path = InnerProductPath::kAuto;
  QuenloTuning tuning;
  QuenloStatistics statistics;

  // Per shape: the residual, its copy at a pass start, the grid of inner
  // products and the intermediate of its product, the short vector of a
  // bilinear form.
  ScratchArray mResidule, mResiduleIn, mInnerProducts, mIntermediate, vTemp;
  // Per dictionary pair: G_C = Cd' * Cd and G_R = Rd' * Rd, and the square
  // root of the product of their largest diagonal entries (the longest atom).
  ScratchArray mGramColumns, mGramRows;
  double largestAtomNorm = 0.0;
  // 1-based position of each pair (key iColumn + nAtomsColumn * iRow) among
  // the distinct atoms, 0 for none.
  std::vector<ulng> vAtomPosition;
  // Growing with the distinct atoms: their columns, their 0-based indices, and
  // the inner products and scratch of a projection pass.
  ColumnStore mChosenColumns, mChosenRows;
  std::vector<ulng> vIColumn, vIRow;
  ScratchArray vPairInnerProducts, mProjected;

  // Forms the Gram matrices of these dictionaries and keeps them for every
  // following call with the same dictionaries (same addresses and shapes),
  // until the next Prepare or Forget. The caller promises that their values
  // do not change in between.
  void Prepare(double* mDictColumns, double* mDictRows, ulng nRows, ulng nColumns,
               ulng nAtomsColumn, ulng nAtomsRow) {
    Forget();
    if (!ChoosesUpdates(nRows, nColumns, nAtomsColumn, nAtomsRow)) return;
    FormGrams(mDictColumns, mDictRows, nRows, nColumns, nAtomsColumn, nAtomsRow);
    cached_ = {mDictColumns, mDictRows, nRows, nColumns, nAtomsColumn, nAtomsRow};
  }
  void Forget() { cached_ = {}; }

  // Sets up one call: room for the shape, the position table cleared of the
  // last call's atoms, the path chosen and the Gram matrices in place.
  void Begin(double* mDictColumns, double* mDictRows, ulng nRows, ulng nColumns, ulng nAtomsColumn,
             ulng nAtomsRow) {
    const std::size_t szImage = Elements(nRows, nColumns);
    mResidule.Ensure(szImage);
    mResiduleIn.Ensure(szImage);
    mInnerProducts.Ensure(Elements(nAtomsColumn, nAtomsRow));
    mIntermediate.Ensure(QuenloIntermediateSize(nRows, nColumns, nAtomsColumn, nAtomsRow));
    vTemp.Ensure(std::min(nRows, nColumns));
    ClearPositions(Elements(nAtomsColumn, nAtomsRow), nAtomsColumn);
    mChosenColumns.SetRows(nRows);
    mChosenRows.SetRows(nColumns);
    updates_ = ChoosesUpdates(nRows, nColumns, nAtomsColumn, nAtomsRow);
    statistics.updatesUsed = updates_;
    const Dictionaries asked{mDictColumns, mDictRows, nRows, nColumns, nAtomsColumn, nAtomsRow};
    if (updates_ && !(cached_ == asked)) {
      Forget();  // the buffers are about to hold other matrices
      FormGrams(mDictColumns, mDictRows, nRows, nColumns, nAtomsColumn, nAtomsRow);
    }
  }

  bool UsesUpdates() const { return updates_; }

  // Room for distinct atom p (0-based) of at most nLimit.
  void ReserveAtom(ulng p, ulng nLimit) {
    const std::size_t n = std::size_t{p} + 1;
    mChosenColumns.Reserve(n, nLimit);
    mChosenRows.Reserve(n, nLimit);
    vIColumn.reserve(mChosenColumns.Capacity());
    vIRow.reserve(mChosenColumns.Capacity());
  }

 private:
  // The dictionaries the Gram matrices were formed from.
  struct Dictionaries {
    double* mDictColumns = nullptr;
    double* mDictRows = nullptr;
    ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
    bool operator==(const Dictionaries& o) const {
      return mDictColumns != nullptr && mDictColumns == o.mDictColumns &&
             mDictRows == o.mDictRows && nRows == o.nRows && nColumns == o.nColumns &&
             nAtomsColumn == o.nAtomsColumn && nAtomsRow == o.nAtomsRow;
    }
  };

  bool ChoosesUpdates(ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow) const {
    if (path == InnerProductPath::kAuto)
      return InnerProductUpdatesPay(nRows, nColumns, nAtomsColumn, nAtomsRow);
    return path == InnerProductPath::kUpdates;
  }

  void FormGrams(double* mDictColumns, double* mDictRows, ulng nRows, ulng nColumns,
                 ulng nAtomsColumn, ulng nAtomsRow) {
    double* mGramColumnsData = mGramColumns.Ensure(Elements(nAtomsColumn, nAtomsColumn));
    double* mGramRowsData = mGramRows.Ensure(Elements(nAtomsRow, nAtomsRow));
    FormGram(mDictColumns, nRows, nAtomsColumn, mGramColumnsData);
    FormGram(mDictRows, nColumns, nAtomsRow, mGramRowsData);
    largestAtomNorm = std::sqrt(LargestGramDiagonal(mGramColumnsData, nAtomsColumn) *
                                LargestGramDiagonal(mGramRowsData, nAtomsRow));
  }

  // Only the entries of the last call's atoms are non-zero, so a table of the
  // same size is cleared through them; the index lists name every one of
  // them, even after a call that ended by an exception.
  void ClearPositions(std::size_t nPairs, ulng nAtomsColumn) {
    if (vAtomPosition.size() == nPairs) {
      for (std::size_t p = 0; p < vIColumn.size(); ++p)
        vAtomPosition[vIColumn[p] + std::size_t{positionsAtomsColumn_} * vIRow[p]] = 0;
    } else {
      vAtomPosition.assign(nPairs, 0);
    }
    positionsAtomsColumn_ = nAtomsColumn;
    vIColumn.clear();
    vIRow.clear();
  }

  Dictionaries cached_;
  bool updates_ = false;
  ulng positionsAtomsColumn_ = 0;  // the grid's height the table's keys were made with
};

#endif
