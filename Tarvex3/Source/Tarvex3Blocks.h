// Three-way orthogonal pursuit of many cubes of one shape over one
// dictionary of three factors, cube by cube on a few workers (the batch
// engine, Batch/BatchSolve.h).
//
// Host-free: the caller has validated every argument (each cube's norm is
// checked by its worker) and made the outputs. Each cube's pursuit is
// SolveOmp3 on that cube alone; where its results go depends on the cube's
// index only, so the outputs are the same for every number of workers.
#ifndef TARVEX3_SOURCE_TARVEX3_BLOCKS_H
#define TARVEX3_SOURCE_TARVEX3_BLOCKS_H

#include <cstddef>

#include "Batch/BatchBlocks.h"
#include "Batch/BatchSolve.h"
#include "Batch/BlockFault.h"
#include "Batch/BlockMasks.h"
#include "Batch/MaskedBatchReport.h"
#include "Core/Atoms.h"
#include "Core/ThreeWayDictionary.h"
#include "Interruption.h"
#include "MaskedTarvex3.h"
#include "Pursuit/LinearDependence.h"
#include "Tarvex3Workspace.h"
#include "Tarvex3BlockProblem.h"

using Tarvex3Report = MaskedBatchReport;

// The batch engine's Solver of the three-way pursuit.
class Tarvex3BlockSolver {
 public:
  struct Worker {
    Tarvex3Workspace workspace;
  };
  using Report = Tarvex3Report;

  explicit Tarvex3BlockSolver(const Tarvex3BlockProblem& problem) : p_(problem) {}
  std::size_t Blocks() const { return p_.nBlocks; }
  std::size_t BlockSize() const { return p_.BlockSize(); }
  std::size_t AtomsY() const { return p_.dictionary.AtomsY(); }

  AtomsView Solve(Worker& worker, Report& report, std::size_t iBlock, double* mApprox,
                  const StopPoll& poll) const {
    Tarvex3Workspace& w = worker.workspace;
    const std::size_t szBlock = p_.BlockSize();
    Omp3Problem problem{p_.BlockOf(iBlock, szBlock), p_.dictionary, p_.GivenTolerance(iBlock),
                        p_.Budget(iBlock)};
    const double norm = Norm(const_cast<double*>(problem.cube), static_cast<ulng>(szBlock), 1);
    // A cube that cannot be coded is a fault (BlockFault.h), worded by the
    // gateway as the two-way batch words a block's.
    RequireBlockNormInRange(norm, p_.largestAtomNorm);
    if (p_.masks.Given()) {
      p_.masks.CopyBlock(iBlock, szBlock, w.mMask.Ensure(szBlock));
      problem.mask = w.mMask.Data();
    }
    const Omp3Result result = SolveOmp3(problem, mApprox, w, poll);
    RequireBlockResultInRange(result.stop);
    if (result.coverage == MaskCoverage3::kNone)
      ++report.nUnobserved;
    else
      report.stoppedShort.Add(result.stop, result.ssResidule, problem.tolerance);
    return result.Taken();
  }

 private:
  const Tarvex3BlockProblem& p_;
};

// Codes every cube on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop).
// Throws BlockFailed or PursuitInterrupted after every worker has stopped.
inline Tarvex3Report Tarvex3Blocks(const Tarvex3BlockProblem& problem, const BatchResults& results,
                                   std::size_t nWorkers, StopSource& stop) {
  return BatchSolve(Tarvex3BlockSolver(problem), results, nWorkers, stop);
}

#endif
