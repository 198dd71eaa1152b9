// The host entry point of the orthogonal pursuit plug-in:
//   [mApproxImage, vIYBig, vIXBig, mBetaBig, vCoefficientsBig, mOrthogonalBig, vIXYBig] =
//       Tarvex_Mex(mImage, mDictionaryY, mDictionaryX, tolerance1, No, indX, indY)
// Every argument is checked here, in a fixed order, so that a misuse is always
// reported by the same message; the pursuit itself runs in SolveOmp
// (TarvexPursuit.h), and its bases become the outputs without a copy.
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "Tarvex.h"
#include "TarvexArguments.h"
#include "TarvexHostForms.h"
#include "TarvexPursuit.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";
constexpr Wording kTarvexNargout{kReasonNargout, "Wrong number of output arguments!"};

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
  CheckInputs(inputs, kTarvexTable);
  const TarvexSizes sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  const double budget = ReadTarvexBudget(inputs);
  const TarvexInitialSubspace given = ReadTarvexInitialSubspace(inputs, sizes.szSpaceYX);
  if (nlhs <= 5 || nlhs > 7) Refuse(kTarvexNargout, 0);
  const ulng No = CheckTarvexPursuitArguments(sizes, tolerance1, budget, given);
  const InitialAtoms initial = ZeroBasedInitialAtoms(given.indY, given.indX, given.numInd);

  double* mApproxImage = SetVar(plhs[0], sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace(HostAllocator());
  StopSource interrupt = HostStopSource();
  const OmpResult result =
      SolveOmp(OmpProblemOf(InputOf(inputs, kTarvexImage).Data(), InputOf(inputs, kTarvexY).Data(),
                            InputOf(inputs, kTarvexX).Data(), sizes.szSpaceY, sizes.szSpaceX,
                            sizes.nAtomsY, sizes.nAtomsX, tolerance1, No, &initial),
               MatrixView(mApproxImage, sizes.szSpaceY, sizes.szSpaceX), workspace,
               StopPoll{&interrupt, true});
  if (result.stop == Stop::kDuplicate) RefuseTarvexDuplicate();
  if (result.stop == Stop::kOverflow) RefuseTarvexOverflow();
  StoreOutputs(nlhs, plhs, result, workspace, sizes);
  if (StoppedShort(result.stop, result.ssResidule, tolerance1)) WarnStoppedShort(result, tolerance1);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(
      kPlugIn, [&] { RunTarvexMex(nlhs, plhs, nrhs, prhs); }, DetailLine::kPrinted);
}
