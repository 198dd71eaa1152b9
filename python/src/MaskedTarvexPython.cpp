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
#include "Gateway/MaskReaders.h"
#include "MaskedTarvex.h"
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

// An image has one mask, of its own shape (the batch reader's words speak of
// blocks).
constexpr Wording kImageMaskSize{kReasonMaskSize, "The mask must have the size of the image",
                                 "The mask has %i rows and %i columns\n",
                                 "must have the shape of the image"};

// Tarvex_Mex's first five inputs, then the mask in place of the initial atoms
// (optional as the inputs before it are; none is refused as a mask of the
// wrong size).
constexpr ArgumentRow kMaskedTarvexMask{.position = 6,
                                         .name = "mask",
                                         .keyword = "mask",
                                         .fallback = Fallback::kNone,
                                         .shape = Shape::kOwnReader};
constexpr ArgumentRow kMaskedTarvexArguments[] = {
    kTarvexImage, kTarvexY, kTarvexX, kTarvexTolerance, kTarvexBudget, kMaskedTarvexMask};
constexpr ArgumentTable kMaskedTarvexTable{"Tarvex_Mex", "tarvex_masked", kMaskedTarvexArguments,
                                            &kTarvexNargin, kTarvexTypeMessage};

py::tuple RunMaskedTarvex(const ArrayArguments& arguments) {
  const std::vector<Argument>& inputs = arguments.Inputs();
  CheckInputs(inputs, kMaskedTarvexTable);
  const TarvexSizes sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  // Judged as given, then truncated: a budget of -1 or 2^32 + 3 is refused,
  // never wrapped to another count.
  const ulng No = CheckTarvexPursuitArguments(sizes, tolerance1, ReadTarvexBudget(inputs),
                                              TarvexInitialSubspace{});
  const Argument& maskInput = InputOf(inputs, kMaskedTarvexMask);
  const bool readable = maskInput.realFullDouble || maskInput.logicals != nullptr;
  const bool ofTheImage = maskInput.nDims == 2 && maskInput.rows == sizes.szSpaceY &&
                          maskInput.columns == sizes.szSpaceX;
  if (readable && !ofTheImage)
    Refuse(kImageMaskSize, maskInput.position, maskInput.rows, maskInput.columns);
  const BlockMasks mask = ReadBlockMasks(GivenInput(inputs, kMaskedTarvexMask),
                                         BlockShape{sizes.szSpaceY, sizes.szSpaceX, 1});
  if (!mask.Given()) Refuse(kImageMaskSize, maskInput.position, maskInput.rows, maskInput.columns);

  py::array_t<double, py::array::f_style> approx = ZeroArray({sizes.szSpaceY, sizes.szSpaceX});
  const MatrixView mApproxImage(approx.mutable_data(), sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace;
  MaskedTarvexWorkspace masked;
  double* mMask = masked.Prepare(sizes.szSpaceY, sizes.szSpaceX, sizes.nAtomsY, sizes.nAtomsX);
  mask.CopyBlock(0, sizes.szSpaceYX, mMask);
  const MaskedOmpProblem problem{
      OmpProblemOf(InputOf(inputs, kTarvexImage).Data(), InputOf(inputs, kTarvexY).Data(),
                   InputOf(inputs, kTarvexX).Data(), sizes.szSpaceY, sizes.szSpaceX,
                   sizes.nAtomsY, sizes.nAtomsX, tolerance1, No),
      {mMask, sizes.szSpaceY, sizes.szSpaceX}};
  StopSource interrupt = PythonStopSource();
  MaskedOmpResult result;
  {
    const py::gil_scoped_release released;
    result = SolveMaskedOmp(problem, mApproxImage, workspace, masked, StopPoll{&interrupt, true});
  }
  if (result.omp.stop == Stop::kOverflow) RefuseTarvexOverflow();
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
