// The one batch engine of every pursuit: many blocks of one shape, each
// coded on its own by a Solver, on a few workers.
//
// RunBlocks shares the blocks out; BatchSolve does what every batch does
// around one block: it keeps a workspace per worker from block to block,
// hands the block the page of the output its approximation goes to (or the
// worker's scratch when none is returned), writes the block's atoms and
// coefficients to the compressed columns and its atom count to vNAtoms, and
// sums at the end what the workers noted of how their blocks stopped. Where
// anything goes is fixed by the block's index, so the outputs are the same
// for every number of workers. A new pursuit's batch is its Solver alone.
//
// A Solver is a small value (references to the problem it codes) with:
//
//   typename Solver::Worker  what one worker keeps from block to block
//                            (default-constructed, once per worker; the
//                            worker's first block may prepare it)
//   typename Solver::Report  how the blocks stopped, summed over the
//                            workers: default-constructed empty, with
//                            void Add(const Report&)
//   std::size_t Blocks() const      the number of blocks
//   std::size_t BlockSize() const   the elements of one block
//   std::size_t AtomsY() const      the atoms of the factor Y: atom
//                                   (i, j) is row j * AtomsY() + i of a
//                                   block's column of coefficients
//   AtomsView Solve(Worker&, Report&, std::size_t iBlock, double* mApprox,
//                   const StopPoll&) const
//       codes block iBlock, writes its approximation whole to mApprox
//       (BlockSize() elements), notes in Report how the block stopped and
//       returns the atoms it took (Core/Atoms.h): views into the Worker,
//       read before its next block. A block that cannot be coded throws;
//       the batch then ends with BlockFailed for the lowest such block once
//       every worker has stopped (RunBlocks). Solve runs on any worker, so
//       it never touches the host, and it polls the StopPoll in its long
//       loops.
#ifndef COMMON_BATCH_BATCH_SOLVE_H
#define COMMON_BATCH_BATCH_SOLVE_H

#include <cstddef>
#include <vector>

#include "../ColumnStore.h"
#include "../Core/Atoms.h"
#include "../Interruption.h"
#include "BlockColumns.h"
#include "RunBlocks.h"

// Where the results of a batch go.
//
//   mApprox   BlockSize() x nBlocks approximations (written whole), or null
//   vNAtoms   nBlocks atom counts, or null
//   columns   the coefficients, block b's in column b
struct BatchResults {
  double* mApprox = nullptr;
  double* vNAtoms = nullptr;
  BlockColumns* columns = nullptr;
};

// What one worker of a batch keeps: the solver's workspace, the scratch a
// block's approximation goes to when none is returned, and its report.
// Padded to a cache line: neighbouring workers write theirs at once.
template <class Solver>
struct alignas(64) BatchWorker {
  typename Solver::Worker solver;
  ScratchArray mApprox;
  typename Solver::Report report;
};

// Hands block iBlock's atoms, coded on worker iWorker, to the outputs; the
// factor Y has nAtomsY atoms.
inline void RecordBlockAtoms(const AtomsView& atoms, std::size_t nAtomsY,
                             const BatchResults& results, std::size_t iWorker,
                             std::size_t iBlock) {
  for (std::size_t k = 0; k < atoms.Size(); ++k)
    results.columns->Add(iWorker, atoms.LinearIndex(k, nAtomsY), atoms.vCoefficients[k]);
  results.columns->CloseBlock(iWorker, iBlock);
  if (results.vNAtoms != nullptr) results.vNAtoms[iBlock] = static_cast<double>(atoms.Size());
}

// Codes every block of solver on nWorkers workers (the calling thread is one
// of them and the only one that asks the host about interrupts, through
// stop). Returns the workers' reports summed; throws BlockFailed or
// PursuitInterrupted after every worker has stopped.
template <class Solver>
typename Solver::Report BatchSolve(const Solver& solver, const BatchResults& results,
                                   std::size_t nWorkers, StopSource& stop) {
  std::vector<BatchWorker<Solver>> workers(nWorkers);
  const std::size_t szBlock = solver.BlockSize();
  RunBlocks(solver.Blocks(), nWorkers, stop,
            [&](std::size_t iWorker, std::size_t iBlock, const StopPoll& poll) {
              BatchWorker<Solver>& worker = workers[iWorker];
              double* mApprox = results.mApprox != nullptr ? results.mApprox + iBlock * szBlock
                                                           : worker.mApprox.Ensure(szBlock);
              RecordBlockAtoms(solver.Solve(worker.solver, worker.report, iBlock, mApprox, poll),
                               solver.AtomsY(), results, iWorker, iBlock);
            });
  typename Solver::Report total;
  for (const BatchWorker<Solver>& worker : workers) total.Add(worker.report);
  return total;
}

#endif
