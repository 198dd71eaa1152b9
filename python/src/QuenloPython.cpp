// The projected pursuit for Python:
//   quenlo(image, Cd, Rd, tol, max_atoms, proj_tol, mode, steps, proj_steps, ic, ir)
//     -> (approx, ic, ir, coef, nProjSteps, stop, warning)
// The arguments are those of Quenlo_Mex, in its positions or by the keywords
// of its spec (None for []),
// with 1-based initial indices; they are checked by Quenlo_Mex's checks, in
// its order. The pursuit runs without the GIL; ic and ir come back 0-based,
// stop says why the run ended, and warning is Quenlo_Mex's step-limit
// warning (empty when there is none), for the Python layer to give. A run
// that ended on the selection floor above its tolerance warns here, as
// Quenlo_Mex:toleranceNotReached.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

#include "ArrayArguments.h"
#include "ArrayOutputs.h"
#include "Bindings.h"
#include "PythonGuard.h"
#include "PythonStop.h"
#include "PythonWarning.h"
#include "QuenloPursuit.h"
#include "QuenloArguments.h"
#include "QuenloWorkspace.h"
#include "SpecKeywords.h"

namespace {

constexpr const char* kPlugIn = "Quenlo_Mex";

const char* StopName(QuenloStop stop) {
  switch (stop) {
    case QuenloStop::kTolerance: return "tolerance";
    case QuenloStop::kAtomBudget: return "atomBudget";
    case QuenloStop::kSelectionFloor: return "selectionFloor";
    case QuenloStop::kStepLimit: return "stepLimit";
    case QuenloStop::kNoCycle: return "noCycle";
  }
  return "unknown";
}

py::tuple RunQuenlo(const ArrayArguments& arguments) {
  const std::vector<Argument>& inputs = arguments.Inputs();
  CheckInputs(inputs, kQuenloSpec);
  QuenloArguments a = ReadQuenloArguments(inputs);
  CheckQuenloPursuitArguments(a);

  py::array_t<double, py::array::f_style> approx = ZeroArray({a.nRows, a.nColumns});
  double* mApproxImage = approx.mutable_data();
  // Room for the budget, which never exceeds the image size.
  Scratch<double> vIAtomColumn = NewScratch(a.nMaxAtoms);
  Scratch<double> vIAtomRow = NewScratch(a.nMaxAtoms);
  Scratch<double> vCoefficients = NewScratch(a.nMaxAtoms);
  ulng nChosen = 0, nProjSteps = 0;
  QuenloWorkspace workspace;
  StopSource interrupt = PythonStopSource();
  QuenloStop stop;
  std::string warning, stoppedShort;
  {
    const py::gil_scoped_release released;
    stop = Quenlo(a.mImage, a.mDictColumns, a.mDictRows, a.tolerance, a.nMaxAtoms,
                  a.toleranceProj, a.projPeriod, a.nIterations, a.nIterationsProj,
                  a.vIndDictColumn, a.vIndDictRow, mApproxImage, vIAtomColumn.get(),
                  vIAtomRow.get(), vCoefficients.get(), nChosen, a.numInd, a.nRows, a.nColumns,
                  a.nAtomsColumn, a.nAtomsRow, nProjSteps, workspace, StopPoll{&interrupt, true});
    // Only a run that had a cycle leaves a residual.
    const auto normResidule = [&] {
      return Norm(workspace.mResidule.Data(), static_cast<ulng>(Elements(a.nRows, a.nColumns)), 1);
    };
    if (stop == QuenloStop::kStepLimit) warning = QuenloStepLimitMessage(a, normResidule());
    if (stop == QuenloStop::kSelectionFloor)
      stoppedShort = QuenloStoppedShortMessage(normResidule(), a.tolerance);
  }
  if (!stoppedShort.empty()) WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached", stoppedShort);
  return py::make_tuple(approx, ZeroBasedIndices(vIAtomColumn.get(), nChosen),
                        ZeroBasedIndices(vIAtomRow.get(), nChosen),
                        VectorOf(vCoefficients.get(), nChosen), nProjSteps, StopName(stop),
                        warning);
}

}  // namespace

void BindQuenlo(py::module_& module) {
  DefineFromSpec<kQuenloSpec, kQuenloSpec.MaxInputs()>(
      module,
      [](py::handle image, py::handle dictColumns, py::handle dictRows, py::handle tolerance,
         py::handle budget, py::handle toleranceProj, py::handle projPeriod,
         py::handle nIterations, py::handle nIterationsProj, py::handle indColumn,
         py::handle indRow) {
        return RunGuarded(kPlugIn, [&] {
          const ArrayArguments arguments{image,       dictColumns,     dictRows,  tolerance,
                                         budget,      toleranceProj,   projPeriod, nIterations,
                                         nIterationsProj, indColumn, indRow};
          return RunQuenlo(arguments);
        });
      },
      "Quenlo_Mex(image, Cd, Rd, tol, No, projTol, mode, steps, projSteps, indC, indR) with "
      "1-based initial indices; returns (approx, ic, ir, coef, nProjSteps, stop, warning), "
      "ic and ir 0-based");
}
