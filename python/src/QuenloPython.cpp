// The projected pursuit for Python:
//   quenlo(image, Cd, Rd, tol, max_atoms, proj_tol, mode, steps, proj_steps, ic, ir)
//     -> (approx, ic, ir, coef, nProjSteps, stop, warning)
// The arguments are those of Quenlo_Mex, in its positions or by the keywords
// of its table (None for []),
// with 1-based initial indices; they are checked by Quenlo_Mex's checks, in
// its order. The pursuit runs without the GIL; ic and ir come back 0-based,
// stop says why the run ended, and warning is Quenlo_Mex's step-limit
// warning (empty when there is none), for the Python layer to give. A run
// that ended on the selection floor above its tolerance warns here, as
// Quenlo_Mex:toleranceNotReached.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "Bindings.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "QuenloArguments.h"
#include "QuenloCall.h"
#include "QuenloPursuit.h"
#include "TableKeywords.h"

namespace {

constexpr const char* kPlugIn = "Quenlo_Mex";

// The names the Python layer has always been given.
const char* StopName(Stop stop) {
  switch (stop) {
    case Stop::kTolerance: return "tolerance";
    case Stop::kBudget: return "atomBudget";
    case Stop::kSelectionFloor: return "selectionFloor";
    case Stop::kStepLimit: return "stepLimit";
    case Stop::kNoCycle: return "noCycle";
    default: return "unknown";
  }
}

py::tuple RunQuenlo(const ArrayArguments& arguments) {
  const QuenloCall call = ReadQuenloCall(arguments.Inputs());
  const QuenloArguments& a = call.arguments;
  py::array_t<double, py::array::f_style> approx = ZeroArray({a.nRows, a.nColumns});
  const MatrixView mApproxImage(approx.mutable_data(), a.nRows, a.nColumns);
  QuenloWorkspace workspace;
  StopSource interrupt = PythonStopSource();
  QuenloResult result;
  std::string warning, stoppedShort;
  {
    const py::gil_scoped_release released;
    result = SolveQuenlo(call.problem, mApproxImage, workspace, StopPoll{&interrupt, true});
    if (result.stop == Stop::kStepLimit) warning = QuenloStepLimitMessage(a, result.normResidule);
    if (result.stop == Stop::kSelectionFloor)
      stoppedShort = QuenloStoppedShortMessage(result.normResidule, a.tolerance);
  }
  if (!stoppedShort.empty()) WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached", stoppedShort);
  const AtomsView& atoms = result.atoms;
  return py::make_tuple(approx, IndexArray(atoms.vIFirst), IndexArray(atoms.vISecond),
                        VectorOf(atoms.vCoefficients.data(), atoms.Size()), result.nProjSteps,
                        StopName(result.stop), warning);
}

}  // namespace

void BindQuenlo(py::module_& module) {
  DefineFromTable<kQuenloTable, kQuenloTable.MaxInputs()>(
      module, &RunQuenlo,
      "Quenlo_Mex(image, Cd, Rd, tol, No, projTol, mode, steps, projSteps, indC, indR) with "
      "1-based initial indices; returns (approx, ic, ir, coef, nProjSteps, stop, warning), "
      "ic and ir 0-based");
}
