// Three-way orthogonal pursuit of many cubes of one shape over one
// dictionary of three factors, on a few workers: in lock step or cube by
// cube, as the cost rule below picks.
//
// Host-free: the caller has validated every argument (each cube's norm is
// checked by its worker) and made the outputs. A cube's results depend on
// the cube alone and where they go on its index only, so the outputs are
// the same for every number of workers.
//
// The lock step is the two-way batch's (TarvexBlocks/Source/
// LockStepTarvexBlocks.h) over the pair (Y, kron(Z, X)): a cube unfolded to
// rows x (columns * depth) is a two-way block over that pair, atom (i, j, l)
// its atom (i, j + nAtomsX l) (Core/ThreeWayDictionary.h), and the engine
// works in coefficient space, so its steps cost what the atoms' count sets,
// not how the dictionary factors. kron(Z, X) is formed once a call, and its
// Gram matrix (kron(Z'Z, X'X)) with it, for the engine's first correlations
// of each cube and its approximation; the pursuit of one cube never forms
// it. A cube the engine
// hands over is coded by the pursuit of one cube (SolveOmp3), by the hand-
// over rules of the two-way batch, so that it gets that pursuit's atoms and
// bits; every other cube the same atoms in the same order and its outputs
// within rounding of them.
//
// In single precision (float cubes, the Tarvex3Blocks given LockStepData<
// float>) the cases below are the same, the engine runs in float over the
// pair rounded to float, as the two-way batch's does; every cube the
// pursuit of one cube codes is widened to double alone in its worker's
// scratch and its approximation rounded back, and a value beyond float is
// refused as an overflow (LockStepBatchOver). With a third factor of 1 x 1
// the outputs are the two-way float batch's, bit for bit, on blocks of fewer
// than 256 elements, as in double.
//
// Which loop codes a batch (UsesLockStep), by the shapes only, never the
// number of cubes or their budgets, so that a cube gets the same bits in
// every call it is part of:
//   1. Masks: the cubes whose mask is all ones as in cases 3 to 5, the
//      others by the masked pursuit of one cube (MaskedTarvex3.h).
//   2. A benchmark or test asks for one loop (Tarvex3BlockProblem::loop).
//   3. A third factor of 1 x 1: the two-way batch's rule (UsesLockStep of
//      LockStepTarvexBlocks.h, at most kLockStepLargestGrid atoms), so that
//      the two batches give the same bits.
//   4. More than kLockStep3LargestGrid atoms of all three factors: cube by
//      cube. Every step of the engine costs atoms x atoms-taken
//      multiplications per cube and a chunk keeps atoms x 64 correlations,
//      2048 atoms filling a 1 MB second-level cache; the pursuit of one cube
//      is the Gram-Schmidt loop, which forms every atom's correlation with
//      the residual at each step, so the lock step pays on larger grids
//      than the two-way batch's (whose per-block loop may run in coefficient
//      space). Measured with benchmarks/three_way_lock_step.sh (Release,
//      2027-01-02, 15 cores under load 15 to 29; speed-up of the lock step
//      on one worker / on 15): 8x8x3 colour patches of six photographs over
//      16 x 16 x 3 atoms 2.0 to 3.1 / 1.5 to 2.3, over 16 x 16 x 6 1.80 /
//      1.62; 8x8x4 video over 16 x 16 x 4 2.83 / 4.79, over 16 x 16 x 8
//      1.87 / 2.09; 8x8x8 over 16 x 16 x 8 2.93 / 2.68; beyond: 8x8x8 over
//      16 x 16 x 16 2.05 / 1.60 but 8x8x4 over 16 x 16 x 12 1.27 / 0.94.
//   5. Otherwise: in lock step.
#ifndef TARVEX3_SOURCE_TARVEX3_BLOCKS_H
#define TARVEX3_SOURCE_TARVEX3_BLOCKS_H

#include <cstddef>
#include <type_traits>
#include <vector>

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
#include "Pursuit/LockStepWorkspace.h"
#include "TarvexBlocks/Source/LockStepTarvexBlocks.h"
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
    return SolveImage(worker, report, iBlock, p_.BlockOf(iBlock, p_.BlockSize()), mApprox, poll);
  }
  // Cube iBlock with its elements at mCube (a single-precision cube's copy).
  AtomsView SolveImage(Worker& worker, Report& report, std::size_t iBlock, const double* mCube,
                       double* mApprox, const StopPoll& poll) const {
    Tarvex3Workspace& w = worker.workspace;
    const std::size_t szBlock = p_.BlockSize();
    Omp3Problem problem;
    problem.cube = mCube;
    problem.dictionary = p_.dictionary;
    problem.tolerance = p_.Tolerance(iBlock);
    problem.budget = p_.Budget(iBlock);
    const double norm = Norm(problem.cube, szBlock, 1);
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

inline constexpr std::size_t kLockStep3LargestGrid = 2048;

// Whether the cases above give the batch of p to the lock-step loop.
inline bool UsesLockStep(const Tarvex3BlockProblem& p) {
  if (p.loop != TarvexBatchLoop::kByCost) return p.loop == TarvexBatchLoop::kLockStep;
  const ThreeWayDictionaryView& d = p.dictionary;
  const bool twoWay = d.SpaceZ() == 1 && d.AtomsZ() == 1;
  return d.Atoms() <= (twoWay ? kLockStepLargestGrid : kLockStep3LargestGrid);
}

// The lock-step engine's dictionary of d in T: the pair (Y, kron(Z, X)),
// the second factor formed here and kept while the engine reads it (in
// single precision the engine reads its own rounded copies).
template <class T = double>
class Tarvex3LockStepDictionary {
 public:
  explicit Tarvex3LockStepDictionary(const ThreeWayDictionaryView& d)
      : mKronZX_(KronZXOf(d)), engine_(EngineOf(d, mKronZX_.data())) {}
  Tarvex3LockStepDictionary(const Tarvex3LockStepDictionary&) = delete;
  Tarvex3LockStepDictionary& operator=(const Tarvex3LockStepDictionary&) = delete;
  const LockStepDictionaryFor<T>& Engine() const { return engine_; }

 private:
  static std::vector<double> KronZXOf(const ThreeWayDictionaryView& d) {
    std::vector<double> mKronZX(d.SpaceXZ() * d.AtomsXZ());
    for (std::size_t iXZ = 0; iXZ < d.AtomsXZ(); ++iXZ)
      d.FormRowAtom(iXZ, mKronZX.data() + iXZ * d.SpaceXZ());
    return mKronZX;
  }
  static LockStepDictionaryFor<T> EngineOf(const ThreeWayDictionaryView& d,
                                           double* mKronZX) {
    if constexpr (std::is_same_v<T, double>)
      return LockStepDictionaryOf(d.Y(), mKronZX, d.SpaceY(), d.SpaceXZ(), d.AtomsY(),
                                  d.AtomsXZ());
    else
      return SingleLockStepDictionaryOf(d.Y(), mKronZX, d.SpaceY(), d.SpaceXZ(), d.AtomsY(),
                                        d.AtomsXZ());
  }

  std::vector<double> mKronZX_;
  LockStepDictionaryFor<T> engine_;
};

// Codes every cube on nWorkers workers (the calling thread is one of them
// and the only one that asks the host about interrupts, through stop), in
// lock step or cube by cube as the cost rule picks. Throws BlockFailed or
// PursuitInterrupted after every worker has stopped.
inline Tarvex3Report Tarvex3Blocks(const Tarvex3BlockProblem& problem, const BatchResults& results,
                                   std::size_t nWorkers, StopSource& stop) {
  const Tarvex3BlockSolver solver(problem);
  if (!UsesLockStep(problem)) return BatchSolve(solver, results, nWorkers, stop);
  const Tarvex3LockStepDictionary<double> d(problem.dictionary);
  const std::size_t szBlock = problem.BlockSize();
  const BlockMasks& masks = problem.masks;
  return LockStepBatchOver(
      problem, d.Engine(), solver,
      [&](std::size_t iBlock) { return !masks.Given() || masks.AllObserved(iBlock, szBlock); },
      results, nWorkers, stop, LockStepDataOf(problem, results));
}

// Codes every cube in single precision: the float cubes of single (the
// problem's mBlocks unused) into its float approximations (the results'
// mApprox unused), by the same cases, the engine in float over the rounded
// pair (Y, kron(Z, X)); each cube the pursuit of one cube codes (handed
// over, with a mask of gaps, or every cube beyond case 4's grid) is widened
// to double alone and its approximation rounded back, a value beyond float
// refused as an overflow (LockStepBatchOver).
inline Tarvex3Report Tarvex3Blocks(const Tarvex3BlockProblem& problem, const BatchResults& results,
                                   std::size_t nWorkers, StopSource& stop,
                                   const LockStepData<float>& single) {
  const Tarvex3BlockSolver solver(problem);
  const bool lockStep = UsesLockStep(problem);
  const Tarvex3LockStepDictionary<float> d(problem.dictionary);
  const std::size_t szBlock = problem.BlockSize();
  const BlockMasks& masks = problem.masks;
  return LockStepBatchOver(
      problem, d.Engine(), solver,
      [&](std::size_t iBlock) {
        return lockStep && (!masks.Given() || masks.AllObserved(iBlock, szBlock));
      },
      results, nWorkers, stop, single);
}

#endif
