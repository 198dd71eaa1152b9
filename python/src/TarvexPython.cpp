// The orthogonal pursuit for Python:
//   tarvex(image, Y, X, tol, max_atoms, ix, iy, bases=True)
//     -> (approx, iy, ix, B, coef, Q)   (Tarvex_Mex's output order)
// The arguments are those of Tarvex_Mex, in its positions or by the keywords
// of its table (None for []), with 1-based initial indices; they are checked by Tarvex_Mex's checks, in
// its order. The pursuit runs without the GIL; iy and ix come back 0-based,
// Q and B are the workspace's bases, handed to numpy without a copy, or None
// with bases=False, which lets the pursuit leave them unformed. A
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
#include "TableKeywords.h"
#include "TarvexArguments.h"
#include "TarvexHostForms.h"
#include "TarvexOutputs.h"
#include "TarvexPursuit.h"
#include "TarvexWorkspace.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";

py::tuple RunTarvex(const ArrayArguments& arguments, bool bases) {
  TarvexCall call = ReadTarvexCall(arguments.Inputs());
  const TarvexSizes& sizes = call.sizes;
  call.problem.formBases = bases;

  py::array_t<double, py::array::f_style> approx = ZeroArray({sizes.szSpaceY, sizes.szSpaceX});
  const MatrixView mApproxImage(approx.mutable_data(), sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace;
  StopSource interrupt = PythonStopSource();
  OmpResult result;
  {
    const py::gil_scoped_release released;
    result = SolveOmp(call.problem, mApproxImage, workspace, StopPoll{&interrupt, true});
  }
  RefuseTarvexResult(result.stop);
  const double tolerance1 = call.problem.tolerance;
  if (StoppedShort(result.stop, result.ssResidule, tolerance1))
    WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached",
                StoppedShortMessage(result.stop, result.ssResidule, tolerance1));
  const TarvexArrays arrays = TarvexArraysOf(result, workspace, bases);
  return py::make_tuple(approx, arrays.iy, arrays.ix, arrays.beta, arrays.coef, arrays.orthogonal);
}

}  // namespace

void BindTarvex(py::module_& module) {
  // Every input but the eighth, which Tarvex_Mex accepts and ignores.
  DefineFromTable<kTarvexTable, kTarvexExtra.position - 1, bool>(
      module, &RunTarvex,
      "Tarvex_Mex(image, Y, X, tol, No, indX, indY) with 1-based initial indices; "
      "returns (approx, iy, ix, B, coef, Q), iy and ix 0-based, B and Q None with bases=False",
      py::arg("bases") = true);
}
