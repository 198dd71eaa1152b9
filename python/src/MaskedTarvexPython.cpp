// The masked orthogonal pursuit of one image for Python:
//   tarvex_masked(image, Y, X, tol, max_atoms, mask)
//     -> (approx, iy, ix, B, coef, Q, anyObserved)   (Tarvex_Mex's output order)
// The first five arguments are Tarvex_Mex's, in its positions or by their
// keywords, checked by its checks (no initial atoms); the mask, of the
// image's size, by the batch plug-in's mask reader. The pursuit
// (SolveMaskedOmp, MaskedTarvex.h) runs without the GIL; approx is on every
// pixel, Q and B are the bases in the inner product of the known pixels
// (zero on the missing ones), handed to numpy without a copy. A pursuit that
// stopped short of its tolerance warns as the unmasked one does.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "Bindings.h"
#include "MaskedTarvex.h"
#include "MaskedTarvexArguments.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "TableKeywords.h"
#include "TarvexArguments.h"
#include "TarvexHostForms.h"
#include "TarvexOutputs.h"
#include "TarvexWorkspace.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";

py::tuple RunMaskedTarvex(const ArrayArguments& arguments) {
  const MaskedTarvexCall call = ReadMaskedTarvexCall(arguments.Inputs());
  const TarvexSizes& sizes = call.sizes;

  py::array_t<double, py::array::f_style> approx = ZeroArray({sizes.szSpaceY, sizes.szSpaceX});
  const MatrixView mApproxImage(approx.mutable_data(), sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace;
  MaskedTarvexWorkspace masked;
  double* mMask = masked.Prepare(sizes.szSpaceY, sizes.szSpaceX, sizes.nAtomsY, sizes.nAtomsX);
  call.mask.CopyBlock(0, sizes.szSpaceYX, mMask);
  const MaskedOmpProblem problem{call.problem, {mMask, sizes.szSpaceY, sizes.szSpaceX}};
  StopSource interrupt = PythonStopSource();
  MaskedOmpResult result;
  {
    const py::gil_scoped_release released;
    result = SolveMaskedOmp(problem, mApproxImage, workspace, masked, StopPoll{&interrupt, true});
  }
  if (result.omp.stop == Stop::kOverflow) RefuseTarvexOverflow();
  const double tolerance1 = call.problem.tolerance;
  const bool anyObserved = result.coverage != MaskCoverage::kNone;
  if (anyObserved && StoppedShort(result.omp.stop, result.omp.ssResidule, tolerance1))
    WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached",
                StoppedShortMessage(result.omp.stop, result.omp.ssResidule, tolerance1));
  const TarvexArrays arrays = TarvexArraysOf(result.omp, workspace);
  return py::make_tuple(approx, arrays.iy, arrays.ix, arrays.beta, arrays.coef, arrays.orthogonal,
                        anyObserved);
}

}  // namespace

void BindMaskedTarvex(py::module_& module) {
  DefineFromTable<kMaskedTarvexTable, kMaskedTarvexTable.MaxInputs()>(module, &RunMaskedTarvex,
      "Tarvex_Mex(image, Y, X, tol, No) on the pixels where mask is 1; returns (approx, iy, ix, "
      "B, coef, Q, anyObserved), iy and ix 0-based");
}
