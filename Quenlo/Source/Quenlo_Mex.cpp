// The host's entry to the projected pursuit:
//   [approx, iColumn, iRow, coefficients(, nProjSteps)] = Quenlo_Mex(image,
//     dictColumns, dictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
//     nIterations, nIterationsProj, indDictColumn, indDictRow)
// Every argument is checked before any work is done; inputs 4 to 9 take
// their default when absent or empty, so [] holds the place of a default.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "QuenloArguments.h"
#include "MatrixOperations.h"
#include "Quenlo.h"
#include "mex.h"
#include "my_types.h"

namespace {

constexpr const char* kPlugIn = "Quenlo_Mex";
constexpr Wording kQuenloNargout{kReasonNargout, "Wrong number of output arguments"};
// The step limit or the selection floor ended the run with the residual norm
// still at or above the tolerance: a result the caller may not want, so it is
// said.
void WarnAboveTolerance(const QuenloArguments& a, QuenloStop stop, double normResidule) {
  if (stop == QuenloStop::kStepLimit)
    mexWarnMsgIdAndTxt("Quenlo_Mex:stepLimit", "%s", QuenloStepLimitMessage(a, normResidule).c_str());
  else
    mexWarnMsgIdAndTxt("Quenlo_Mex:toleranceNotReached", "%s",
                       QuenloStoppedShortMessage(normResidule, a.tolerance).c_str());
}

void RunQuenloMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  CheckInputs(inputs, kQuenloSpec);
  QuenloArguments a = ReadQuenloArguments(inputs);
  if (static_cast<unsigned>(nlhs) - 4u > 1u) Refuse(kQuenloNargout, 0);
  CheckQuenloPursuitArguments(a);

  double* mApproxImage = SetVar(plhs[0], a.nRows, a.nColumns);
  // Room for the atoms the run can take: no more than the budget, and no
  // more than its matching-pursuit steps, each of which adds one at most.
  const ulng room = std::min(a.nMaxAtoms, a.nIterations);
  Scratch<double> vIAtomColumn = NewScratch(room);
  Scratch<double> vIAtomRow = NewScratch(room);
  Scratch<double> vCoefficients = NewScratch(room);
  ulng nChosen = 0, nProjSteps = 0;
  QuenloWorkspace workspace;
  StopSource interrupt = HostStopSource();
  const QuenloStop stop = Quenlo(
      a.mImage, a.mDictColumns, a.mDictRows, a.tolerance, a.nMaxAtoms, a.toleranceProj,
      a.projPeriod, a.nIterations, a.nIterationsProj, a.vIndDictColumn, a.vIndDictRow,
      mApproxImage, vIAtomColumn.get(), vIAtomRow.get(), vCoefficients.get(), nChosen, a.numInd,
      a.nRows, a.nColumns, a.nAtomsColumn, a.nAtomsRow, nProjSteps, workspace,
      StopPoll{&interrupt, true});
  // Only a run that had a cycle leaves a residual.
  if (stop == QuenloStop::kStepLimit || stop == QuenloStop::kSelectionFloor)
    WarnAboveTolerance(a, stop, Norm(workspace.mResidule.Data(), static_cast<ulng>(Elements(a.nRows, a.nColumns)), 1));

  SetVarFrom(plhs[1], vIAtomColumn.get(), 1, nChosen);
  SetVarFrom(plhs[2], vIAtomRow.get(), 1, nChosen);
  SetVarFrom(plhs[3], vCoefficients.get(), 1, nChosen);
  if (nlhs == 5) SetVar(plhs[4], 1, 1)[0] = static_cast<double>(nProjSteps);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunQuenloMex(nlhs, plhs, nrhs, prhs); });
}
