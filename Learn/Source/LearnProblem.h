// What the dictionary learner is given and what it reports, iteration by
// iteration.
#ifndef LEARN_SOURCE_LEARN_PROBLEM_H
#define LEARN_SOURCE_LEARN_PROBLEM_H

#include <cstddef>
#include <functional>
#include <vector>

#include <algorithm>

#include "Batch/BlockMasks.h"
#include "my_types.h"

// The training patches and the coding rule.
//
//   mPatches    szSpaceY x szSpaceX x nPatches, patch after patch; or
//   mSinglePatches the same in single precision (mPatches then null): coded
//               in single precision, each patch read as doubles by the
//               updates (PatchIn)
//   vTolerance  squared residual-norm bounds of the coding: one for every
//               patch, or nPatches (tolerancePerPatch)
//   No          atom budget of every patch, 0 for none
//   vNo         nPatches budgets, one per patch (0 for none), or null for No
//   nIterations alternations of coding and dictionary update, at least 1
//               (the reader's default depends on whether masks are given)
//   masks       which pixels of the patches are known (none: all); the coding,
//               the updates and the errors then see the known pixels only
struct LearnProblem {
  const double* mPatches = nullptr;
  const float* mSinglePatches = nullptr;
  std::size_t nPatches = 0;
  ulng szSpaceY = 0, szSpaceX = 0;
  const double* vTolerance = nullptr;
  bool tolerancePerPatch = false;
  ulng No = 0;
  const ulng* vNo = nullptr;
  ulng nIterations = 1;
  BlockMasks masks;

  std::size_t PatchSize() const { return Elements(szSpaceY, szSpaceX); }
  // Patch iPatch as doubles: in place, or a single-precision patch widened
  // into scratch (PatchSize() doubles).
  const double* PatchIn(std::size_t iPatch, double* scratch) const {
    if (mSinglePatches == nullptr) return mPatches + iPatch * PatchSize();
    const float* patch = mSinglePatches + iPatch * PatchSize();
    std::copy(patch, patch + PatchSize(), scratch);
    return scratch;
  }
};

// The two factors being learned, unit-norm columns: the atoms are
// mY(:, iy) * mX(:, ix)'.
//
//   mY  szSpaceY x nAtomsY;  mX  szSpaceX x nAtomsX
struct SeparableDictionary {
  std::vector<double> mY, mX;
  ulng nAtomsY = 0, nAtomsX = 0;
};

// One iteration's objective, as mean squared errors per pixel (per known
// pixel with masks) over all patches: with the codes the pursuit found for
// the dictionary it started with, then with the same codes after the update
// of Y and after that of X (never larger, up to rounding), the mean atoms
// per patch of the coding, and the atoms replaced after the update
// (AtomReplacement.h): those unused or nearly duplicating an earlier one,
// and in each factor the weakest atom, when its code energy is under a
// fifth of the median atom's, by half of a split of the atom whose patches
// err most.
struct LearnIteration {
  double mseCoded = 0, atomsPerPatch = 0, mseAfterY = 0, mseAfterX = 0;
  ulng nReplaced = 0;
};

// Called on the calling thread once per iteration, iIteration from 0.
using LearnProgress = std::function<void(ulng iIteration, const LearnIteration&)>;

#endif
