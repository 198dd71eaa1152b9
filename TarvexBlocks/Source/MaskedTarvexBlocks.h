// The batch orthogonal pursuit with a mask per block: every block coded by
// the masked pursuit (Tarvex/Source/MaskedTarvex.h) on its observed pixels,
// its approximation on the whole block.
//
// A block whose mask is all ones is coded by the batch's own unmasked path
// (CodeTarvexBlock), so its results are those of the call without masks, bit
// for bit. A block with no observed pixel gets no atom and a zero
// approximation, and is counted. Host-free, as TarvexBlocks.h; the results
// depend on the block's index only, never on the workers.
#ifndef TARVEX_BLOCKS_SOURCE_MASKED_TARVEX_BLOCKS_H
#define TARVEX_BLOCKS_SOURCE_MASKED_TARVEX_BLOCKS_H

#include <cstddef>
#include <vector>

#include "Batch/BlockMasks.h"
#include "Batch/RunBlocks.h"
#include "Interruption.h"
#include "Tarvex/Source/MaskedTarvex.h"
#include "TarvexBlocks.h"

struct alignas(64) MaskedTarvexBlockWorker {
  TarvexBlockWorker unmasked;
  MaskedTarvexWorkspace masked;
  std::size_t nUnobserved = 0;  // blocks without an observed pixel
};

inline void CodeMaskedTarvexBlock(const TarvexBlockProblem& p, const BlockMasks& masks,
                                  const TarvexBlockResults& results,
                                  MaskedTarvexBlockWorker& worker, std::size_t iWorker,
                                  std::size_t iBlock, const StopPoll& poll) {
  double* mMask = worker.masked.Prepare(p.szSpaceY, p.szSpaceX, p.nAtomsY, p.nAtomsX);
  masks.CopyBlock(iBlock, p.BlockSize(), mMask);
  if (CountObserved(mMask, p.BlockSize()) == p.BlockSize()) {
    CodeTarvexBlock(p, results, worker.unmasked, iWorker, iBlock, poll);
    return;
  }
  TarvexWorkspace& w = worker.unmasked.workspace;
  RequireBlockNormFinite(p, iBlock);
  const MaskCoverage coverage = MaskedTarvexPursuit(
      BlockApproximation(p, results, worker.unmasked, iBlock), p.Block(iBlock), p.mDictionaryY,
      p.mDictionaryX, p.Tolerance(iBlock), p.szSpaceX, p.szSpaceY, p.nAtomsX, p.nAtomsY, p.Budget(iBlock), w,
      worker.masked, poll);
  // A block without an observed pixel has a warning of its own.
  if (coverage == MaskCoverage::kNone)
    ++worker.nUnobserved;
  else
    worker.unmasked.stoppedShort.Add(w.stop, w.ssResidule, p.Tolerance(iBlock));
  RecordTarvexBlock(p, results, w, iWorker, iBlock);
}

// What a masked batch has to say beyond its outputs.
struct MaskedTarvexReport {
  std::size_t nUnobserved = 0;      // blocks without an observed pixel
  StoppedShortCounts stoppedShort;  // blocks that ended above their tolerance
};

// Codes every block on its observed pixels on nWorkers workers, as
// TarvexBlocks does.
inline MaskedTarvexReport MaskedTarvexBlocks(const TarvexBlockProblem& problem,
                                             const BlockMasks& masks,
                                             const TarvexBlockResults& results,
                                             std::size_t nWorkers, StopSource& stop) {
  std::vector<MaskedTarvexBlockWorker> workers(nWorkers);
  RunBlocks(problem.nBlocks, nWorkers, stop,
            [&](std::size_t iWorker, std::size_t iBlock, const StopPoll& poll) {
              CodeMaskedTarvexBlock(problem, masks, results, workers[iWorker], iWorker, iBlock,
                                    poll);
            });
  MaskedTarvexReport report;
  report.stoppedShort = SumStoppedShort(
      workers, [](const MaskedTarvexBlockWorker& w) { return w.unmasked.stoppedShort; });
  for (const MaskedTarvexBlockWorker& worker : workers) report.nUnobserved += worker.nUnobserved;
  return report;
}

#endif
