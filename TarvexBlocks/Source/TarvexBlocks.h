// Orthogonal matching pursuit of many blocks of one shape over one separable
// dictionary, block by block on a few workers.
//
// Host-free: the caller has validated every argument (as for TarvexPursuit,
// for each block's tolerance; each block's norm is checked by its worker) and
// made the outputs; the workers only compute and write into memory the
// caller handed over. Each block's pursuit is the
// one Tarvex_Mex runs on that block alone, so its atoms, their order and its
// coefficients are the same; where they are written depends on the block's
// index only, so the outputs are the same for every number of workers.
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_H

#include <cstddef>
#include <vector>

#include "Batch/BlockColumns.h"
#include "Batch/RunBlocks.h"
#include "ColumnStore.h"
#include "Interruption.h"
#include "Tarvex/Source/TarvexPursuit.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "Tarvex/Source/TarvexWorkspace.h"
#include "my_types.h"

// The blocks and what every pursuit of the batch shares.
//
//   mBlocks       szSpaceY x szSpaceX x nBlocks, block after block
//   mDictionaryY  szSpaceY x nAtomsY;  mDictionaryX  szSpaceX x nAtomsX
//   vTolerance    squared-norm bounds: one for every block, or nBlocks
//   No            atom budget of every block, 0 for none
//   vNo           nBlocks budgets, one per block (0 for none), or null for No
//   largestAtomNorm  the largest norm of a separable atom, for the check of
//                 every block's norm (RequireBlockNormFinite)
struct TarvexBlockProblem {
  double* mBlocks = nullptr;
  std::size_t nBlocks = 0;
  double* mDictionaryY = nullptr;
  double* mDictionaryX = nullptr;
  ulng szSpaceY = 0, szSpaceX = 0, nAtomsY = 0, nAtomsX = 0;
  const double* vTolerance = nullptr;
  bool tolerancePerBlock = false;
  ulng No = 0;
  const ulng* vNo = nullptr;
  double largestAtomNorm = 0;
  // Which loop codes the blocks: by the cost rule unless a benchmark asks.
  TarvexEngine engine = TarvexEngine::kBySize;

  std::size_t BlockSize() const { return Elements(szSpaceY, szSpaceX); }
  double* Block(std::size_t iBlock) const { return mBlocks + iBlock * BlockSize(); }
  double Tolerance(std::size_t iBlock) const {
    return vTolerance[tolerancePerBlock ? iBlock : 0];
  }
  ulng Budget(std::size_t iBlock) const { return vNo != nullptr ? vNo[iBlock] : No; }
};

// Where the results go.
//
//   mApprox   szSpaceY x szSpaceX x nBlocks approximations (written whole), or null
//   vNAtoms   nBlocks atom counts, or null
//   columns   the coefficients; block b's at rows (ix-1)*nAtomsY + iy - 1
struct TarvexBlockResults {
  double* mApprox = nullptr;
  double* vNAtoms = nullptr;
  BlockColumns* columns = nullptr;
};

// The atoms a pursuit actually took. A pursuit that found no atom leaves a
// placeholder of coefficient 0 instead, and a taken atom cannot have
// coefficient 0: a lone atom's coefficient is its inner product with the
// block, at least the selection floor, over its squared norm.
inline ulng AtomsTaken(const TarvexWorkspace& w) {
  return (w.nChosen == 1 && w.vCn.Data()[0] == 0) ? 0 : w.nChosen;
}

// What one worker keeps from block to block.
struct alignas(64) TarvexBlockWorker {
  TarvexWorkspace workspace;
  ScratchArray mApprox;  // the block's approximation when none is returned
  StoppedShortCounts stoppedShort;  // the blocks that ended above their tolerance
};

// Where block iBlock's approximation goes: its page of the output, or the
// worker's own scratch when none is returned.
inline double* BlockApproximation(const TarvexBlockProblem& p, const TarvexBlockResults& results,
                                  TarvexBlockWorker& worker, std::size_t iBlock) {
  return results.mApprox != nullptr ? results.mApprox + iBlock * p.BlockSize()
                                    : worker.mApprox.Ensure(p.BlockSize());
}

// Hands the atoms of block iBlock's pursuit, left in w, to the outputs.
inline void RecordTarvexBlock(const TarvexBlockProblem& p, const TarvexBlockResults& results,
                              const TarvexWorkspace& w, std::size_t iWorker, std::size_t iBlock) {
  const ulng nTaken = AtomsTaken(w);
  for (ulng k = 0; k < nTaken; ++k) {
    const std::size_t iY = static_cast<std::size_t>(w.vIY.Data()[k]) - 1;
    const std::size_t iX = static_cast<std::size_t>(w.vIX.Data()[k]) - 1;
    results.columns->Add(iWorker, iX * p.nAtomsY + iY, w.vCn.Data()[k]);
  }
  results.columns->CloseBlock(iWorker, iBlock);
  if (results.vNAtoms != nullptr) results.vNAtoms[iBlock] = nTaken;
}

// Rule 4 of LinearDependence.h for block iBlock, made by its worker where the
// block is read anyway, rather than in a pass of its own over all blocks on
// the calling thread: the refusal ends the call naming the block.
inline void RequireBlockNormFinite(const TarvexBlockProblem& p, std::size_t iBlock) {
  RequireSquaredNormFinite(Norm(p.Block(iBlock), static_cast<ulng>(p.BlockSize()), 1),
                           p.largestAtomNorm, 1);
}

inline void CodeTarvexBlock(const TarvexBlockProblem& p, const TarvexBlockResults& results,
                            TarvexBlockWorker& worker, std::size_t iWorker, std::size_t iBlock,
                            const StopPoll& poll) {
  TarvexWorkspace& w = worker.workspace;
  RequireBlockNormFinite(p, iBlock);
  w.cholesky.engine = p.engine;
  // No initial subspace, so the pursuit cannot meet a duplicate.
  TarvexPursuit(BlockApproximation(p, results, worker, iBlock), p.Block(iBlock), p.mDictionaryY,
                p.mDictionaryX, p.Tolerance(iBlock), p.szSpaceX, p.szSpaceY, p.nAtomsX, p.nAtomsY,
                p.Budget(iBlock), nullptr, nullptr, 0, w, poll);
  worker.stoppedShort.Add(w.stop, w.ssResidule, p.Tolerance(iBlock));
  RecordTarvexBlock(p, results, w, iWorker, iBlock);
}

// The blocks of every worker that stopped short of their tolerance.
template <class Worker, class Counts>
StoppedShortCounts SumStoppedShort(const std::vector<Worker>& workers, Counts counts) {
  StoppedShortCounts total;
  for (const Worker& worker : workers) total.Add(counts(worker));
  return total;
}

// Codes every block on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop). Throws
// BlockFailed or PursuitInterrupted after every worker has stopped. Returns
// the blocks that stopped short of their tolerance (LinearDependence.h).
inline StoppedShortCounts TarvexBlocks(const TarvexBlockProblem& problem,
                                       const TarvexBlockResults& results, std::size_t nWorkers,
                                       StopSource& stop) {
  std::vector<TarvexBlockWorker> workers(nWorkers);
  RunBlocks(problem.nBlocks, nWorkers, stop,
            [&](std::size_t iWorker, std::size_t iBlock, const StopPoll& poll) {
              CodeTarvexBlock(problem, results, workers[iWorker], iWorker, iBlock, poll);
            });
  return SumStoppedShort(workers, [](const TarvexBlockWorker& w) { return w.stoppedShort; });
}

#endif
