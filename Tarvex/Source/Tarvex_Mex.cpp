// The host entry point of the orthogonal pursuit plug-in:
//   [mApproxImage, vIYBig, vIXBig, mBetaBig, vCoefficientsBig, mOrthogonalBig, vIXYBig] =
//       Tarvex_Mex(mImage, mDictionaryY, mDictionaryX, tolerance1, No, indX, indY)
// Every argument is checked here, in a fixed order, so that a misuse is always
// reported by the same message; the pursuit itself runs in TarvexPursuit, and
// its bases become the outputs without a copy.
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "Tarvex.h"
#include "TarvexArguments.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";
constexpr Wording kTarvexNargout{kReasonNargout, "Wrong number of output arguments!"};

// Outputs 2 to 7 from the workspace; the bases are handed over, not copied.
void StoreOutputs(int nlhs, mxArray* plhs[], TarvexWorkspace& w, const TarvexSizes& sizes) {
  const ulng nChosen = w.nChosen;
  SetVarFrom(plhs[1], w.vIY.Data(), 1, nChosen);
  SetVarFrom(plhs[2], w.vIX.Data(), 1, nChosen);
  HandOver(plhs[3], w.mBeta.Release(nChosen), sizes.szSpaceYX, nChosen);
  SetVarFrom(plhs[4], w.vCn.Data(), 1, nChosen);
  HandOver(plhs[5], w.mOrthogonal.Release(nChosen), sizes.szSpaceYX, nChosen);
  if (nlhs == 7) {
    // In double: the linear index of a large grid does not fit 32 bits.
    double* vIXYBig = SetVar(plhs[6], 1, nChosen);
    for (ulng k = 0; k < nChosen; ++k)
      vIXYBig[k] = (w.vIX.Data()[k] - 1) * static_cast<double>(sizes.nAtomsY) + w.vIY.Data()[k];
  }
}

// The pursuit ended above its tolerance for a reason other than its budget.
void WarnStoppedShort(const TarvexWorkspace& w, double tolerance1) {
  const std::string id = std::string(kPlugIn) + ":toleranceNotReached";
  mexWarnMsgIdAndTxt(id.c_str(), "%s", StoppedShortMessage(w.stop, w.ssResidule, tolerance1).c_str());
}

void RunTarvexMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  CheckInputs(inputs, kTarvexSpec);
  const TarvexSizes sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  const double budget = ReadTarvexBudget(inputs);
  const TarvexInitialSubspace initial = ReadTarvexInitialSubspace(inputs, sizes.szSpaceYX);
  if (nlhs <= 5 || nlhs > 7) Refuse(kTarvexNargout, 0);
  const ulng No = CheckTarvexPursuitArguments(sizes, tolerance1, budget, initial);

  double* mApproxImage = SetVar(plhs[0], sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace(HostAllocator());
  StopSource interrupt = HostStopSource();
  const OmpStop status = TarvexPursuit(
      mApproxImage, InputOf(inputs, kTarvexImage).Data(), InputOf(inputs, kTarvexY).Data(),
      InputOf(inputs, kTarvexX).Data(), tolerance1, sizes.szSpaceX, sizes.szSpaceY, sizes.nAtomsX,
      sizes.nAtomsY, No, initial.indY, initial.indX, initial.numInd, workspace,
      StopPoll{&interrupt, true});
  if (status == OmpStop::kDuplicate) RefuseTarvexDuplicate();
  StoreOutputs(nlhs, plhs, workspace, sizes);
  if (StoppedShort(status, workspace.ssResidule, tolerance1)) WarnStoppedShort(workspace, tolerance1);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexMex(nlhs, plhs, nrhs, prhs); });
}
