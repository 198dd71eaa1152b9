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
#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/MaskReaders.h"
#include "Gateway/OutputCheck.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlockProblem.h"

inline constexpr Wording kTarvexBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "TarvexBlocks_Mex takes 3 to 6 inputs"};

// TarvexBlocks_Mex's inputs: Tarvex_Mex's dictionaries, tolerance and
// budget at their positions (one tolerance and budget per block allowed).
inline constexpr ArgumentRow kTarvexBlocksThreads = ThreadCountInput(6);
inline constexpr ArgumentRow kTarvexBlocksMasks{.position = 7,
                                                 .name = "masks",
                                                 .keyword = "masks",
                                                 .fallback = Fallback::kNone,
                                                 .stated = "every pixel known",
                                                 .shape = Shape::kOwnReader};
// The blocks, which may be single precision (coded in single precision,
// LockStepTarvexBlocks.h): every other input is read as doubles.
inline constexpr ArgumentRow kTarvexBlocksInput{.position = 1,
                                                .name = "blocks",
                                                .keyword = "blocks",
                                                .shape = Shape::kBlocks,
                                                .readsSingle = true};
inline constexpr ArgumentRow kTarvexBlocksArguments[] = {
    kTarvexBlocksInput,   kTarvexY,          kTarvexX, kTarvexTolerance, kTarvexBudget,
    kTarvexBlocksThreads, kTarvexBlocksMasks};
inline constexpr ArgumentTable kTarvexBlocksTable{"TarvexBlocks_Mex", "tarvex_blocks",
                                                  kTarvexBlocksArguments, &kTarvexBlocksNargin,
                                                  kTarvexTypeMessage};

struct TarvexBlockCall {
  TarvexBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  BlockMasks masks;  // none given: every pixel observed
  BlockBudgets budgets;  // problem.vNo points into it (its heap buffer moves with it)
};

// The inputs of a batch orthogonal pursuit, wherever its caller has them:
// the array of blocks and the dictionaries, then the optional ones (null
// when absent or empty).
struct TarvexBlockInputs {
  const Argument& blocks;
  const Argument& dictionaryY;
  const Argument& dictionaryX;
  const Argument* tolerances = nullptr;
  const Argument* budgets = nullptr;
  const Argument* nThreads = nullptr;
  const Argument* masks = nullptr;
};

// Every input checked, with Tarvex_Mex's checks and words for what the two
// share, the blocks against the dictionaries as its image; without
// tolerances, every block has the table's default.
inline TarvexBlockCall ReadTarvexBlocks(const TarvexBlockInputs& in) {
  const TarvexSizes sizes = ReadTarvexShapes(FirstBlock(in.blocks), in.dictionaryY,
                                             in.dictionaryX, &in.blocks, CheckWorkers(in.nThreads));
  TarvexBlockCall call;
  call.shape = ShapeOfBlocks(in.blocks);
  TarvexBlockProblem& p = call.problem;
  p.mBlocks = in.blocks.Data();
  p.nBlocks = call.shape.nBlocks;
  p.dictionary =
      ReadOnlySeparableDictionary({in.dictionaryY.Data(), sizes.szSpaceY, sizes.nAtomsY},
                                  {in.dictionaryX.Data(), sizes.szSpaceX, sizes.nAtomsX});
  p.largestAtomNorm = sizes.largestAtomNorm;
  const BlockBounds tolerances =
      ReadBlockBounds(in.tolerances, p.nBlocks, *kTarvexTolerance.words.notFinite);
  // Every block's budget, then every block's tolerance, as Tarvex_Mex judges them.
  call.budgets = ReadBlockBudgets(in.budgets, p.nBlocks, *kTarvexBudget.words.notFinite,
                                  [&](double budget) { return CheckTarvexBudget(sizes, budget); });
  CheckBlockBounds(tolerances, p.nBlocks, &CheckTarvexTolerance);
  p.No = call.budgets.Given() ? call.budgets.Largest() : 0;
  p.vNo = call.budgets.PerBlock();
  call.nThreads = ReadThreadCount(in.nThreads);
  p.vTolerance = tolerances.values != nullptr ? tolerances.values : &kTarvexTolerance.value;
  p.tolerancePerBlock = tolerances.perBlock;
  call.masks = ReadBlockMasks(in.masks, call.shape);
  return call;
}

// TarvexBlocks_Mex's call: the input count, every input's type and shape (the
// masks, which may be logical, by their own reader), then ReadTarvexBlocks,
// then the outputs.
inline TarvexBlockCall ReadTarvexBlockCall(const std::vector<Argument>& inputs,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvexBlocksTable);
  TarvexBlockCall call = ReadTarvexBlocks(
      {InputOf(inputs, kTarvexBlocksInput), InputOf(inputs, kTarvexY), InputOf(inputs, kTarvexX),
       GivenInput(inputs, kTarvexTolerance), GivenInput(inputs, kTarvexBudget),
       GivenInput(inputs, kTarvexBlocksThreads), GivenInput(inputs, kTarvexBlocksMasks)});
  outputs();
  return call;
}

#endif
