// What every reader of a batch orthogonal pursuit's inputs shares: the
// blocks, dictionaries, tolerances, budgets, thread count and masks read
// with Tarvex_Mex's checks and words (TarvexArguments.h), wherever in its
// call the capability has them. TarvexBlocks_Mex's reader
// (TarvexBlocksArguments.h) and the learner's (LearnSeparableArguments.h)
// read their calls through it, so that neither includes the other's table.
// Host-free.
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCK_READERS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCK_READERS_H

#include <algorithm>
#include <cstddef>

#include "Batch/BlockMasks.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/MaskReaders.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlockProblem.h"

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

#endif
