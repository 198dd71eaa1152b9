// The orthogonal pursuit for Python:
//   tarvex(image, Y, X, tol, max_atoms, ix, iy)
//     -> (approx, iy, ix, B, coef, Q)   (Tarvex_Mex's output order)
// The arguments are those of Tarvex_Mex, in its positions or by the keywords
// of its spec (None for []), with 1-based initial indices; they are checked by Tarvex_Mex's checks, in
// its order. The pursuit runs without the GIL; iy and ix come back 0-based,
// Q and B are the workspace's bases, handed to numpy without a copy. A
// pursuit that stopped short of its tolerance warns as Tarvex_Mex does
// (pursuit2d.PursuitWarning).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "Bindings.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "SpecKeywords.h"
#include "TarvexPursuit.h"
#include "TarvexArguments.h"
#include "TarvexWorkspace.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";

py::tuple RunTarvex(py::handle image, py::handle dictionaryY, py::handle dictionaryX,
                    py::handle tolerance, py::handle budget, py::handle indX, py::handle indY) {
  const ArrayArguments arguments{image, dictionaryY, dictionaryX, tolerance, budget, indX, indY};
  const std::vector<Argument>& inputs = arguments.Inputs();
  CheckInputs(inputs, kTarvexSpec);
  const TarvexSizes sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  const double budgetGiven = ReadTarvexBudget(inputs);
  const TarvexInitialSubspace initial = ReadTarvexInitialSubspace(inputs, sizes.szSpaceYX);
  const ulng No = CheckTarvexPursuitArguments(sizes, tolerance1, budgetGiven, initial);

  py::array_t<double, py::array::f_style> approx = ZeroArray({sizes.szSpaceY, sizes.szSpaceX});
  double* mApproxImage = approx.mutable_data();
  TarvexWorkspace workspace;
  StopSource interrupt = PythonStopSource();
  OmpStop status;
  {
    const py::gil_scoped_release released;
    status = TarvexPursuit(mApproxImage, InputOf(inputs, kTarvexImage).Data(),
                           InputOf(inputs, kTarvexY).Data(), InputOf(inputs, kTarvexX).Data(),
                           tolerance1, sizes.szSpaceX, sizes.szSpaceY, sizes.nAtomsX,
                           sizes.nAtomsY, No, initial.indY, initial.indX, initial.numInd,
                           workspace, StopPoll{&interrupt, true});
  }
  if (status == OmpStop::kDuplicate) RefuseTarvexDuplicate();
  if (StoppedShort(status, workspace.ssResidule, tolerance1))
    WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached",
                StoppedShortMessage(status, workspace.ssResidule, tolerance1));
  const ulng nChosen = workspace.nChosen;
  py::array iy = ZeroBasedIndices(workspace.vIY.Data(), nChosen);
  py::array ix = ZeroBasedIndices(workspace.vIX.Data(), nChosen);
  py::array coef = TakeColumns(workspace.vCn, nChosen, true);
  py::array orthogonal = TakeColumns(workspace.mOrthogonal, nChosen);
  py::array beta = TakeColumns(workspace.mBeta, nChosen);
  return py::make_tuple(approx, iy, ix, beta, coef, orthogonal);
}

}  // namespace

void BindTarvex(py::module_& module) {
  // Every input but the eighth, which Tarvex_Mex accepts and ignores.
  DefineFromSpec<kTarvexSpec, kTarvexExtra.position - 1>(
      module,
      [](py::handle image, py::handle dictionaryY, py::handle dictionaryX, py::handle tolerance,
         py::handle budget, py::handle indX, py::handle indY) {
        return RunGuarded(kPlugIn, [&] {
          return RunTarvex(image, dictionaryY, dictionaryX, tolerance, budget, indX, indY);
        });
      },
      "Tarvex_Mex(image, Y, X, tol, No, indX, indY) with 1-based initial indices; "
      "returns (approx, iy, ix, B, coef, Q), iy and ix 0-based");
}
