// The checks of the batch orthogonal pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, as Arguments, so that each refuses what the others refuse with the
// same message.
//
//   blocks, Y, X, tol, No, nThreads, masks   (TarvexBlocks_Mex's inputs)
//
// The reading of a batch orthogonal pursuit's inputs, which the learner's
// reader takes too, is in TarvexBlockReaders.h.
#ifndef TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H
#define TARVEX_BLOCKS_SOURCE_TARVEX_BLOCKS_ARGUMENTS_H

#include <vector>

#include "Gateway/ArgumentTable.h"
#include "Gateway/OutputCheck.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlockReaders.h"

inline constexpr Wording kTarvexBlocksNargin{kReasonNargin, "Wrong number of input arguments",
                                             nullptr, "TarvexBlocks_Mex takes 3 to 6 inputs"};

// TarvexBlocks_Mex's inputs: Tarvex_Mex's dictionaries, tolerance and
// budget at their positions (one tolerance and budget per block allowed).
inline constexpr ArgumentRow kTarvexBlocksThreads = ThreadCountInput(6);
inline constexpr ArgumentRow kTarvexBlocksMasks{.position = 7,
                                                 .name = "masks",
                                                 .keyword = "masks",
                                                 .fallback = Fallback::kNone,
                                                 .stated = "every pixel known",
                                                 .shape = Shape::kOwnReader};
// The blocks, which may be single precision (coded in single precision,
// LockStepTarvexBlocks.h): every other input is read as doubles.
inline constexpr ArgumentRow kTarvexBlocksInput{.position = 1,
                                                .name = "blocks",
                                                .keyword = "blocks",
                                                .shape = Shape::kBlocks,
                                                .readsSingle = true};
inline constexpr ArgumentRow kTarvexBlocksArguments[] = {
    kTarvexBlocksInput,   kTarvexY,          kTarvexX, kTarvexTolerance, kTarvexBudget,
    kTarvexBlocksThreads, kTarvexBlocksMasks};
inline constexpr ArgumentTable kTarvexBlocksTable{"TarvexBlocks_Mex", "tarvex_blocks",
                                                  kTarvexBlocksArguments, &kTarvexBlocksNargin,
                                                  kTarvexTypeMessage};

// TarvexBlocks_Mex's call: the input count, every input's type and shape (the
// masks, which may be logical, by their own reader), then ReadTarvexBlocks,
// then the outputs.
inline TarvexBlockCall ReadTarvexBlockCall(const std::vector<Argument>& inputs,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvexBlocksTable);
  TarvexBlockCall call = ReadTarvexBlocks(
      {InputOf(inputs, kTarvexBlocksInput), InputOf(inputs, kTarvexY), InputOf(inputs, kTarvexX),
       GivenInput(inputs, kTarvexTolerance), GivenInput(inputs, kTarvexBudget),
       GivenInput(inputs, kTarvexBlocksThreads), GivenInput(inputs, kTarvexBlocksMasks)});
  outputs();
  return call;
}

#endif
