// The host entry point of the batch orthogonal pursuit:
//   [C, A, nAtoms] = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads, masks)
// Every argument is checked on the calling thread before any work, with
// Tarvex_Mex's checks and words for what the two share (TarvexBlocksArguments.h,
// which the Python module reads its inputs with too); the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size). With masks, every block
// is coded on its observed pixels (MaskedTarvexBlocks.h).
#include <cstddef>
#include <string>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockOutputs.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "MaskedTarvexBlocks.h"
#include "TarvexBlocks.h"
#include "TarvexBlocksArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "TarvexBlocks_Mex";

// One warning for the whole call, however many blocks it concerns.
void WarnNoObservedPixel(std::size_t nUnobserved, std::size_t nBlocks) {
  const std::string id = std::string(kPlugIn) + ":noObservedPixel";
  mexWarnMsgIdAndTxt(id.c_str(), "%s", NoObservedPixelMessage(nUnobserved, nBlocks).c_str());
}

// One warning for the whole call, with the number of blocks that ended
// above their tolerance by each reason.
void WarnStoppedShort(const StoppedShortCounts& counts, std::size_t nBlocks) {
  const std::string id = std::string(kPlugIn) + ":toleranceNotReached";
  mexWarnMsgIdAndTxt(id.c_str(), "%s", StoppedShortMessage(counts, nBlocks).c_str());
}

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
  MaskedTarvexReport report;
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      if (call.masks.Given())
        report = MaskedTarvexBlocks(p, call.masks, results, nWorkers, stop);
      else
        report.stoppedShort = TarvexBlocks(p, results, nWorkers, stop);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nBlocks);
    }
  }
  StoreColumns(plhs[0], columns, Elements(p.nAtomsY, p.nAtomsX));
  if (report.nUnobserved > 0) WarnNoObservedPixel(report.nUnobserved, p.nBlocks);
  if (report.stoppedShort.Total() > 0) WarnStoppedShort(report.stoppedShort, p.nBlocks);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexBlocksMex(nlhs, plhs, nrhs, prhs); });
}
