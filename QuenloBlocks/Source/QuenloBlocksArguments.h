// The checks of the batch projected pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, as Arguments, so that each refuses what the others refuse with the
// same message.
//
//   blocks, Cd, Rd, tol, No, projTol, mode, steps, projSteps, nThreads
//   (QuenloBlocks_Mex's inputs)
#ifndef QUENLO_BLOCKS_SOURCE_QUENLO_BLOCKS_ARGUMENTS_H
#define QUENLO_BLOCKS_SOURCE_QUENLO_BLOCKS_ARGUMENTS_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/OutputCheck.h"
#include "Quenlo/Source/QuenloArguments.h"
#include "Quenlo/Source/QuenloCall.h"
#include "QuenloBlockProblem.h"

inline constexpr Wording kQuenloBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "QuenloBlocks_Mex takes 3 to 10 inputs"};

// QuenloBlocks_Mex's inputs: Quenlo_Mex's dictionaries and scalars at their
// positions (one tolerance and budget per block allowed), no initial pairs.
inline constexpr ArgumentRow kQuenloBlocksTolerance{
    4, "tolerance", "tol", Fallback::kComputed, 0, "0.0005 times the norm of each block",
    kQuenloTolerance.words};
inline constexpr ArgumentRow kQuenloBlocksBudget{
    5, "nMaxAtoms", "max_atoms", Fallback::kComputed, 0, "numel of a block", kQuenloBudget.words};
inline constexpr ArgumentRow kQuenloBlocksThreads = ThreadCountInput(10);
inline constexpr ArgumentRow kQuenloBlocksArguments[] = {
    kBlocksInput,          kQuenloColumns,       kQuenloRows,       kQuenloBlocksTolerance,
    kQuenloBlocksBudget,   kQuenloToleranceProj, kQuenloProjPeriod, kQuenloIterations,
    kQuenloIterationsProj, kQuenloBlocksThreads};
inline constexpr ArgumentTable kQuenloBlocksTable{"QuenloBlocks_Mex", "quenlo_blocks",
                                                  kQuenloBlocksArguments, &kQuenloBlocksNargin,
                                                  kQuenloTypeMessage};

struct QuenloBlockCall {
  QuenloBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  BlockBudgets budgets;  // problem.vMaxAtoms points into it (its heap buffer moves with it)
};

// Every input checked, with Quenlo_Mex's checks and words for what the two
// share.
inline QuenloBlockCall ReadQuenloBlockCall(const std::vector<Argument>& inputs,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kQuenloBlocksTable);
  // Quenlo_Mex's reading of the first block and of the scalars the blocks
  // share; the tolerance and the budget are read here, one per block allowed.
  const Argument& blocks = InputOf(inputs, kBlocksInput);
  const Argument* nThreads = GivenInput(inputs, kQuenloBlocksThreads);
  QuenloArguments a;
  ReadQuenloShapes(a, FirstBlock(blocks), InputOf(inputs, kQuenloColumns),
                   InputOf(inputs, kQuenloRows), &blocks, CheckWorkers(nThreads));
  ReadQuenloSteps(a, inputs);

  QuenloBlockCall call;
  call.shape = ShapeOfBlocks(blocks);
  QuenloBlockProblem& p = call.problem;
  p.nBlocks = call.shape.nBlocks;
  const Argument* tolerance = GivenInput(inputs, kQuenloBlocksTolerance);
  const BlockBounds tolerances =
      ReadBlockBounds(tolerance, p.nBlocks, *kQuenloBlocksTolerance.words.notFinite);
  CheckBlockBounds(tolerances, p.nBlocks, [&](double bound) {
    if (bound < 0) Refuse(*kQuenloBlocksTolerance.words.negative, tolerance->position);
  });
  // Every block's budget judged (0 read as the bound), a refused one named.
  call.budgets = ReadBlockBudgets(GivenInput(inputs, kQuenloBlocksBudget), p.nBlocks,
                                  *kQuenloBlocksBudget.words.notFinite,
                                  [&](double budget) { return CheckQuenloBudget(a, budget); });
  call.nThreads = ReadThreadCount(nThreads);
  // The workers make room for the largest budget of all (the single-image
  // default when none is given).
  a.budget = call.budgets.Given() ? static_cast<double>(call.budgets.Largest())
                                  : static_cast<double>(ImageElements(a));
  CheckQuenloPursuitArguments(a);
  p.vMaxAtoms = call.budgets.PerBlock();

  p.mBlocks = blocks.Data();
  p.shared = QuenloProblemOf(a);
  p.vTolerance = tolerances.values;
  p.tolerancePerBlock = tolerances.perBlock;
  p.toleranceShare = kQuenloToleranceShare;
  outputs();
  return call;
}

// The one warning of a call whose step limit ended nStepLimited blocks with
// their residual norm still at or above their tolerance.
inline std::string QuenloBlocksStepLimitMessage(std::size_t nStepLimited,
                                                const QuenloBlockProblem& p) {
  return FormatLine("The step limit of %u steps ended the runs of %zu of %zu blocks with the "
                    "residual norm above the tolerance",
                    static_cast<unsigned>(p.shared.nIterations), nStepLimited, p.nBlocks);
}

// The one warning of a call that ended nStoppedShort blocks on the selection
// floor with their residual norm still at or above their tolerance.
inline std::string QuenloBlocksStoppedShortMessage(std::size_t nStoppedShort,
                                                   const QuenloBlockProblem& p) {
  return FormatLine("Tolerance not reached in %zu of %zu blocks: no free atom had an inner "
                    "product of %g or more with the residual",
                    nStoppedShort, p.nBlocks, kSelectionFloor);
}

#endif
