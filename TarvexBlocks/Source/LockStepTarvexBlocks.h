// The batch orthogonal pursuit in lock step (Common/Pursuit/LockStepOMP.h):
// the blocks of a worker's chunk take their atoms together, and a block
// whose next decision the engine's digits cannot settle is coded by the
// pursuit of one block (CodeTarvexBlock), exactly as the per-block batch
// codes it.
//
// Which loop codes a batch (UsesLockStep), case by case. The rule looks at
// the shapes only, never at the number of blocks or their budgets, so that
// a block gets the same bits in every call it is part of (a collection cut
// into calls of any size, pursuit2d.dask's chunks):
//   1. Masks: blocks whose mask is all ones as in case 3 and 4, the others
//      by the masked pursuit of one block (MaskedTarvexBlocks.h).
//   2. A benchmark or test asks for one loop (TarvexBlockProblem::loop).
//   3. A grid of more than kLockStepLargestGrid atoms: the per-block loop.
//      Every step of the engine costs atoms x atoms-taken multiplications
//      per block and a chunk keeps atoms x 64 correlations, where the
//      per-block loop forms the residual once that is cheaper. Measured
//      with benchmarks/tools/lock_step on the photograph at 35 dB (Release,
//      shared machine): 2.2-2.4 times the per-block loop's speed on one
//      core at 16x16 blocks over 32 x 32 atoms; at 24x24 over 48 x 48, 1.6
//      times on one core but 0.35 times on 15 threads.
//   4. Otherwise: the lock-step loop, even for a single block (a call of
//      one 8x8 block: 13 us against the per-block loop's 8.5 us).
//
// What the engine hands over, step by step (numbered as LockStepHandOver),
// so that every block gets the atoms, in the order, that the per-block loop
// gives it, and its outputs within rounding of that loop's:
//   1. The best two correlations among the atoms not yet taken are closer
//      than kLockStepNearTieBand of the block's correlation scale (its norm
//      times the largest atom norm): the two loops form the correlations by
//      different sums, and rounding may decide between the two atoms. The
//      first step too: the engine forms the image's correlations for eight
//      blocks at once, not as the per-block loop forms them.
//   2. The largest correlation is within that band of a bound under which no
//      atom correlates (NoAtomCorrelates). Beyond the band the block ends
//      here, on no atom correlating.
//   3. The new atom's pivot is below kLockStepPivotBound of its squared
//      norm (nearly dependent atoms): the per-block loop takes it with its
//      own digits, or ends on linear dependence.
//   4. The squared residual norm, the image's minus that of its
//      projection, is within kLockStepResiduleBand of the squared image
//      norm of the tolerance: the per-block loop forms the residual and
//      decides.
//   5. The block ends with a coefficient or a pixel of its approximation
//      beyond the doubles (atoms far smaller than the image): the per-block
//      loop refuses it as overflow, so no output is ever Inf or NaN.
// In single precision (float blocks, TarvexBlocks with LockStepData<float>)
// the engine runs in float on sixteen blocks to a vector, with the bounds of
// LockStepBounds<float> (LockStepWorkspace.h): only exact ties and weak
// pivots are handed over, and case 5 is a value beyond float. The per-block
// loop is a double one: each block it codes (handed over, beyond the grid
// of case 3, or with a mask of gaps) is converted to double alone, in the
// worker's scratch, and its approximation rounded to float; a coefficient
// or pixel beyond float is refused as an overflow.
// A block handed over starts again in the per-block loop from its first
// atom, so its results are that loop's bit for bit. Every other block's
// results depend on the block alone (LockStepOMP.h): the outputs are the
// same for every thread count.
//
// The dispatcher (LockStepBatchOver) asks of a batch only its blocks, their
// tolerances and budgets, the engine's dictionary and a Solver for the
// blocks it does not code, so the three-way batch
// (Tarvex3/Source/Tarvex3Blocks.h) runs through it as the two-way batch
// over the pair (Y, kron(Z, X)).
#ifndef TARVEX_BLOCKS_SOURCE_LOCK_STEP_TARVEX_BLOCKS_H
#define TARVEX_BLOCKS_SOURCE_LOCK_STEP_TARVEX_BLOCKS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "Batch/BatchSolve.h"
#include "Batch/BlockFailure.h"
#include "Batch/BlockFault.h"
#include "Batch/MaskedBatchReport.h"
#include "Batch/RunBlocks.h"
#include "Interruption.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/LockStepOMP.h"
#include "Tarvex/Source/TarvexSteps.h"
#include "TarvexBlocks.h"

inline constexpr std::size_t kLockStepLargestGrid = 1024;

// Whether the cases above give the batch of problem to the lock-step loop.
inline bool UsesLockStep(const TarvexBlockProblem& p) {
  if (p.loop != TarvexBatchLoop::kByCost) return p.loop == TarvexBatchLoop::kLockStep;
  return Elements(p.dictionary.AtomsY(), p.dictionary.AtomsX()) <= kLockStepLargestGrid;
}

// The blocks' tally of those that stopped short, in either report.
inline StoppedShortCounts& StoppedShortOf(StoppedShortCounts& report) { return report; }
inline StoppedShortCounts& StoppedShortOf(MaskedBatchReport& report) {
  return report.stoppedShort;
}

// Where the engine reads a batch's blocks and writes their approximations
// (null: none returned), in the element type T of its arithmetic: the
// problem's and the results' own in double precision, a single-precision
// stack given beside them (the problem's mBlocks and the results' mApprox
// then unused).
template <class T>
struct LockStepData {
  const T* mBlocks = nullptr;
  T* mApprox = nullptr;
};
template <class Problem>
inline LockStepData<double> LockStepDataOf(const Problem& p, const BatchResults& results) {
  return {p.mBlocks, results.mApprox};
}

// What one worker of a lock-step batch keeps.
template <class Solver, class T>
struct alignas(64) LockStepTarvexWorker {
  LockStepWorkspaceFor<T> lockStep;
  typename Solver::Worker perBlock;  // for the blocks coded one by one
  ScratchArray mApprox;              // their approximation when none is returned
  ScratchArray mImage;               // in single precision: their pixels in double
  std::vector<LockStepBlockFor<T>> blocks;
  typename Solver::Report report;
};

// The norm of the n values of block, summed in double for floats.
inline double BlockNorm(const double* block, std::size_t n) {
  return Norm(block, n, 1);
}
inline double BlockNorm(const float* block, std::size_t n) {
  double s = 0;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<double>(block[i]) * block[i];
  return std::sqrt(s);
}

// The engine's form of block iBlock of p (a batch problem: BlockSize(),
// Tolerance(iBlock), Budget(iBlock), largestAtomNorm), its norm checked
// (rule 4 of LinearDependence.h) as the per-block loop checks it.
template <class Problem, class T>
inline LockStepBlockFor<T> LockStepBlockOf(const Problem& p, const LockStepData<T>& data,
                                           std::size_t iBlock, ulng atomLimit) {
  const std::size_t szBlock = p.BlockSize();
  LockStepBlockFor<T> block;
  block.mImage = data.mBlocks + iBlock * szBlock;
  block.mApprox = data.mApprox != nullptr ? data.mApprox + iBlock * szBlock : nullptr;
  block.iBlock = iBlock;
  block.imageNorm = BlockNorm(block.mImage, szBlock);
  RequireBlockNormInRange(block.imageNorm, p.largestAtomNorm);
  block.tolerance = p.Tolerance(iBlock);
  const ulng budget = static_cast<ulng>(p.Budget(iBlock));
  block.limit = budget != 0 ? budget : atomLimit;
  block.outOfAtoms = budget != 0 ? Stop::kBudget : Stop::kAtomLimit;
  return block;
}
inline LockStepBlock LockStepBlockOf(const TarvexBlockProblem& p, std::size_t iBlock,
                                     const TarvexBlockResults& results, ulng atomLimit) {
  return LockStepBlockOf(p, LockStepDataOf(p, results), iBlock, atomLimit);
}

// Whether a block the engine ended holds a value beyond its type: a
// coefficient or, when it is returned, a pixel of its approximation.
inline bool AnyNotFinite(const float* v, std::size_t n) {
  float sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += v[i] - v[i];
  return sum != 0;
}
// Whether the n doubles of v are finite values of T.
template <class T>
inline bool WithinRange(const double* v, std::size_t n) {
  if constexpr (std::is_same_v<T, double>) {
    return !AnyNotFinite(v, n);
  } else {
    for (std::size_t i = 0; i < n; ++i)
      if (!(std::fabs(v[i]) <= std::numeric_limits<T>::max())) return false;
    return true;
  }
}
template <class T>
inline bool LockStepResultOverflows(const LockStepEndFor<T>& end, std::size_t szBlock) {
  const std::span<const double> c = end.atoms.vCoefficients;
  return !WithinRange<T>(c.data(), c.size()) ||
         (end.block->mApprox != nullptr && AnyNotFinite(end.block->mApprox, szBlock));
}

// The engine's dictionary of the problem in T.
template <class T>
inline LockStepDictionaryFor<T> LockStepDictionaryOfProblem(const TarvexBlockProblem& p) {
  const SeparableDictionaryView& d = p.dictionary;
  if constexpr (std::is_same_v<T, double>)
    return LockStepDictionaryOf(d.Y(), d.X(), d.SpaceY(), d.SpaceX(), d.AtomsY(), d.AtomsX());
  else
    return SingleLockStepDictionaryOf(d.Y(), d.X(), d.SpaceY(), d.SpaceX(), d.AtomsY(),
                                      d.AtomsX());
}

// The blocks of a chunk: kLockStepChunkOf<T>, or fewer (a multiple of the lanes)
// when the workers would get fewer than eight chunks each, so that the last
// chunks still even out the workers (4096 8x8 blocks on 15 workers: 32). A
// block's results do not depend on its chunk.
template <class T = double>
inline std::size_t LockStepChunkSize(std::size_t nBlocks, std::size_t nWorkers) {
  constexpr std::size_t nLanes = kLockStepLanesOf<T>;
  const std::size_t share = nBlocks / (8 * std::max<std::size_t>(nWorkers, 1));
  const std::size_t lanes = (share + nLanes - 1) / nLanes * nLanes;
  return std::clamp(lanes, nLanes, kLockStepChunkOf<T>);
}

// Codes every block of p (a batch problem as LockStepBlockOf reads it, with
// nBlocks and lockStepCounts) on nWorkers workers, chunk by chunk: the
// blocks inLockStep(iBlock) accepts in lock step in T over d, read from and
// written to data, the others and those the engine hands over by solver (a
// Solver of BatchSolve.h), as BatchSolve would; in single precision each of
// those is converted to double alone (the pursuit of one block is a double
// one) and its approximation rounded back. The rows of the coefficients are
// those of d's atoms. Throws BlockFailed or PursuitInterrupted after every
// worker has stopped; returns the workers' reports summed.
template <class Problem, class Solver, class InLockStep, class T>
typename Solver::Report LockStepBatchOver(const Problem& p, const LockStepDictionaryFor<T>& d,
                                          const Solver& solver, const InLockStep& inLockStep,
                                          const BatchResults& results, std::size_t nWorkers,
                                          StopSource& stop, const LockStepData<T>& data) {
  using Worker = LockStepTarvexWorker<Solver, T>;
  const ulng atomLimit = AtomLimit(p.BlockSize(), d.nAtomsY, d.nAtomsX);
  const std::size_t nAtomsY = d.nAtomsY;
  std::vector<Worker> workers(nWorkers);
  const std::size_t szChunk = LockStepChunkSize<T>(p.nBlocks, nWorkers);
  FailureLog failures;
  const auto codeChunk = [&](std::size_t iWorker, std::size_t iChunk, const StopPoll& poll) {
    Worker& worker = workers[iWorker];
    const std::size_t szBlock = p.BlockSize();
    const auto codeAlone = [&](std::size_t iBlock) {
      if constexpr (std::is_same_v<T, double>) {
        double* mApprox = results.mApprox != nullptr ? results.mApprox + iBlock * szBlock
                                                     : worker.mApprox.Ensure(szBlock);
        RecordBlockAtoms(solver.Solve(worker.perBlock, worker.report, iBlock, mApprox, poll),
                         nAtomsY, results, iWorker, iBlock);
      } else {
        double* mImage = worker.mImage.Ensure(szBlock);
        double* mApprox = worker.mApprox.Ensure(szBlock);
        std::copy_n(data.mBlocks + iBlock * szBlock, szBlock, mImage);
        const AtomsView atoms =
            solver.SolveImage(worker.perBlock, worker.report, iBlock, mImage, mApprox, poll);
        // Values beyond T's range would come back as Inf: refused as the
        // overflow of a double pursuit is (rule 4 of LinearDependence.h).
        if (!WithinRange<T>(atoms.vCoefficients.data(), atoms.Size()) ||
            !WithinRange<T>(mApprox, szBlock))
          throw BlockFaulted(BlockFault::kResultOverflows);
        RecordBlockAtoms(atoms, nAtomsY, results, iWorker, iBlock);
        if (data.mApprox != nullptr)
          std::copy_n(mApprox, szBlock, data.mApprox + iBlock * szBlock);
      }
    };
    const std::size_t first = iChunk * szChunk;
    const std::size_t end = std::min(p.nBlocks, first + szChunk);
    std::size_t iBlock = first;
    const auto ended = [&](const LockStepEndFor<T>& ending) {
      if (LockStepResultOverflows(ending, szBlock)) {
        // Case 5: the per-block loop refuses it (rule 4 of LinearDependence.h).
        iBlock = ending.block->iBlock;
        codeAlone(ending.block->iBlock);
        return;
      }
      StoppedShortOf(worker.report).Add(ending.stop, ending.ssResidule, ending.block->tolerance);
      RecordBlockAtoms(ending.atoms, nAtomsY, results, iWorker, ending.block->iBlock);
    };
    try {
      worker.blocks.clear();
      // No poll while the chunk is read (a few microseconds): a stop asked
      // for by another worker's failure must not hide a lower failed block.
      for (; iBlock < end; ++iBlock) {
        if (inLockStep(iBlock))
          worker.blocks.push_back(LockStepBlockOf(p, data, iBlock, atomLimit));
        else
          codeAlone(iBlock);
      }
      RunLockStepChunk(d, worker.lockStep, std::span<const LockStepBlockFor<T>>(worker.blocks),
                       poll, ended, [&](const LockStepBlockFor<T>& block, LockStepHandOver) {
                         iBlock = block.iBlock;
                         codeAlone(block.iBlock);
                       });
    } catch (const PursuitInterrupted&) {
      stop.Request();
    } catch (...) {  // the block being read or coded alone, or the chunk's last
      failures.Record(std::min(iBlock, end - 1), std::current_exception());
      stop.Request();
    }
  };
  try {
    RunBlocks((p.nBlocks + szChunk - 1) / szChunk, nWorkers, stop, codeChunk);
  } catch (const PursuitInterrupted&) {
    failures.RaiseRecorded();
    throw;
  }
  typename Solver::Report total;
  LockStepCounts counts;
  for (const Worker& worker : workers) {
    total.Add(worker.report);
    counts.Add(worker.lockStep.counts);
  }
  if (p.lockStepCounts != nullptr) *p.lockStepCounts = counts;
  return total;
}

// LockStepBatchOver for the two-way batch of p, over its own dictionary in
// T, its blocks and approximations in double those of p and results unless
// given (in single precision always given).
template <class Solver, class InLockStep, class T = double>
typename Solver::Report LockStepBatch(const TarvexBlockProblem& p, const Solver& solver,
                                      const InLockStep& inLockStep,
                                      const TarvexBlockResults& results, std::size_t nWorkers,
                                      StopSource& stop, const LockStepData<T>* given = nullptr) {
  const LockStepData<T> data = [&] {
    if constexpr (std::is_same_v<T, double>)
      return given != nullptr ? *given : LockStepDataOf(p, results);
    else
      return *given;
  }();
  return LockStepBatchOver(p, LockStepDictionaryOfProblem<T>(p), solver, inLockStep, results,
                           nWorkers, stop, data);
}

// Codes every block of problem in lock step, as TarvexBlocks promises.
inline StoppedShortCounts LockStepTarvexBlocks(const TarvexBlockProblem& p,
                                               const TarvexBlockResults& results,
                                               std::size_t nWorkers, StopSource& stop) {
  return LockStepBatch(p, TarvexBlockSolver(p), [](std::size_t) { return true; }, results,
                       nWorkers, stop);
}

// Codes every block of problem in single precision: the float blocks of
// single (problem's mBlocks unused) into its float approximations (results'
// mApprox unused), in lock step by the same cost rule, the blocks of the
// per-block loop and those handed over each converted to double alone.
inline StoppedShortCounts TarvexBlocks(const TarvexBlockProblem& p,
                                       const TarvexBlockResults& results, std::size_t nWorkers,
                                       StopSource& stop, const LockStepData<float>& single) {
  const bool lockStep = UsesLockStep(p);
  return LockStepBatch(p, TarvexBlockSolver(p), [&](std::size_t) { return lockStep; }, results,
                       nWorkers, stop, &single);
}

#endif
