// The host entry point of the three-way orthogonal pursuit:
//   [C, A, nAtoms] = Tarvex3Blocks_Mex(cubes, Y, X, Z, tol, No, nThreads, masks)
// Every argument is checked on the calling thread before any work
// (Tarvex3Arguments.h, which the Python module reads its inputs with too);
// the cubes are then coded on nThreads workers by the batch engine, and the
// outputs made on the calling thread: C sparse, a column per cube, A in the
// cubes' shape. single cubes are coded in single precision
// (Tarvex3Blocks.h) and A is single; C is a double sparse matrix, the only
// kind of sparse matrix the hosts have.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "Gateway/Host/BatchGateway.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "Tarvex3Arguments.h"
#include "Tarvex3Blocks.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "Tarvex3Blocks_Mex";

// The approximations of the batch engine (the unfolded cubes, rows x
// columns * depth x nCubes) in the cubes' own shape, of their class.
void ReshapeToCubes(mxArray*& slot, const CubeShape& shape) {
  const mwSize dims[4] = {static_cast<mwSize>(shape.rows), static_cast<mwSize>(shape.columns),
                          static_cast<mwSize>(shape.depth), static_cast<mwSize>(shape.nCubes)};
  const bool single = mxIsSingle(slot);
  mxArray* cubes =
      mxCreateUninitNumericArray(4, dims, single ? mxSINGLE_CLASS : mxDOUBLE_CLASS, mxREAL);
  const std::size_t szBytes = single ? sizeof(float) : sizeof(double);
  std::copy_n(static_cast<const char*>(mxGetData(slot)), shape.Elements() * shape.nCubes * szBytes,
              static_cast<char*>(mxGetData(cubes)));
  mxDestroyArray(slot);
  slot = cubes;
}

void RunTarvex3BlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  if (nrhs >= 1) ReadSingleBlocks(inputs[0], prhs[0]);
  const Tarvex3Call call =
      ReadTarvex3Call(inputs, BatchOutputCount(nlhs, "Wrong number of output arguments!"));
  const float* singles = inputs[0].singles;
  const Tarvex3BlockProblem& p = call.problem;

  const Tarvex3Report report = SolveBatchMex(
      nlhs, plhs, call.shape.Unfolded(), p.nBlocks, call.nThreads, p.dictionary.Atoms(),
      [&](const BatchResults& results, std::size_t nWorkers, StopSource& stop) {
        if (singles == nullptr) return Tarvex3Blocks(p, results, nWorkers, stop);
        const LockStepData<float> single{
            singles, nlhs >= 2 ? static_cast<float*>(mxGetData(plhs[1])) : nullptr};
        return Tarvex3Blocks(p, results, nWorkers, stop, single);
      },
      singles != nullptr);
  if (nlhs >= 2) ReshapeToCubes(plhs[1], call.shape);
  if (report.nUnobserved > 0)
    WarnBatch(kPlugIn, "noObservedPixel", NoObservedPixelMessage(report.nUnobserved, p.nBlocks));
  if (report.stoppedShort.Total() > 0)
    WarnBatch(kPlugIn, "toleranceNotReached", StoppedShortMessage(report.stoppedShort, p.nBlocks));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvex3BlocksMex(nlhs, plhs, nrhs, prhs); });
}
