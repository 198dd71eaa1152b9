// The host entry point of block matching:
//   [positions, distances] = MatchBlocks_Mex(image, side, refRows, refColumns,
//                                            window, nMatches, nThreads)
// Every argument is checked on the calling thread before any work
// (MatchBlocksArguments.h, which the Python module reads its inputs with
// too); the references are then matched on nThreads workers
// (BlockMatching.h), one group per column of both outputs. Positions are
// the 1-based linear indices of the matches' top-left pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Batch/ThreadCount.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "MatchBlocksArguments.h"
#include "TarvexGroups/Source/BlockMatching.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "MatchBlocks_Mex";

void RunMatchBlocksMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const MatchBlocksCall call = ReadMatchBlocksCall(
      inputs, 1, OutputCheck{nlhs, 0, 2, kMatchBlocksNargout});
  const BlockMatchProblem& p = call.problem;
  std::vector<std::int64_t> positions(p.nMatches * p.nRefs);
  // The distances are the second output, or scratch when it is not asked for.
  std::vector<double> unasked(nlhs > 1 ? 0 : p.nMatches * p.nRefs);
  double* mDistances = nlhs > 1 ? SetVar(plhs[1], p.nMatches, p.nRefs) : unasked.data();
  {
    StopSource stop = HostStopSource();
    MatchBlocks(p, positions.data(), mDistances, WorkerCount(call.nThreads, p.nRefs), stop);
  }
  double* mPositions = SetVar(plhs[0], p.nMatches, p.nRefs);
  for (std::size_t i = 0; i < positions.size(); ++i)
    mPositions[i] = static_cast<double>(positions[i]) + 1;
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunMatchBlocksMex(nlhs, plhs, nrhs, prhs); });
}
