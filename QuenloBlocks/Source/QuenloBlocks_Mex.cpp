// The host entry point of the batch projected pursuit:
//   [C, A, nAtoms] = QuenloBlocks_Mex(blocks, Cd, Rd, tol, No, projTol, mode, steps,
//                                     projSteps, nThreads)
// Every argument is checked on the calling thread before any work, with
// Quenlo_Mex's checks and words for what the two share (QuenloBlocksArguments.h,
// which the Python module reads its inputs with too); the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size).
#include <cstddef>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockOutputs.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "QuenloBlocks.h"
#include "QuenloBlocksArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "QuenloBlocks_Mex";

// One warning for the whole call, however many blocks it concerns.
void WarnStepLimit(std::size_t nStepLimited, const QuenloBlockProblem& p) {
  const std::string id = std::string(kPlugIn) + ":stepLimit";
  mexWarnMsgIdAndTxt(id.c_str(), "%s", QuenloBlocksStepLimitMessage(nStepLimited, p).c_str());
}

void WarnStoppedShort(std::size_t nStoppedShort, const QuenloBlockProblem& p) {
  const std::string id = std::string(kPlugIn) + ":toleranceNotReached";
  mexWarnMsgIdAndTxt(id.c_str(), "%s", QuenloBlocksStoppedShortMessage(nStoppedShort, p).c_str());
}

void RunQuenloBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const QuenloBlockCall call = ReadQuenloBlockCall(inputs);
  if (nlhs > 3) Refuse(Wording{kReasonNargout, "Wrong number of output arguments"}, 0);
  const QuenloBlockProblem& p = call.problem;

  QuenloBlockResults results;
  if (nlhs >= 2) results.mApprox = MakeBlockOutput(plhs[1], call.shape);
  if (nlhs >= 3) results.vNAtoms = SetVar(plhs[2], 1, static_cast<ulng>(p.nBlocks));
  const std::size_t nWorkers = WorkerCount(call.nThreads, p.nBlocks);
  BlockColumns columns(p.nBlocks, nWorkers);
  results.columns = &columns;
  QuenloBlocksReport report;
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      report = QuenloBlocks(p, results, nWorkers, stop);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nBlocks);
    }
  }
  StoreColumns(plhs[0], columns, Elements(p.nAtomsColumn, p.nAtomsRow));
  if (report.nStepLimited > 0) WarnStepLimit(report.nStepLimited, p);
  if (report.nStoppedShort > 0) WarnStoppedShort(report.nStoppedShort, p);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunQuenloBlocksMex(nlhs, plhs, nrhs, prhs); });
}
