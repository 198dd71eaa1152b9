// The host entry point of the orthogonal pursuit plug-in:
//   [mApproxImage, vIYBig, vIXBig, mBetaBig, vCoefficientsBig, mOrthogonalBig, vIXYBig] =
//       Tarvex_Mex(mImage, mDictionaryY, mDictionaryX, tolerance1, No, indX, indY)
// Every argument is checked by the call's reader (TarvexArguments.h), in a
// fixed order, so that a misuse is always reported by the same message; the
// pursuit itself runs in SolveOmp (TarvexPursuit.h), and its bases become the
// outputs without a copy.
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/Host/GatewayGuard.h"
#include "Gateway/Host/GatewaySupport.h"
#include "TarvexArguments.h"
#include "TarvexHostForms.h"
#include "TarvexPursuit.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";
// Outputs 1 to 6, or 7 with the atoms' indices into the Kronecker dictionary.
constexpr Wording kTarvexNargout{kReasonNargout, "Wrong number of output arguments!"};
constexpr int kFewestOutputs = 6, kMostOutputs = 7;

// Outputs 2 to 7 from the result; the bases are handed over, not copied (the
// result's views of them end there).
void StoreOutputs(int nlhs, mxArray* plhs[], const OmpResult& result, TarvexWorkspace& w,
                  const TarvexSizes& sizes) {
  const ulng nChosen = static_cast<ulng>(result.atoms.Size());
  double* vIYBig = SetVar(plhs[1], 1, nChosen);
  double* vIXBig = SetVar(plhs[2], 1, nChosen);
  double* vIXYBig = nlhs == 7 ? SetVar(plhs[6], 1, nChosen) : nullptr;
  WriteOneBasedAtoms(result.atoms, sizes.nAtomsY, vIYBig, vIXBig, vIXYBig);
  SetVarFrom(plhs[4], result.atoms.vCoefficients.data(), 1, nChosen);
  HandOver(plhs[3], w.mBeta.Release(nChosen), sizes.szSpaceYX, nChosen);
  HandOver(plhs[5], w.mOrthogonal.Release(nChosen), sizes.szSpaceYX, nChosen);
}

// The pursuit ended above its tolerance for a reason other than its budget.
void WarnStoppedShort(const OmpResult& result, double tolerance1) {
  const std::string id = std::string(kPlugIn) + ":toleranceNotReached";
  mexWarnMsgIdAndTxt(id.c_str(), "%s",
                     StoppedShortMessage(result.stop, result.ssResidule, tolerance1).c_str());
}

void RunTarvexMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  const TarvexCall call =
      ReadTarvexCall(inputs, {nlhs, kFewestOutputs, kMostOutputs, kTarvexNargout});
  const TarvexSizes& sizes = call.sizes;

  double* mApproxImage = SetVar(plhs[0], sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace(HostAllocator());
  StopSource interrupt = HostStopSource();
  const OmpResult result =
      SolveOmp(call.problem, MatrixView(mApproxImage, sizes.szSpaceY, sizes.szSpaceX), workspace,
               StopPoll{&interrupt, true});
  RefuseTarvexResult(result.stop);
  StoreOutputs(nlhs, plhs, result, workspace, sizes);
  const double tolerance1 = call.problem.tolerance;
  if (StoppedShort(result.stop, result.ssResidule, tolerance1)) WarnStoppedShort(result, tolerance1);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(
      kPlugIn, [&] { RunTarvexMex(nlhs, plhs, nrhs, prhs); }, DetailLine::kPrinted);
}
