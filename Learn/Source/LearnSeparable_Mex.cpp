// The host entry point of the dictionary learner:
//   [Y, X, history] = LearnSeparable_Mex(patches, Y0, X0, tol, No, nIterations, nThreads, verbose,
//                                        masks)
// Every argument is checked on the calling thread before any work
// (LearnSeparableArguments.h, which the Python module reads its inputs with
// too); the learner then codes and updates on nThreads workers, printing a
// line per iteration when verbose, from the calling thread.
#include <cstddef>
#include <vector>

#include "Batch/BlasThreads.h"
#include "Batch/ThreadCount.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "LearnSeparable.h"
#include "LearnSeparableArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "LearnSeparable_Mex";

// The columns of the history output, one row per iteration.
constexpr ulng kHistoryColumns = 5;

void PrintIteration(ulng iIteration, const LearnIteration& record) {
  mexPrintf("iteration %3u: MSE %.4f coded, %.4f after Y, %.4f after X; %.3f atoms per patch; "
            "%u atoms replaced\n",
            static_cast<unsigned>(iIteration + 1), record.mseCoded, record.mseAfterY,
            record.mseAfterX, record.atomsPerPatch, static_cast<unsigned>(record.nReplaced));
}

void StoreHistory(mxArray*& slot, const std::vector<LearnIteration>& history) {
  const std::size_t n = history.size();
  double* mHistory = SetVar(slot, static_cast<ulng>(n), kHistoryColumns);
  for (std::size_t i = 0; i < n; ++i) {
    const LearnIteration& record = history[i];
    const double row[kHistoryColumns] = {record.mseCoded, record.atomsPerPatch, record.mseAfterY,
                                         record.mseAfterX, static_cast<double>(record.nReplaced)};
    for (std::size_t j = 0; j < kHistoryColumns; ++j) mHistory[i + j * n] = row[j];
  }
}

void RunLearnSeparableMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  LearnCall call =
      ReadLearnCall(inputs, BatchOutputCount(nlhs, "Wrong number of output arguments!"));
  LearnProblem& p = call.problem;

  SeparableDictionary& d = call.start;
  std::vector<LearnIteration> history;
  LearnProgress progress;
  if (call.verbose) progress = PrintIteration;
  {
    const SingleThreadedBlas singleThreadedBlas;
    StopSource stop = HostStopSource();
    try {
      LearnSeparable(p, d, call.nThreads, stop, history, progress);
    } catch (const BlockFailed& failure) {
      RefuseFailedBlock(failure, p.nPatches);
    }
  }
  SetVarFrom(plhs[0], d.mY.data(), p.szSpaceY, d.nAtomsY);
  if (nlhs >= 2) SetVarFrom(plhs[1], d.mX.data(), p.szSpaceX, d.nAtomsX);
  if (nlhs >= 3) StoreHistory(plhs[2], history);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunLearnSeparableMex(nlhs, plhs, nrhs, prhs); });
}
