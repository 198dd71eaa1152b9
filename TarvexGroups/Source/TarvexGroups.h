// The simultaneous orthogonal pursuit of many groups of blocks of one shape,
// group by group on a few workers (SolveGroup codes one group).
//
// The batch engine's Solver of one block does not fit a group, which writes
// as many columns of coefficients and approximations as it has blocks, so
// the groups are shared out by RunBlocks and their outputs written through
// BlockColumns, one column per membership: membership m (group g's block j,
// m = vGroupStart[g] + j) is column m of the coefficients and page m of the
// approximations. Where anything goes depends on the group's index only,
// so the outputs are the same for every number of workers. Host-free: the
// caller has validated every argument and made the outputs.
#ifndef TARVEX_GROUPS_SOURCE_TARVEX_GROUPS_H
#define TARVEX_GROUPS_SOURCE_TARVEX_GROUPS_H

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "Batch/BatchSolve.h"
#include "Batch/BlockFault.h"
#include "Batch/RunBlocks.h"
#include "Core/SeparableDictionary.h"
#include "Interruption.h"
#include "Pursuit/LinearDependence.h"
#include "GroupPursuit.h"
#include "TarvexGroupProblem.h"
#include "my_types.h"

// Where the results go: the approximations (Memberships() pages) or null,
// one atom count per group or null, and a column of coefficients per
// membership, atom (iy, ix) at row ix * nAtomsY + iy.
using TarvexGroupResults = BatchResults;

// The groups' pursuit as the batch engine's workers see it: what one worker
// keeps from group to group, and how the groups stopped (rule 5 of
// LinearDependence.h, of the group's summed residual).
class TarvexGroupSolver {
 public:
  struct Worker {
    GroupWorkspace workspace;
    std::vector<double*> vBlocks, vApprox;
  };
  using Report = StoppedShortCounts;

  explicit TarvexGroupSolver(const TarvexGroupProblem& problem) : p_(problem) {}

  // Codes group g into the results: its approximations to their pages (or
  // the worker's scratch), its coefficients column by column.
  void Solve(BatchWorker<TarvexGroupSolver>& worker, std::size_t iWorker, std::size_t g,
             const TarvexGroupResults& results, const StopPoll& poll) const {
    const std::size_t first = p_.vGroupStart[g], nMembers = p_.GroupSize(g);
    const std::size_t szBlock = p_.BlockSize();
    Worker& w = worker.solver;
    w.vBlocks.resize(nMembers);
    w.vApprox.resize(nMembers);
    double* mScratch = results.mApprox == nullptr ? worker.mApprox.Ensure(szBlock * nMembers)
                                                  : nullptr;
    double ssGroup = 0;
    for (std::size_t j = 0; j < nMembers; ++j) {
      w.vBlocks[j] = p_.mBlocks + p_.vMembers[first + j] * szBlock;
      w.vApprox[j] = mScratch != nullptr ? mScratch + j * szBlock
                                         : results.mApprox + (first + j) * szBlock;
      const double norm = Norm(w.vBlocks[j], static_cast<ulng>(szBlock), 1);
      ssGroup += norm * norm;
    }
    RequireBlockNormInRange(std::sqrt(ssGroup), p_.largestAtomNorm);
    const SeparableDictionaryView& d = p_.dictionary;
    const GroupProblem problem{w.vBlocks, d, p_.Tolerance(g), p_.No};
    const GroupResult result = SolveGroup(problem, w.vApprox, w.workspace, poll);
    worker.report.Add(result.stop, result.ssResidule, p_.Tolerance(g));
    for (std::size_t j = 0; j < nMembers; ++j) {
      const AtomsView atoms = result.Block(j);
      for (std::size_t k = 0; k < atoms.Size(); ++k)
        results.columns->Add(iWorker, atoms.LinearIndex(k, d.AtomsY()), atoms.vCoefficients[k]);
      results.columns->CloseBlock(iWorker, first + j);
    }
    if (results.vNAtoms != nullptr) results.vNAtoms[g] = static_cast<double>(result.nTaken);
  }

 private:
  const TarvexGroupProblem& p_;
};

// Codes every group on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop).
// Throws BlockFailed (naming the group) or PursuitInterrupted after every
// worker has stopped. Returns the groups that stopped short of their
// tolerance.
inline StoppedShortCounts TarvexGroups(const TarvexGroupProblem& problem,
                                       const TarvexGroupResults& results, std::size_t nWorkers,
                                       StopSource& stop) {
  const TarvexGroupSolver solver(problem);
  std::vector<BatchWorker<TarvexGroupSolver>> workers(nWorkers);
  RunBlocks(problem.nGroups, nWorkers, stop,
            [&](std::size_t iWorker, std::size_t g, const StopPoll& poll) {
              solver.Solve(workers[iWorker], iWorker, g, results, poll);
            });
  StoppedShortCounts total;
  for (const auto& worker : workers) total.Add(worker.report);
  return total;
}

#endif
