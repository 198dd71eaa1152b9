// What an orthogonal pursuit of many blocks is asked (TarvexBlockProblem):
// the value type the call's reader (TarvexBlocksArguments.h) fills and the
// batch driver (TarvexBlocks.h) codes, apart from both. Host-free.
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCK_PROBLEM_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCK_PROBLEM_H

#include <cstddef>

#include "Batch/BatchBlocks.h"
#include "Core/SeparableDictionary.h"
#include "Tarvex/Source/OmpProblem.h"
#include "my_types.h"

// The blocks (BatchBlocks) and what every pursuit of the batch shares.
//
//   mBlocks       szSpaceY x szSpaceX x nBlocks, block after block
//   dictionary    the single-image problem's (OmpProblem::dictionary):
//                 Y szSpaceY x nAtomsY, X szSpaceX x nAtomsX
//   vTolerance    squared-norm bounds: one for every block, or nBlocks
//   No            atom budget of every block, 0 for none
//   vNo           nBlocks budgets, one per block (0 for none), or null for No
//   largestAtomNorm  the largest norm of a separable atom, for the check of
//                 every block's norm (RequireBlockNormFinite)
// Which loop codes a batch: by the cost rule (LockStepTarvexBlocks.h)
// unless a benchmark or test asks for one.
enum class TarvexBatchLoop { kByCost, kPerBlock, kLockStep };

struct LockStepCounts;

struct TarvexBlockProblem : BatchBlocks {
  SeparableDictionaryView dictionary;
  ulng No = 0;
  const ulng* vNo = nullptr;
  double largestAtomNorm = 0;
  // Which loop codes the blocks: by the cost rule unless a benchmark asks.
  TarvexEngine engine = TarvexEngine::kBySize;
  TarvexBatchLoop loop = TarvexBatchLoop::kByCost;
  // When not null, what the lock-step loop did (for tests and benchmarks).
  LockStepCounts* lockStepCounts = nullptr;

  std::size_t BlockSize() const { return dictionary.Space(); }
  double* Block(std::size_t iBlock) const { return BlockOf(iBlock, BlockSize()); }
  double Tolerance(std::size_t iBlock) const { return GivenTolerance(iBlock); }
  ulng Budget(std::size_t iBlock) const { return vNo != nullptr ? vNo[iBlock] : No; }
};

#endif
