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

#include "Batch/BatchSolve.h"
#include "Batch/BlockMasks.h"
#include "Batch/MaskedBatchReport.h"
#include "Interruption.h"
#include "Tarvex/Source/MaskedTarvex.h"
#include "LockStepTarvexBlocks.h"
#include "TarvexBlocks.h"

using MaskedTarvexReport = MaskedBatchReport;

// The batch engine's Solver of the masked orthogonal pursuit (BatchSolve.h).
class MaskedTarvexBlockSolver {
 public:
  struct Worker {
    TarvexWorkspace workspace;
    MaskedTarvexWorkspace masked;
  };
  using Report = MaskedTarvexReport;

  MaskedTarvexBlockSolver(const TarvexBlockProblem& problem, const BlockMasks& masks)
      : p_(problem), masks_(masks) {}
  std::size_t Blocks() const { return p_.nBlocks; }
  std::size_t BlockSize() const { return p_.BlockSize(); }
  std::size_t AtomsY() const { return p_.dictionary.AtomsY(); }

  AtomsView Solve(Worker& worker, Report& report, std::size_t iBlock, double* mApprox,
                  const StopPoll& poll) const {
    return SolveImage(worker, report, iBlock, p_.Block(iBlock), mApprox, poll);
  }
  // Block iBlock with its pixels at mImage (a single-precision block's copy).
  AtomsView SolveImage(Worker& worker, Report& report, std::size_t iBlock, double* mImage,
                       double* mApprox, const StopPoll& poll) const {
    const SeparableDictionaryView& d = p_.dictionary;
    double* mMask = worker.masked.Prepare(d.SpaceY(), d.SpaceX(), d.AtomsY(), d.AtomsX());
    masks_.CopyBlock(iBlock, p_.BlockSize(), mMask);
    if (CountObserved(mMask, p_.BlockSize()) == p_.BlockSize())
      return CodeTarvexBlock(p_, worker.workspace, report.stoppedShort, iBlock, mImage, mApprox,
                             poll);
    RequireBlockNormFinite(p_, mImage);
    const MaskedOmpProblem problem{TarvexBlockOmpProblem(p_, iBlock, mImage),
                                   {mMask, d.SpaceY(), d.SpaceX()}};
    const MaskedOmpResult result = SolveMaskedOmp(problem, MatrixView(mApprox, d.SpaceY(), d.SpaceX()),
                                                  worker.workspace, worker.masked, poll);
    RequireBlockResultInRange(result.omp.stop);
    // A block without an observed pixel has a warning of its own.
    if (result.coverage == MaskCoverage::kNone)
      ++report.nUnobserved;
    else
      report.stoppedShort.Add(result.omp.stop, result.omp.ssResidule, p_.Tolerance(iBlock));
    return result.omp.Taken();
  }

 private:
  const TarvexBlockProblem& p_;
  const BlockMasks& masks_;
};

// Codes every block on its observed pixels on nWorkers workers, as
// TarvexBlocks does: where the cost rule picks the lock-step loop, the
// blocks whose mask is all ones go through it, so that they get the bits of
// the call without masks, and the others are coded one by one.
inline MaskedTarvexReport MaskedTarvexBlocks(const TarvexBlockProblem& problem,
                                             const BlockMasks& masks,
                                             const TarvexBlockResults& results,
                                             std::size_t nWorkers, StopSource& stop) {
  const MaskedTarvexBlockSolver solver(problem, masks);
  if (UsesLockStep(problem)) {
    const std::size_t szBlock = problem.BlockSize();
    return LockStepBatch(
        problem, solver, [&](std::size_t iBlock) { return masks.AllObserved(iBlock, szBlock); },
        results, nWorkers, stop);
  }
  return BatchSolve(solver, results, nWorkers, stop);
}

// The same in single precision (TarvexBlocks of LockStepTarvexBlocks.h): the
// blocks whose mask is not all ones are each converted to double alone.
inline MaskedTarvexReport MaskedTarvexBlocks(const TarvexBlockProblem& problem,
                                             const BlockMasks& masks,
                                             const TarvexBlockResults& results,
                                             std::size_t nWorkers, StopSource& stop,
                                             const LockStepData<float>& single) {
  const MaskedTarvexBlockSolver solver(problem, masks);
  const bool lockStep = UsesLockStep(problem);
  const std::size_t szBlock = problem.BlockSize();
  return LockStepBatch(
      problem, solver,
      [&](std::size_t iBlock) { return lockStep && masks.AllObserved(iBlock, szBlock); }, results,
      nWorkers, stop, &single);
}

#endif
