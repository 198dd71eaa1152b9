// The checks of the batch orthogonal pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, as Arguments, so that each refuses what the others refuse with the
// same message.
//
//   blocks, Y, X, tol, No, nThreads   (TarvexBlocks_Mex's inputs)
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H

#include <cstddef>
#include <vector>

#include "Gateway/BlockReaders.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlocks.h"

struct TarvexBlockCall {
  TarvexBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  double defaultTolerance = kTarvexDefaultTolerance;
};

// Every input checked, with Tarvex_Mex's checks and words for what the two
// share. problem.vTolerance is null for the default tolerance, which the
// caller points at defaultTolerance once the call has its final place.
inline TarvexBlockCall ReadTarvexBlockCall(const std::vector<Argument>& inputs) {
  const int nrhs = static_cast<int>(inputs.size());
  if (nrhs < 3 || nrhs > 6) Refuse("nargin", "Wrong number of input arguments");
  CheckInputTypes(inputs.data(), nrhs, "Input must be double, real, full,and nonstring");
  CheckInputDimensions(inputs.data(), nrhs, 1);
  std::vector<Argument> single = inputs;
  single[0] = FirstBlock(inputs[0]);
  const TarvexSizes sizes = ReadTarvexSizes(single, &inputs[0]);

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
  const BlockBounds tolerances = ReadBlockBounds(inputs, 4, p.nBlocks, kTarvexToleranceNotFinite);
  const double budget = ReadTarvexBudget(inputs);
  call.nThreads = ReadThreadCount(inputs, 6);
  p.vTolerance = tolerances.values;  // null: the default, set by the caller
  p.tolerancePerBlock = tolerances.perBlock;
  // The budget, then every block's tolerance, as Tarvex_Mex judges them.
  p.No = CheckTarvexPursuitArguments(sizes, kTarvexDefaultTolerance, budget, {});
  CheckBlockBounds(tolerances, p.nBlocks, [&](double tolerance) {
    CheckTarvexPursuitArguments(sizes, tolerance, budget, {});
  });
  return call;
}

#endif
