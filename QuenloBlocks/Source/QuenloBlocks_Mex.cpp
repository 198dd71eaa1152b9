// The host entry point of the batch projected pursuit:
//   [C, A, nAtoms] = QuenloBlocks_Mex(blocks, Cd, Rd, tol, No, projTol, mode, steps,
//                                     projSteps, nThreads)
// Every argument is checked on the calling thread before any work, with
// Quenlo_Mex's checks and words for what the two share; the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size).
#include <cstddef>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "Quenlo/Source/QuenloArguments.h"
#include "QuenloBlocks.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "QuenloBlocks_Mex";
// Inputs 1 to 9 are Quenlo_Mex's, with one tolerance per block allowed.
constexpr std::size_t kSingleImageInputs = 9;

struct QuenloBlockCall {
  QuenloBlockProblem problem;
  BlockShape shape;
  std::size_t nThreads = 0;
};

QuenloBlockCall ReadQuenloBlockCall(const std::vector<Argument>& inputs) {
  const std::size_t nrhs = inputs.size();
  if (nrhs < 3 || nrhs > 10) Refuse("nargin", "Wrong number of input arguments");
  CheckInputTypes(inputs.data(), static_cast<int>(nrhs), "Input must be double, real, full");
  CheckInputDimensions(inputs.data(), static_cast<int>(nrhs), 1);
  // Quenlo_Mex's reading of the first block, every scalar but the tolerance
  // (read here, as a bound per block), and none of the initial pairs.
  std::vector<Argument> single(inputs.begin(),
                               inputs.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(nrhs, kSingleImageInputs)));
  single[0] = FirstBlock(inputs[0]);
  if (single.size() >= 4) single[3] = Argument{};
  QuenloArguments a = ReadQuenloArguments(single);
  RequireFinite(inputs[0], kQuenloImageNotFinite);

  QuenloBlockCall call;
  call.shape = ShapeOfBlocks(inputs[0]);
  QuenloBlockProblem& p = call.problem;
  p.nBlocks = call.shape.nBlocks;
  const BlockBounds tolerances = ReadBlockBounds(inputs, 4, p.nBlocks, kQuenloTolerance.notFinite);
  if (tolerances.values != nullptr && tolerances.Smallest(p.nBlocks) < 0)
    Refuse(kQuenloTolerance.negative);
  call.nThreads = ReadThreadCount(inputs, 10);
  CheckQuenloPursuitArguments(a);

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

// One warning for the whole call, however many blocks it concerns.
void WarnStepLimit(std::size_t nStepLimited, const QuenloBlockProblem& p) {
  const std::string id = std::string(kPlugIn) + ":stepLimit";
  mexWarnMsgIdAndTxt(id.c_str(),
                     "The step limit of %u steps ended the runs of %zu of %zu blocks with the "
                     "residual norm above the tolerance",
                     static_cast<unsigned>(p.nIterations), nStepLimited, p.nBlocks);
}

void RunQuenloBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const QuenloBlockCall call = ReadQuenloBlockCall(inputs);
  if (nlhs > 3) Refuse("nargout", "Wrong number of output arguments");
  const QuenloBlockProblem& p = call.problem;

  QuenloBlockResults results;
  if (nlhs >= 2) results.mApprox = MakeBlockOutput(plhs[1], call.shape);
  if (nlhs >= 3) results.vNAtoms = SetVar(plhs[2], 1, static_cast<ulng>(p.nBlocks));
  const std::size_t nWorkers = WorkerCount(call.nThreads, p.nBlocks);
  BlockColumns columns(p.nBlocks, nWorkers);
  results.columns = &columns;
  std::size_t nStepLimited = 0;
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      nStepLimited = QuenloBlocks(p, results, nWorkers, stop);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nBlocks);
    }
  }
  StoreColumns(plhs[0], columns, Elements(p.nAtomsColumn, p.nAtomsRow));
  if (nStepLimited > 0) WarnStepLimit(nStepLimited, p);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunQuenloBlocksMex(nlhs, plhs, nrhs, prhs); });
}
