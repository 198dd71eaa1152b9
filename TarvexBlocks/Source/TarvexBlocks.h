// Orthogonal matching pursuit of many blocks of one shape over one separable
// dictionary, block by block on a few workers.
//
// Host-free: the caller has validated every argument (as for SolveOmp, for
// each block's tolerance; each block's norm is checked by its worker) and
// made the outputs; the workers only compute and write into memory the
// caller handed over. The blocks are coded in lock step
// (LockStepTarvexBlocks.h) or each by the pursuit Tarvex_Mex runs on that
// block alone (SolveOmp), as the cost rule there picks: the same atoms in the
// same order either way, the values within rounding. A block's results
// depend on the block alone and where they are written on its index only,
// so the outputs are the same for every number of workers.
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_H

#include <cstddef>

#include "Batch/BatchBlocks.h"
#include "Batch/BlockFault.h"
#include "Batch/BatchSolve.h"
#include "Core/Atoms.h"
#include "Core/MatrixView.h"
#include "Core/SeparableDictionary.h"
#include "Interruption.h"
#include "Tarvex/Source/TarvexPursuit.h"
#include "Tarvex/Source/TarvexHostForms.h"
#include "Tarvex/Source/TarvexWorkspace.h"
#include "TarvexBlockProblem.h"
#include "my_types.h"

// Where the results go: BatchResults, block b's coefficients at rows
// ix * nAtomsY + iy (0-based).
using TarvexBlockResults = BatchResults;

// The problem of block iBlock alone, its pixels at mImage (the problem's
// own, or a double copy of a single-precision block).
inline OmpProblem TarvexBlockOmpProblem(const TarvexBlockProblem& p, std::size_t iBlock,
                                        const double* mImage) {
  OmpProblem problem;
  problem.image = {mImage, p.dictionary.SpaceY(), p.dictionary.SpaceX()};
  problem.dictionary = p.dictionary;
  problem.tolerance = p.Tolerance(iBlock);
  problem.budget = p.Budget(iBlock);
  problem.engine = p.engine;
  return problem;
}
inline OmpProblem TarvexBlockOmpProblem(const TarvexBlockProblem& p, std::size_t iBlock) {
  return TarvexBlockOmpProblem(p, iBlock, p.Block(iBlock));
}

// Rule 4 of LinearDependence.h for block iBlock, made by its worker where the
// block is read anyway, rather than in a pass of its own over all blocks on
// the calling thread: the fault (BlockFault.h) ends the call naming the block.
inline void RequireBlockNormFinite(const TarvexBlockProblem& p, double* mImage) {
  RequireBlockNormInRange(Norm(mImage, static_cast<ulng>(p.BlockSize()), 1), p.largestAtomNorm);
}
inline void RequireBlockNormFinite(const TarvexBlockProblem& p, std::size_t iBlock) {
  RequireBlockNormFinite(p, p.Block(iBlock));
}

// Block iBlock's pursuit, its pixels at mImage, into mApprox, in w; counts
// the block in stoppedShort when it ended above its tolerance. Returns the
// atoms it took (none for the placeholder of a pursuit that found nothing).
inline AtomsView CodeTarvexBlock(const TarvexBlockProblem& p, TarvexWorkspace& w,
                                 StoppedShortCounts& stoppedShort, std::size_t iBlock,
                                 double* mImage, double* mApprox, const StopPoll& poll) {
  RequireBlockNormFinite(p, mImage);
  // No initial subspace, so the pursuit cannot meet a duplicate.
  const OmpResult result =
      SolveOmp(TarvexBlockOmpProblem(p, iBlock, mImage),
               MatrixView(mApprox, p.dictionary.SpaceY(), p.dictionary.SpaceX()), w, poll);
  RequireBlockResultInRange(result.stop);
  stoppedShort.Add(result.stop, result.ssResidule, p.Tolerance(iBlock));
  return result.Taken();
}
inline AtomsView CodeTarvexBlock(const TarvexBlockProblem& p, TarvexWorkspace& w,
                                 StoppedShortCounts& stoppedShort, std::size_t iBlock,
                                 double* mApprox, const StopPoll& poll) {
  return CodeTarvexBlock(p, w, stoppedShort, iBlock, p.Block(iBlock), mApprox, poll);
}

// The batch engine's Solver of the orthogonal pursuit (BatchSolve.h).
class TarvexBlockSolver {
 public:
  struct Worker {
    TarvexWorkspace workspace;
  };
  using Report = StoppedShortCounts;  // the blocks that ended above their tolerance

  explicit TarvexBlockSolver(const TarvexBlockProblem& problem) : p_(problem) {}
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
    return CodeTarvexBlock(p_, worker.workspace, report, iBlock, mImage, mApprox, poll);
  }

 private:
  const TarvexBlockProblem& p_;
};

// The lock-step loop and its cost rule (LockStepTarvexBlocks.h).
inline bool UsesLockStep(const TarvexBlockProblem& p);
inline StoppedShortCounts LockStepTarvexBlocks(const TarvexBlockProblem& p,
                                               const TarvexBlockResults& results,
                                               std::size_t nWorkers, StopSource& stop);

// Codes every block on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop), in
// lock step or block by block as the cost rule picks (the same atoms and
// outputs within rounding either way). Throws BlockFailed or
// PursuitInterrupted after every worker has stopped. Returns the blocks
// that stopped short of their tolerance (LinearDependence.h).
inline StoppedShortCounts TarvexBlocks(const TarvexBlockProblem& problem,
                                       const TarvexBlockResults& results, std::size_t nWorkers,
                                       StopSource& stop) {
  if (UsesLockStep(problem)) return LockStepTarvexBlocks(problem, results, nWorkers, stop);
  return BatchSolve(TarvexBlockSolver(problem), results, nWorkers, stop);
}

#include "LockStepTarvexBlocks.h"

#endif
