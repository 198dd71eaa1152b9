// The checks of the batch orthogonal pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, as Arguments, so that each refuses what the others refuse with the
// same message.
//
//   blocks, Y, X, tol, No, nThreads, masks   (TarvexBlocks_Mex's inputs)
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Batch/BlockMasks.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/MaskReaders.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlocks.h"

inline constexpr Wording kTarvexBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "TarvexBlocks_Mex takes 3 to 6 inputs"};

struct TarvexBlockCall {
  TarvexBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  BlockMasks masks;  // none given: every pixel observed
  double defaultTolerance = kTarvexDefaultTolerance;
  BlockBudgets budgets;  // problem.vNo points into it (its heap buffer moves with it)
};

// Every input checked, with Tarvex_Mex's checks and words for what the two
// share. problem.vTolerance is null for the default tolerance, which the
// caller points at defaultTolerance once the call has its final place.
inline TarvexBlockCall ReadTarvexBlockCall(const std::vector<Argument>& inputs) {
  const int nrhs = static_cast<int>(inputs.size());
  if (nrhs < 3 || nrhs > 7) Refuse(kTarvexBlocksNargin, 0);
  // The masks, which may be logical and have three dimensions, are read last.
  const int nNumeric = std::min(nrhs, 6);
  CheckInputTypes(inputs.data(), nNumeric, "Input must be double, real, full,and nonstring");
  CheckInputDimensions(inputs.data(), nNumeric, 1);
  std::vector<Argument> single = inputs;
  single[0] = FirstBlock(inputs[0]);
  const TarvexSizes sizes = ReadTarvexShapes(single, &inputs[0], CheckWorkers(inputs, 6));

  TarvexBlockCall call;
  call.shape = ShapeOfBlocks(inputs[0]);
  TarvexBlockProblem& p = call.problem;
  p.mBlocks = inputs[0].Data();
  p.nBlocks = call.shape.nBlocks;
  p.mDictionaryY = inputs[1].Data();
  p.mDictionaryX = inputs[2].Data();
  p.szSpaceY = sizes.szSpaceY;
  p.szSpaceX = sizes.szSpaceX;
  p.nAtomsY = sizes.nAtomsY;
  p.nAtomsX = sizes.nAtomsX;
  p.largestAtomNorm = sizes.largestAtomNorm;
  const BlockBounds tolerances = ReadBlockBounds(inputs, 4, p.nBlocks, kTarvexToleranceNotFinite);
  // Every block's budget, then every block's tolerance, as Tarvex_Mex judges them.
  call.budgets = ReadBlockBudgets(inputs, kTarvexBudgetPosition, p.nBlocks, kTarvexBudgetNotFinite,
                                  [&](double budget) { return CheckTarvexBudget(sizes, budget); });
  CheckBlockBounds(tolerances, p.nBlocks, &CheckTarvexTolerance);
  p.No = call.budgets.Given() ? call.budgets.Largest() : 0;
  p.vNo = call.budgets.PerBlock();
  call.nThreads = ReadThreadCount(inputs, 6);
  p.vTolerance = tolerances.values;  // null: the default, set by the caller
  p.tolerancePerBlock = tolerances.perBlock;
  call.masks = ReadBlockMasks(inputs, 7, call.shape);
  return call;
}

#endif
