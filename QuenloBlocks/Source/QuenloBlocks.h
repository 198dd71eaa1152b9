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

#include "Batch/BatchBlocks.h"
#include "Batch/BatchSolve.h"
#include "Core/Atoms.h"
#include "Core/SeparableDictionary.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Quenlo/Source/QuenloPursuit.h"
#include "Quenlo/Source/QuenloWorkspace.h"
#include "QuenloBlockProblem.h"
#include "my_types.h"

// Where the results go: BatchResults, block b's coefficients at rows
// iRow * nAtomsColumn + iColumn (0-based).
using QuenloBlockResults = BatchResults;

// The blocks of a call that ended at or above their tolerance: by the step
// limit, or on the selection floor (stopped short: no free atom could help).
struct QuenloBlocksReport {
  std::size_t nStepLimited = 0, nStoppedShort = 0;

  void Add(const QuenloBlocksReport& other) {
    nStepLimited += other.nStepLimited;
    nStoppedShort += other.nStoppedShort;
  }
};

// The batch engine's Solver of the projected pursuit (BatchSolve.h).
class QuenloBlockSolver {
 public:
  // What one worker keeps from block to block: the driver's workspace, which
  // holds a block's atoms until the next, and the Gram matrices of the
  // dictionaries (formed by its first block, in the workspace).
  struct Worker {
    QuenloWorkspace workspace;
    GramsView grams;
    bool prepared = false;
  };
  using Report = QuenloBlocksReport;

  explicit QuenloBlockSolver(const QuenloBlockProblem& problem) : p_(problem) {}
  std::size_t Blocks() const { return p_.nBlocks; }
  std::size_t BlockSize() const { return p_.BlockSize(); }

  std::size_t AtomsY() const { return p_.shared.dictionary.AtomsY(); }

  AtomsView Solve(Worker& worker, Report& report, std::size_t iBlock, double* mApprox,
                  const StopPoll& poll) const {
    Prepare(worker);
    const QuenloProblem problem = p_.BlockProblem(iBlock, worker.grams);
    const QuenloResult result =
        SolveQuenlo(problem, {mApprox, problem.image.rows, problem.image.columns},
                    worker.workspace, poll);
    if (result.stop == Stop::kStepLimit) ++report.nStepLimited;
    if (result.stop == Stop::kSelectionFloor) ++report.nStoppedShort;
    return result.atoms;
  }

 private:
  // The worker's first block forms its Gram matrices.
  void Prepare(Worker& worker) const {
    if (worker.prepared) return;
    worker.grams = worker.workspace.Prepare(p_.shared.dictionary);
    worker.prepared = true;
  }

  const QuenloBlockProblem& p_;
};

// Codes every block on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop).
// Returns the numbers of blocks that ended with their residual norm still at
// or above their tolerance. Throws BlockFailed or PursuitInterrupted after
// every worker has stopped.
inline QuenloBlocksReport QuenloBlocks(const QuenloBlockProblem& problem,
                                       const QuenloBlockResults& results, std::size_t nWorkers,
                                       StopSource& stop) {
  return BatchSolve(QuenloBlockSolver(problem), results, nWorkers, stop);
}

#endif
