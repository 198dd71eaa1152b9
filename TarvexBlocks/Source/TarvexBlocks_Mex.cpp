// The host entry point of the batch orthogonal pursuit:
//   [C, A, nAtoms] = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads)
// Every argument is checked on the calling thread before any work, with
// Tarvex_Mex's checks and words for what the two share (TarvexBlocksArguments.h,
// which the Python module reads its inputs with too); the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size).
#include <cstddef>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "TarvexBlocks.h"
#include "TarvexBlocksArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "TarvexBlocks_Mex";

void RunTarvexBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  TarvexBlockCall call = ReadTarvexBlockCall(inputs);
  if (nlhs > 3) Refuse(Wording{kReasonNargout, "Wrong number of output arguments!"}, 0);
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
