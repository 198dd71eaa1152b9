// The host's entry to the projected pursuit:
//   [approx, iColumn, iRow, coefficients(, nProjSteps)] = Quenlo_Mex(image,
//     dictColumns, dictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
//     nIterations, nIterationsProj, indDictColumn, indDictRow)
// Every argument is checked by the call's reader (QuenloCall.h) before any
// work is done; inputs 4 to 9 take
// their default when absent or empty, so [] holds the place of a default.
#include <cstddef>
#include <vector>

#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "QuenloArguments.h"
#include "MatrixOperations.h"
#include "Core/OneBased.h"
#include "QuenloCall.h"
#include "QuenloPursuit.h"
#include "mex.h"
#include "my_types.h"

namespace {

constexpr const char* kPlugIn = "Quenlo_Mex";
constexpr Wording kQuenloNargout{kReasonNargout, "Wrong number of output arguments"};
// The approximation, the atoms and their coefficients, and the projection steps.
constexpr int kFewestOutputs = 4, kMostOutputs = 5;
// The step limit or the selection floor ended the run with the residual norm
// still at or above the tolerance: a result the caller may not want, so it is
// said.
void WarnAboveTolerance(const QuenloArguments& a, const QuenloResult& result) {
  if (result.stop == Stop::kStepLimit)
    mexWarnMsgIdAndTxt("Quenlo_Mex:stepLimit", "%s",
                       QuenloStepLimitMessage(a, result.normResidule).c_str());
  else
    mexWarnMsgIdAndTxt("Quenlo_Mex:toleranceNotReached", "%s",
                       QuenloStoppedShortMessage(result.normResidule, a.tolerance).c_str());
}

void RunQuenloMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const QuenloCall call =
      ReadQuenloCall(inputs, {nlhs, kFewestOutputs, kMostOutputs, kQuenloNargout});
  const QuenloArguments& a = call.arguments;

  double* mApproxImage = SetVar(plhs[0], a.nRows, a.nColumns);
  QuenloWorkspace workspace;
  StopSource interrupt = HostStopSource();
  const QuenloResult result = SolveQuenlo(call.problem, {mApproxImage, a.nRows, a.nColumns}, workspace,
                                          StopPoll{&interrupt, true});
  if (result.stop == Stop::kStepLimit || result.stop == Stop::kSelectionFloor)
    WarnAboveTolerance(a, result);

  const AtomsView& atoms = result.atoms;
  const ulng nChosen = static_cast<ulng>(atoms.Size());
  WriteOneBased(atoms.vIFirst, SetVar(plhs[1], 1, nChosen));
  WriteOneBased(atoms.vISecond, SetVar(plhs[2], 1, nChosen));
  SetVarFrom(plhs[3], atoms.vCoefficients.data(), 1, nChosen);
  if (nlhs == 5) SetVar(plhs[4], 1, 1)[0] = static_cast<double>(result.nProjSteps);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(
      kPlugIn, [&] { RunQuenloMex(nlhs, plhs, nrhs, prhs); }, DetailLine::kPrinted);
}
