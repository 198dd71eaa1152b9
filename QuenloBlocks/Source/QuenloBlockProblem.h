// What a projected pursuit of many blocks is asked (QuenloBlockProblem):
// the value type the call's reader (QuenloBlocksArguments.h) fills and the
// batch driver (QuenloBlocks.h) codes, apart from both. Host-free.
#ifndef QUENLO_BLOCKS_SOURCE_QUENLO_BLOCK_PROBLEM_H
#define QUENLO_BLOCKS_SOURCE_QUENLO_BLOCK_PROBLEM_H

#include <cstddef>

#include "Batch/BatchBlocks.h"
#include "Core/SeparableDictionary.h"
#include "Quenlo/Source/QuenloProblem.h"
#include "my_types.h"

// The blocks (BatchBlocks) and what every run of the batch shares.
//
//   mBlocks       nRows x nColumns x nBlocks, block after block
//   shared        the run of every block but its image, tolerance and
//                 budget (the dictionary, the projection schedule, the step
//                 limits; no initial pairs)
//   vTolerance    residual-norm bounds: one for every block, or nBlocks, or
//                 null for toleranceShare times each block's norm
//   vMaxAtoms     nBlocks budgets, one per block, or null for
//                 shared.nMaxAtoms (1 .. AtomBound(...); their largest when
//                 vMaxAtoms is given)
struct QuenloBlockProblem : BatchBlocks {
  QuenloProblem shared;
  double toleranceShare = 0;
  const ulng* vMaxAtoms = nullptr;  // as the reader holds the host's budgets

  std::size_t BlockSize() const { return shared.dictionary.Space(); }
  double* Block(std::size_t iBlock) const { return BlockOf(iBlock, BlockSize()); }
  double Tolerance(std::size_t iBlock) const {
    if (vTolerance == nullptr) return Norm(Block(iBlock), BlockSize(), 1) * toleranceShare;
    return GivenTolerance(iBlock);
  }
  std::size_t MaxAtoms(std::size_t iBlock) const {
    return vMaxAtoms != nullptr ? vMaxAtoms[iBlock] : shared.nMaxAtoms;
  }
  // Block iBlock's run, over the dictionary with the Gram matrices grams.
  QuenloProblem BlockProblem(std::size_t iBlock, const GramsView& grams) const {
    QuenloProblem problem = shared;
    problem.image = {Block(iBlock), shared.dictionary.SpaceY(), shared.dictionary.SpaceX()};
    problem.dictionary = shared.dictionary.WithGrams(grams);
    problem.tolerance = Tolerance(iBlock);
    problem.nMaxAtoms = MaxAtoms(iBlock);
    return problem;
  }
};

#endif
