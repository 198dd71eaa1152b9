// Matching pursuit with projection passes of many blocks of one shape over
// one separable dictionary, block by block on a few workers.
//
// Host-free, as TarvexBlocks: the caller has validated every argument (as
// for the host-free Quenlo driver) and made the outputs. Each block's run is
// the one Quenlo_Mex makes of that block alone, written where the block's
// index says, so the outputs are the same for every number of workers.
#ifndef QUENLO_BLOCKS_SOURCE_QUENLO_BLOCKS_H
#define QUENLO_BLOCKS_SOURCE_QUENLO_BLOCKS_H

#include <cstddef>
#include <vector>

#include "Batch/BlockColumns.h"
#include "Batch/RunBlocks.h"
#include "ColumnStore.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Quenlo/Source/QuenloPursuit.h"
#include "Quenlo/Source/QuenloWorkspace.h"
#include "my_types.h"

// The blocks and what every run of the batch shares.
//
//   mBlocks       nRows x nColumns x nBlocks, block after block
//   mDictColumns  nRows x nAtomsColumn;  mDictRows  nColumns x nAtomsRow
//   vTolerance    residual-norm bounds: one for every block, or nBlocks, or
//                 null for toleranceShare times each block's norm
//   nMaxAtoms     1 .. AtomBound(...), the distinct atoms of each block
//   vMaxAtoms     nBlocks such budgets, one per block, or null for nMaxAtoms
//                 (nMaxAtoms is then their largest)
struct QuenloBlockProblem {
  double* mBlocks = nullptr;
  std::size_t nBlocks = 0;
  double* mDictColumns = nullptr;
  double* mDictRows = nullptr;
  ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
  const double* vTolerance = nullptr;
  bool tolerancePerBlock = false;
  double toleranceShare = 0;
  ulng nMaxAtoms = 0;
  const ulng* vMaxAtoms = nullptr;
  double toleranceProj = 0;
  lng projPeriod = 0;
  ulng nIterations = 0, nIterationsProj = 0;

  std::size_t BlockSize() const { return Elements(nRows, nColumns); }
  double* Block(std::size_t iBlock) const { return mBlocks + iBlock * BlockSize(); }
  double Tolerance(std::size_t iBlock) const {
    if (vTolerance == nullptr)
      return Norm(Block(iBlock), static_cast<ulng>(BlockSize()), 1) * toleranceShare;
    return vTolerance[tolerancePerBlock ? iBlock : 0];
  }
  ulng MaxAtoms(std::size_t iBlock) const {
    return vMaxAtoms != nullptr ? vMaxAtoms[iBlock] : nMaxAtoms;
  }
};

// Where the results go.
//
//   mApprox   nRows x nColumns x nBlocks approximations (written whole), or null
//   vNAtoms   nBlocks counts of distinct atoms, or null
//   columns   the coefficients; block b's at rows (iRow-1)*nAtomsColumn + iColumn - 1
struct QuenloBlockResults {
  double* mApprox = nullptr;
  double* vNAtoms = nullptr;
  BlockColumns* columns = nullptr;
};

// The blocks of a call that ended at or above their tolerance: by the step
// limit, or on the selection floor (stopped short: no free atom could help).
struct QuenloBlocksReport {
  std::size_t nStepLimited = 0, nStoppedShort = 0;
};

// What one worker keeps from block to block: the driver's workspace (with
// the Gram matrices of the dictionaries, formed once), room for a block's
// atoms, and for its approximation when none is returned.
struct alignas(64) QuenloBlockWorker {
  QuenloWorkspace workspace;
  ScratchArray vIAtomColumn, vIAtomRow, vCoefficients, mApprox;
  bool prepared = false;
  QuenloBlocksReport report;
};

inline void CodeQuenloBlock(const QuenloBlockProblem& p, const QuenloBlockResults& results,
                            QuenloBlockWorker& worker, std::size_t iWorker, std::size_t iBlock,
                            const StopPoll& poll) {
  if (!worker.prepared) {
    worker.workspace.Prepare(p.mDictColumns, p.mDictRows, p.nRows, p.nColumns, p.nAtomsColumn,
                             p.nAtomsRow);
    worker.vIAtomColumn.Ensure(p.nMaxAtoms);
    worker.vIAtomRow.Ensure(p.nMaxAtoms);
    worker.vCoefficients.Ensure(p.nMaxAtoms);
    worker.prepared = true;
  }
  double* mApprox = results.mApprox != nullptr ? results.mApprox + iBlock * p.BlockSize()
                                               : worker.mApprox.Ensure(p.BlockSize());
  ulng nChosen = 0, nProjSteps = 0;
  const QuenloStop why =
      Quenlo(p.Block(iBlock), p.mDictColumns, p.mDictRows, p.Tolerance(iBlock), p.MaxAtoms(iBlock),
             p.toleranceProj, p.projPeriod, p.nIterations, p.nIterationsProj, nullptr, nullptr,
             mApprox, worker.vIAtomColumn.Data(), worker.vIAtomRow.Data(),
             worker.vCoefficients.Data(), nChosen, 0, p.nRows, p.nColumns, p.nAtomsColumn,
             p.nAtomsRow, nProjSteps, worker.workspace, poll);
  if (why == QuenloStop::kStepLimit) ++worker.report.nStepLimited;
  if (why == QuenloStop::kSelectionFloor) ++worker.report.nStoppedShort;
  // A mode that runs no cycle leaves the approximation unwritten: nothing.
  if (why == QuenloStop::kNoCycle) AllocateElements(mApprox, 0, static_cast<ulng>(p.BlockSize()));
  for (ulng k = 0; k < nChosen; ++k) {
    const std::size_t iColumn = static_cast<std::size_t>(worker.vIAtomColumn.Data()[k]) - 1;
    const std::size_t iRow = static_cast<std::size_t>(worker.vIAtomRow.Data()[k]) - 1;
    results.columns->Add(iWorker, iRow * p.nAtomsColumn + iColumn, worker.vCoefficients.Data()[k]);
  }
  results.columns->CloseBlock(iWorker, iBlock);
  if (results.vNAtoms != nullptr) results.vNAtoms[iBlock] = nChosen;
}

// Codes every block on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop).
// Returns the numbers of blocks that ended with their residual norm still at
// or above their tolerance. Throws BlockFailed or PursuitInterrupted after
// every worker has stopped.
inline QuenloBlocksReport QuenloBlocks(const QuenloBlockProblem& problem,
                                const QuenloBlockResults& results, std::size_t nWorkers,
                                StopSource& stop) {
  std::vector<QuenloBlockWorker> workers(nWorkers);
  RunBlocks(problem.nBlocks, nWorkers, stop,
            [&](std::size_t iWorker, std::size_t iBlock, const StopPoll& poll) {
              CodeQuenloBlock(problem, results, workers[iWorker], iWorker, iBlock, poll);
            });
  QuenloBlocksReport report;
  for (const QuenloBlockWorker& worker : workers) {
    report.nStepLimited += worker.report.nStepLimited;
    report.nStoppedShort += worker.report.nStoppedShort;
  }
  return report;
}

#endif
