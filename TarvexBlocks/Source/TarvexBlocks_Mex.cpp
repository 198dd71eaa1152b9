// The host entry point of the batch orthogonal pursuit:
//   [C, A, nAtoms] = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads, masks)
// Every argument is checked on the calling thread before any work, with
// Tarvex_Mex's checks and words for what the two share (TarvexBlocksArguments.h,
// which the Python module reads its inputs with too); the blocks are then
// coded on nThreads workers, and the outputs are made on the calling thread
// (the coefficients at the end, at their exact size). With masks, every block
// is coded on its observed pixels (MaskedTarvexBlocks.h). single blocks are
// coded in single precision (LockStepTarvexBlocks.h) and A is single; C is a
// double sparse matrix, the only kind of sparse matrix the hosts have.
#include <cstddef>
#include <vector>

#include "Gateway/Host/BatchGateway.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "MaskedTarvexBlocks.h"
#include "TarvexBlocks.h"
#include "TarvexBlocksArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "TarvexBlocks_Mex";

void RunTarvexBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  if (nrhs >= 1) ReadSingleBlocks(inputs[0], prhs[0]);
  const TarvexBlockCall call =
      ReadTarvexBlockCall(inputs, BatchOutputCount(nlhs, "Wrong number of output arguments!"));
  const float* singles = inputs[0].singles;
  const TarvexBlockProblem& p = call.problem;

  const MaskedTarvexReport report = SolveBatchMex(
      nlhs, plhs, call.shape, p.nBlocks, call.nThreads, p.dictionary.Pairs(),
      [&](const BatchResults& results, std::size_t nWorkers, StopSource& stop) {
        const LockStepData<float> single{
            singles, nlhs >= 2 && singles != nullptr ? static_cast<float*>(mxGetData(plhs[1]))
                                                     : nullptr};
        MaskedTarvexReport report;
        if (singles != nullptr && call.masks.Given())
          report = MaskedTarvexBlocks(p, call.masks, results, nWorkers, stop, single);
        else if (singles != nullptr)
          report.stoppedShort = TarvexBlocks(p, results, nWorkers, stop, single);
        else if (call.masks.Given())
          report = MaskedTarvexBlocks(p, call.masks, results, nWorkers, stop);
        else
          report.stoppedShort = TarvexBlocks(p, results, nWorkers, stop);
        return report;
      },
      singles != nullptr);
  if (report.nUnobserved > 0)
    WarnBatch(kPlugIn, "noObservedPixel", NoObservedPixelMessage(report.nUnobserved, p.nBlocks));
  if (report.stoppedShort.Total() > 0)
    WarnBatch(kPlugIn, "toleranceNotReached", StoppedShortMessage(report.stoppedShort, p.nBlocks));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexBlocksMex(nlhs, plhs, nrhs, prhs); });
}
