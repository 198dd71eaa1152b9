// What a three-way orthogonal pursuit of many cubes is asked
// (Tarvex3BlockProblem): the value type the call's reader
// (Tarvex3Arguments.h) fills and the driver (Tarvex3Blocks.h) codes, apart
// from both. Host-free.
#ifndef TARVEX3_SOURCE_TARVEX3_BLOCK_PROBLEM_H
#define TARVEX3_SOURCE_TARVEX3_BLOCK_PROBLEM_H

#include <cstddef>

#include "Batch/BatchBlocks.h"
#include "Batch/BlockMasks.h"
#include "Core/ThreeWayDictionary.h"
#include "TarvexBlocks/Source/TarvexBlockProblem.h"
#include "my_types.h"

// The cubes (BatchBlocks, each dictionary.Space() elements) and what every
// pursuit of the batch shares.
//
//   budget    atoms of every cube, 0 for none
//   vBudget   one budget per cube (0 for none), or null for budget
//   masks     none given: every element known
//   loop      which loop codes the cubes: by the cost rule
//             (Tarvex3Blocks.h) unless a benchmark or test asks for one
struct Tarvex3BlockProblem : BatchBlocks {
  ThreeWayDictionaryView dictionary;
  std::size_t budget = 0;
  const ulng* vBudget = nullptr;
  BlockMasks masks;
  double largestAtomNorm = 0;  // for the check of every cube's norm
  TarvexBatchLoop loop = TarvexBatchLoop::kByCost;
  // When not null, what the lock-step loop did (for tests and benchmarks).
  LockStepCounts* lockStepCounts = nullptr;

  std::size_t BlockSize() const { return dictionary.Space(); }
  double Tolerance(std::size_t iBlock) const { return GivenTolerance(iBlock); }
  std::size_t Budget(std::size_t iBlock) const {
    return vBudget != nullptr ? vBudget[iBlock] : budget;
  }
};

#endif
