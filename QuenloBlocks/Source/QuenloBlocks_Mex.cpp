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

#include "Gateway/Host/BatchGateway.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "QuenloBlocks.h"
#include "QuenloBlocksArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "QuenloBlocks_Mex";

void RunQuenloBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const QuenloBlockCall call =
      ReadQuenloBlockCall(inputs, BatchOutputCount(nlhs, "Wrong number of output arguments"));
  const QuenloBlockProblem& p = call.problem;

  const QuenloBlocksReport report = SolveBatchMex(
      nlhs, plhs, call.shape, p.nBlocks, call.nThreads, Elements(p.nAtomsColumn, p.nAtomsRow),
      [&](const BatchResults& results, std::size_t nWorkers, StopSource& stop) {
        return QuenloBlocks(p, results, nWorkers, stop);
      });
  // One warning for the whole call, however many blocks it concerns.
  if (report.nStepLimited > 0)
    WarnBatch(kPlugIn, "stepLimit", QuenloBlocksStepLimitMessage(report.nStepLimited, p));
  if (report.nStoppedShort > 0)
    WarnBatch(kPlugIn, "toleranceNotReached",
              QuenloBlocksStoppedShortMessage(report.nStoppedShort, p));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunQuenloBlocksMex(nlhs, plhs, nrhs, prhs); });
}
