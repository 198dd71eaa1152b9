// The arguments of the masked orthogonal pursuit of one image, which the
// Python module offers: Tarvex_Mex's first five inputs, read and checked by
// its checks in its words (no initial atoms), then the mask, of the image's
// size, by the batch plug-in's mask reader. Host-free.
#ifndef TARVEX_SOURCE_MASKED_TARVEX_ARGUMENTS_H
#define TARVEX_SOURCE_MASKED_TARVEX_ARGUMENTS_H

#include <vector>

#include "Batch/BlockMasks.h"
#include "Gateway/ArgumentTable.h"
#include "Gateway/MaskReaders.h"
#include "Gateway/OutputCheck.h"
#include "OmpProblem.h"
#include "TarvexArguments.h"

// An image has one mask, of its own shape (the batch reader's words speak of
// blocks).
inline constexpr Wording kImageMaskSize{kReasonMaskSize, "The mask must have the size of the image",
                                        "The mask has %i rows and %i columns\n",
                                        "must have the shape of the image"};

// Tarvex_Mex's first five inputs, then the mask in place of the initial atoms
// (optional as the inputs before it are; none is refused as a mask of the
// wrong size).
inline constexpr ArgumentRow kMaskedTarvexMask{.position = 6,
                                               .name = "mask",
                                               .keyword = "mask",
                                               .fallback = Fallback::kNone,
                                               .shape = Shape::kOwnReader};
inline constexpr ArgumentRow kMaskedTarvexArguments[] = {
    kTarvexImage, kTarvexY, kTarvexX, kTarvexTolerance, kTarvexBudget, kMaskedTarvexMask};
inline constexpr ArgumentTable kMaskedTarvexTable{"Tarvex_Mex", "tarvex_masked",
                                                  kMaskedTarvexArguments, &kTarvexNargin,
                                                  kTarvexTypeMessage};

// A read and checked call: the problem (no initial atoms) and the mask, a
// view of the caller's input.
struct MaskedTarvexCall {
  TarvexSizes sizes;
  BlockMasks mask;
  OmpProblem problem;
};

// The table's types and count, the sizes and values, the tolerance, the
// budget (judged as given, then truncated: a budget of -1 or 2^32 + 3 is
// refused, never wrapped to another count), the outputs, then the mask.
inline MaskedTarvexCall ReadMaskedTarvexCall(const std::vector<Argument>& inputs,
                                             const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kMaskedTarvexTable);
  MaskedTarvexCall call;
  const TarvexSizes& sizes = call.sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  const double budget = ReadTarvexBudget(inputs);
  outputs();
  const ulng No = CheckTarvexPursuitArguments(sizes, tolerance1, budget, TarvexInitialSubspace{});
  const Argument& maskInput = InputOf(inputs, kMaskedTarvexMask);
  const bool readable = maskInput.realFullDouble || maskInput.logicals != nullptr;
  const bool ofTheImage = maskInput.nDims == 2 && maskInput.rows == sizes.szSpaceY &&
                          maskInput.columns == sizes.szSpaceX;
  if (readable && !ofTheImage)
    Refuse(kImageMaskSize, maskInput.position, maskInput.rows, maskInput.columns);
  call.mask = ReadBlockMasks(GivenInput(inputs, kMaskedTarvexMask),
                             BlockShape{sizes.szSpaceY, sizes.szSpaceX, 1});
  if (!call.mask.Given())
    Refuse(kImageMaskSize, maskInput.position, maskInput.rows, maskInput.columns);
  call.problem = OmpProblemOf(InputOf(inputs, kTarvexImage).Data(), InputOf(inputs, kTarvexY).Data(),
                              InputOf(inputs, kTarvexX).Data(), sizes.szSpaceY, sizes.szSpaceX,
                              sizes.nAtomsY, sizes.nAtomsX, tolerance1, No);
  return call;
}

#endif
