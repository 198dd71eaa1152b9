// The masked orthogonal pursuit of one image for Python:
//   tarvex_masked(image, Y, X, tol, max_atoms, mask)
//     -> (approx, iy, ix, B, coef, Q, anyObserved)   (Tarvex_Mex's output order)
// The first five arguments are Tarvex_Mex's, in its positions or by their
// keywords, checked by its checks (no initial atoms); the mask, of the image's size, by the batch plug-in's mask
// reader. The pursuit (MaskedTarvex.h) runs without the GIL; approx is on
// every pixel, Q and B are the bases in the inner product of the known
// pixels (zero on the missing ones), handed to numpy without a copy. A
// pursuit that stopped short of its tolerance warns as the unmasked one does.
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
#include "SpecKeywords.h"
#include "TarvexArguments.h"
#include "TarvexWorkspace.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";

// An image has one mask, of its own shape (the batch reader's words speak of
// blocks).
constexpr Wording kImageMaskSize{kReasonMaskSize, "The mask must have the size of the image",
                                 "The mask has %i rows and %i columns\n",
                                 "must have the shape of the image"};

// Tarvex_Mex's first five inputs, then the mask in place of the initial atoms.
constexpr ArgumentSpec kMaskedTarvexMask{
    .position = 6, .name = "mask", .keyword = "mask", .shape = Shape::kOwnReader};
constexpr ArgumentSpec kMaskedTarvexArguments[] = {kTarvexImage,     kTarvexY,      kTarvexX,
                                                   kTarvexTolerance, kTarvexBudget, kMaskedTarvexMask};
constexpr CapabilitySpec kMaskedTarvexSpec{"Tarvex_Mex", "tarvex_masked", kMaskedTarvexArguments,
                                            &kTarvexNargin, kTarvexTypeMessage};

py::tuple RunMaskedTarvex(const ArrayArguments& arguments) {
  const std::vector<Argument>& inputs = arguments.Inputs();
  CheckInputs(inputs, kMaskedTarvexSpec);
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
  double* mApproxImage = approx.mutable_data();
  TarvexWorkspace workspace;
  MaskedTarvexWorkspace masked;
  mask.CopyBlock(0, sizes.szSpaceYX,
                 masked.Prepare(sizes.szSpaceY, sizes.szSpaceX, sizes.nAtomsY, sizes.nAtomsX));
  StopSource interrupt = PythonStopSource();
  MaskCoverage coverage;
  {
    const py::gil_scoped_release released;
    coverage = MaskedTarvexPursuit(mApproxImage, InputOf(inputs, kTarvexImage).Data(),
                                   InputOf(inputs, kTarvexY).Data(),
                                   InputOf(inputs, kTarvexX).Data(), tolerance1, sizes.szSpaceX, sizes.szSpaceY,
                                   sizes.nAtomsX, sizes.nAtomsY, No, workspace, masked,
                                   StopPoll{&interrupt, true});
  }
  if (coverage != MaskCoverage::kNone &&
      StoppedShort(workspace.stop, workspace.ssResidule, tolerance1))
    WarnPursuit(std::string(kPlugIn) + ":toleranceNotReached",
                StoppedShortMessage(workspace.stop, workspace.ssResidule, tolerance1));
  const ulng nChosen = workspace.nChosen;
  py::array iy = ZeroBasedIndices(workspace.vIY.Data(), nChosen);
  py::array ix = ZeroBasedIndices(workspace.vIX.Data(), nChosen);
  py::array coef = TakeColumns(workspace.vCn, nChosen, true);
  py::array orthogonal = TakeColumns(workspace.mOrthogonal, nChosen);
  py::array beta = TakeColumns(workspace.mBeta, nChosen);
  return py::make_tuple(approx, iy, ix, beta, coef, orthogonal, coverage != MaskCoverage::kNone);
}

}  // namespace

void BindMaskedTarvex(py::module_& module) {
  DefineFromSpec<kMaskedTarvexSpec, kMaskedTarvexSpec.MaxInputs()>(
      module,
      [](py::handle image, py::handle dictionaryY, py::handle dictionaryX, py::handle tolerance,
         py::handle budget, py::handle mask) {
        return RunGuarded(kPlugIn, [&] {
          const ArrayArguments arguments{image, dictionaryY, dictionaryX, tolerance, budget, mask};
          return RunMaskedTarvex(arguments);
        });
      },
      "Tarvex_Mex(image, Y, X, tol, No) on the pixels where mask is 1; returns (approx, iy, ix, "
      "B, coef, Q, anyObserved), iy and ix 0-based");
}
