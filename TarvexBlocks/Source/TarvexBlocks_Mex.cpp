// The host entry point of the batch orthogonal pursuit:
//   [C, A, nAtoms] = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads)
// Every argument is checked on the calling thread before any work, with
// Tarvex_Mex's checks and words for what the two share; the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size).
#include <cstddef>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlocks.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "TarvexBlocks_Mex";
constexpr double kDefaultTolerance = 6.5;

struct TarvexBlockCall {
  TarvexBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
  double defaultTolerance = kDefaultTolerance;
};

TarvexBlockCall ReadTarvexBlockCall(const std::vector<Argument>& inputs) {
  const int nrhs = static_cast<int>(inputs.size());
  if (nrhs < 3 || nrhs > 6) Refuse("nargin", "Wrong number of input arguments");
  CheckInputTypes(inputs.data(), nrhs, "Input must be double, real, full,and nonstring");
  CheckInputDimensions(inputs.data(), nrhs, 1);
  std::vector<Argument> single = inputs;
  single[0] = FirstBlock(inputs[0]);
  const TarvexSizes sizes = ReadTarvexSizes(single);
  RequireFinite(inputs[0], kTarvexImageNotFinite);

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
  p.No = ReadTarvexBudget(inputs);
  call.nThreads = ReadThreadCount(inputs, 6);
  p.vTolerance = tolerances.values;  // null: the default, set by the caller
  p.tolerancePerBlock = tolerances.perBlock;
  // The budget, and the smallest tolerance, as Tarvex_Mex judges them.
  CheckTarvexPursuitArguments(sizes, tolerances.values != nullptr
                                         ? tolerances.Smallest(p.nBlocks)
                                         : kDefaultTolerance,
                              p.No, TarvexInitialSubspace{});
  return call;
}

void RunTarvexBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  TarvexBlockCall call = ReadTarvexBlockCall(inputs);
  if (nlhs > 3) Refuse("nargout", "Wrong number of output arguments!");
  TarvexBlockProblem& p = call.problem;
  if (p.vTolerance == nullptr) p.vTolerance = &call.defaultTolerance;

  TarvexBlockResults results;
  if (nlhs >= 2) results.mApprox = MakeBlockOutput(plhs[1], call.shape);
  if (nlhs >= 3) results.vNAtoms = SetVar(plhs[2], 1, static_cast<ulng>(p.nBlocks));
  const std::size_t nWorkers = WorkerCount(call.nThreads, p.nBlocks);
  BlockColumns columns(p.nBlocks, nWorkers);
  results.columns = &columns;
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      TarvexBlocks(p, results, nWorkers, stop);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nBlocks);
    }
  }
  StoreColumns(plhs[0], columns, Elements(p.nAtomsY, p.nAtomsX));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexBlocksMex(nlhs, plhs, nrhs, prhs); });
}
