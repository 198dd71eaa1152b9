// The host entry point of the simultaneous orthogonal pursuit:
//   [C, A, nAtoms] = TarvexGroups_Mex(blocks, Y, X, tol, No, groups, nThreads)
// Every argument is checked on the calling thread before any work
// (TarvexGroupsArguments.h, which the Python module reads its inputs with
// too); the groups are then coded on nThreads workers (TarvexGroups.h), a
// column of C and a page of A per block of every group, in the groups'
// order, and one atom count per group.
#include <cstddef>
#include <vector>

#include "Gateway/Host/BatchGateway.h"
#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "TarvexGroups.h"
#include "TarvexGroupsArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "TarvexGroups_Mex";

void RunTarvexGroupsMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const TarvexGroupCall call = ReadTarvexGroupCall(inputs, BatchOutputCount(nlhs, kTarvexGroupsNargout.message));
  const TarvexGroupProblem& p = call.problem;
  const StoppedShortCounts report = SolveUnitsMex(
      nlhs, plhs, call.OutputShape(), p.nGroups, call.nThreads, p.dictionary.Pairs(),
      [&](const BatchResults& results, std::size_t nWorkers, StopSource& stop) {
        return TarvexGroups(p, results, nWorkers, stop);
      },
      "Group");
  if (report.Total() > 0)
    WarnBatch(kPlugIn, "toleranceNotReached", GroupsStoppedShortMessage(report, p.nGroups));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexGroupsMex(nlhs, plhs, nrhs, prhs); });
}
