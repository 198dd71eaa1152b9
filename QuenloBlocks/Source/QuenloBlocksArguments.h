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

#include "Gateway/BlockReaders.h"
#include "Quenlo/Source/QuenloArguments.h"
#include "QuenloBlocks.h"

// Inputs 1 to 9 are Quenlo_Mex's, with one tolerance per block allowed.
inline constexpr std::size_t kQuenloBlocksSingleImageInputs = 9;

inline constexpr Wording kQuenloBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "QuenloBlocks_Mex takes 3 to 10 inputs"};

struct QuenloBlockCall {
  QuenloBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  BlockBudgets budgets;  // problem.vMaxAtoms points into it (its heap buffer moves with it)
};

// Every input checked, with Quenlo_Mex's checks and words for what the two
// share.
inline QuenloBlockCall ReadQuenloBlockCall(const std::vector<Argument>& inputs) {
  const std::size_t nrhs = inputs.size();
  if (nrhs < 3 || nrhs > 10) Refuse(kQuenloBlocksNargin, 0);
  CheckInputTypes(inputs.data(), static_cast<int>(nrhs), "Input must be double, real, full");
  CheckInputDimensions(inputs.data(), static_cast<int>(nrhs), 1);
  // Quenlo_Mex's reading of the first block, every scalar but the tolerance
  // and the budget (read here, one per block allowed), and none of the
  // initial pairs.
  std::vector<Argument> single(
      inputs.begin(),
      inputs.begin() + static_cast<std::ptrdiff_t>(std::min(nrhs, kQuenloBlocksSingleImageInputs)));
  single[0] = FirstBlock(inputs[0]);
  if (single.size() >= 4) single[3] = Argument{};
  if (single.size() >= 5) single[4] = Argument{};
  QuenloArguments a = ReadQuenloArguments(single, &inputs[0], CheckWorkers(inputs, 10));

  QuenloBlockCall call;
  call.shape = ShapeOfBlocks(inputs[0]);
  QuenloBlockProblem& p = call.problem;
  p.nBlocks = call.shape.nBlocks;
  const BlockBounds tolerances = ReadBlockBounds(inputs, 4, p.nBlocks, kQuenloTolerance.notFinite);
  CheckBlockBounds(tolerances, p.nBlocks, [&](double tolerance) {
    if (tolerance < 0) Refuse(kQuenloTolerance.negative, inputs[3].position);
  });
  // Every block's budget judged (0 read as the bound), a refused one named.
  call.budgets = ReadBlockBudgets(inputs, kQuenloBudgetPosition, p.nBlocks, kQuenloBudget.notFinite,
                                  [&](double budget) { return CheckQuenloBudget(a, budget); });
  call.nThreads = ReadThreadCount(inputs, 10);
  // The workers make room for the largest budget of all (the single-image
  // default when none is given).
  if (call.budgets.Given()) a.budget = static_cast<double>(call.budgets.Largest());
  CheckQuenloPursuitArguments(a);
  p.vMaxAtoms = call.budgets.PerBlock();

  p.mBlocks = inputs[0].Data();
  p.mDictColumns = a.mDictColumns;
  p.mDictRows = a.mDictRows;
  p.nRows = a.nRows;
  p.nColumns = a.nColumns;
  p.nAtomsColumn = a.nAtomsColumn;
  p.nAtomsRow = a.nAtomsRow;
  p.vTolerance = tolerances.values;
  p.tolerancePerBlock = tolerances.perBlock;
  p.toleranceShare = kQuenloToleranceShare;
  p.nMaxAtoms = a.nMaxAtoms;
  p.toleranceProj = a.toleranceProj;
  p.projPeriod = a.projPeriod;
  p.nIterations = a.nIterations;
  p.nIterationsProj = a.nIterationsProj;
  return call;
}

// The one warning of a call whose step limit ended nStepLimited blocks with
// their residual norm still at or above their tolerance.
inline std::string QuenloBlocksStepLimitMessage(std::size_t nStepLimited,
                                                const QuenloBlockProblem& p) {
  return FormatLine("The step limit of %u steps ended the runs of %zu of %zu blocks with the "
                    "residual norm above the tolerance",
                    static_cast<unsigned>(p.nIterations), nStepLimited, p.nBlocks);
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
