// Learning a separable dictionary Y, X from training patches.
//
// Method: alternating least squares on the two factors between sparse codings
// (a separable form of the method of optimal directions). Each iteration
//   1. codes every patch with the batch orthogonal pursuit (TarvexBlocks) to
//      its tolerance or atom budget;
//   2. with X and the codes C_p fixed, sets Y to the minimiser of
//      sum_p ||P_p - Y (C_p X')||^2 (FactorPass.h, NormalEquations.h), then
//      scales its columns to unit norm and the codes' rows by their norms,
//      which leaves every approximation as it was;
//   3. the same for X with the new Y: minimise sum_p ||P_p' - X (C_p' Y')||^2;
//   4. except in the last iteration, replaces atoms no patch used or nearly
//      duplicating another, and splits an atom that serves two true ones
//      when a weak atom betrays it (AtomReplacement.h).
// Steps 2 and 3 are exact least squares with the codes fixed, so the
// objective never increases across them (LearnIteration). Nothing is random:
// the result depends on the inputs only, and every sum is reduced over
// chunks fixed by the number of patches, so it is the same bit for bit for
// every thread count, as the coding is.
//
// Host-free: the caller has checked the arguments (LearnSeparableArguments.h).
#ifndef LEARN_SOURCE_LEARN_SEPARABLE_H
#define LEARN_SOURCE_LEARN_SEPARABLE_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "AtomReplacement.h"
#include "Batch/BlockColumns.h"
#include "Batch/ThreadCount.h"
#include "FactorPass.h"
#include "Interruption.h"
#include "LearnProblem.h"
#include "NormalEquations.h"
#include "SparseCodes.h"
#include "TarvexBlocks/Source/MaskedTarvexBlocks.h"
#include "TarvexBlocks/Source/TarvexBlocks.h"
#include "my_types.h"

// Codes every patch over the dictionary; returns the mean atoms per patch.
inline double CodePatches(const LearnProblem& problem, SeparableDictionary& d,
                          std::size_t nThreads, StopSource& stop, SparseCodes& codes,
                          std::vector<double>& vNAtoms) {
  TarvexBlockProblem coding;
  coding.mBlocks = const_cast<double*>(problem.mPatches);  // read only; null for single patches
  coding.nBlocks = problem.nPatches;
  coding.dictionary = SeparableDictionaryView({d.mY.data(), problem.szSpaceY, d.nAtomsY},
                                              {d.mX.data(), problem.szSpaceX, d.nAtomsX});
  coding.vTolerance = problem.vTolerance;
  coding.tolerancePerBlock = problem.tolerancePerPatch;
  coding.No = problem.No;
  coding.vNo = problem.vNo;

  const std::size_t nWorkers = WorkerCount(nThreads, problem.nPatches);
  BlockColumns columns(problem.nPatches, nWorkers);
  vNAtoms.resize(problem.nPatches);
  TarvexBlockResults results;
  results.vNAtoms = vNAtoms.data();
  results.columns = &columns;
  // The masked pursuit codes each patch on its known pixels; single
  // patches are coded in single precision.
  const LockStepData<float> single{problem.mSinglePatches, nullptr};
  if (problem.mSinglePatches != nullptr && problem.masks.Given())
    MaskedTarvexBlocks(coding, problem.masks, results, nWorkers, stop, single);
  else if (problem.mSinglePatches != nullptr)
    TarvexBlocks(coding, results, nWorkers, stop, single);
  else if (problem.masks.Given())
    MaskedTarvexBlocks(coding, problem.masks, results, nWorkers, stop);
  else
    TarvexBlocks(coding, results, nWorkers, stop);
  codes.Assign(columns, d.nAtomsY);
  double nAtoms = 0;
  for (const double count : vNAtoms) nAtoms += count;
  return nAtoms / static_cast<double>(problem.nPatches);
}

// The pixels the errors are measured on: every pixel, or the known ones.
inline double KnownPixels(const LearnProblem& problem) {
  const std::size_t szPatch = problem.PatchSize();
  if (!problem.masks.Given()) return static_cast<double>(problem.nPatches) * szPatch;
  std::vector<double> mMask(szPatch);
  double nKnown = 0;
  const std::size_t nMasks = problem.masks.perBlock ? problem.nPatches : 1;
  for (std::size_t p = 0; p < nMasks; ++p) {
    problem.masks.CopyBlock(p, szPatch, mMask.data());
    for (const double known : mMask) nKnown += known;
  }
  // No known pixel at all: nothing to measure, the errors are 0.
  nKnown = problem.masks.perBlock ? nKnown : nKnown * static_cast<double>(problem.nPatches);
  return std::max(nKnown, 1.0);
}

// Multiplies the codes of every atom of the free factor by its old norm.
inline void MoveScaleIntoCodes(const FactorSide& side, const std::vector<double>& vNorm,
                               SparseCodes& codes) {
  for (std::size_t e = 0; e < codes.vValue.size(); ++e)
    codes.vValue[e] *= vNorm[side.FreeIndex(codes, e)];
}

// The state of a learning run kept from iteration to iteration.
struct LearnWorkspace {
  SparseCodes codes;
  std::vector<double> vNAtoms, vPatchError;
  FactorPass passY, passX;
};

// Updates one factor (side's free one, inside d) by least squares, and
// normalises it; returns its column norms before normalisation, writes the
// squared error the pass measured before the update and after it.
inline std::vector<double> UpdateFactor(const LearnProblem& problem, SeparableDictionary& d,
                                        bool freeIsY, std::size_t nThreads, StopSource& stop,
                                        LearnWorkspace& w, double& errorBefore,
                                        double& errorAfter, std::vector<double>& vUsage) {
  const FactorSide side = freeIsY ? FactorSide::OfY(d, problem.szSpaceY, problem.szSpaceX)
                                  : FactorSide::OfX(d, problem.szSpaceY, problem.szSpaceX);
  FactorPass& pass = freeIsY ? w.passY : w.passX;
  const NormalSums& sums = pass.Run(problem, w.codes, side, nThreads, stop, w.vPatchError);
  double* mFree = freeIsY ? d.mY.data() : d.mX.data();
  const bool masked = problem.masks.Given();
  if (masked)
    SolveMaskedFactor(mFree, sums.mA.data(), sums.mG.data(), side.szFree, side.nFree);
  else
    SolveFactor(mFree, sums.mA.data(), sums.mG.data(), side.szFree, side.nFree);
  errorBefore = sums.squaredError;
  errorAfter = SquaredErrorOf(mFree, sums.mA.data(), sums.mG.data(), sums.patchEnergy,
                              side.szFree, side.nFree, masked);
  vUsage = sums.vUsage;
  std::vector<double> vNorm = NormaliseColumns(mFree, side.szFree, side.nFree);
  MoveScaleIntoCodes(side, vNorm, w.codes);
  return vNorm;
}

// Runs problem.nIterations iterations from the dictionary d (unit-norm
// columns), which ends up learned; history gets one entry per iteration and
// progress, when set, is told of each. Throws PursuitInterrupted on a stop
// request and BlockFailed for a patch the pursuit could not code.
inline void LearnSeparable(const LearnProblem& problem, SeparableDictionary& d,
                           std::size_t nThreads, StopSource& stop,
                           std::vector<LearnIteration>& history,
                           const LearnProgress& progress = {}) {
  LearnWorkspace w;
  const double nPixels = KnownPixels(problem);
  history.clear();
  for (ulng iIteration = 0; iIteration < problem.nIterations; ++iIteration) {
    LearnIteration record;
    record.atomsPerPatch = CodePatches(problem, d, nThreads, stop, w.codes, w.vNAtoms);
    double coded = 0, afterY = 0, measuredAfterY = 0, afterX = 0;
    std::vector<double> vUsageY, vUsageX;
    const std::vector<double> vNormY =
        UpdateFactor(problem, d, true, nThreads, stop, w, coded, afterY, vUsageY);
    const std::vector<double> vNormX =
        UpdateFactor(problem, d, false, nThreads, stop, w, measuredAfterY, afterX, vUsageX);
    record.mseCoded = coded / nPixels;
    record.mseAfterY = measuredAfterY / nPixels;  // measured, not from the normal equations
    record.mseAfterX = afterX / nPixels;
    if (iIteration + 1 < problem.nIterations) {
      const Replacements replaceY = ReplacementsOf(d.mY.data(), problem.szSpaceY, d.nAtomsY,
                                                   vUsageY, vNormY, CodeEnergies(w.codes, true, d.nAtomsY));
      const Replacements replaceX = ReplacementsOf(d.mX.data(), problem.szSpaceX, d.nAtomsX,
                                                   vUsageX, vNormX, CodeEnergies(w.codes, false, d.nAtomsX));
      record.nReplaced = ReplaceAtoms(problem, d, w.codes, w.vPatchError, replaceY, replaceX);
    }
    history.push_back(record);
    if (progress) progress(iIteration, record);
  }
}

#endif
