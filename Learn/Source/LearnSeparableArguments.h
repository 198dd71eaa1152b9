// The checks of the dictionary learner's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, so that each refuses what the other refuses with the same message.
//
//   patches, Y, X, tol, No, nIterations, nThreads, verbose, masks
//
// The patches, dictionaries, tolerance, budget and thread count are read
// with the batch orthogonal pursuit's checks and words (its coding is the
// learner's; TarvexBlockReaders.h), an absent dictionary being the 2x
// redundant DCT of the patches' side, and the masks with its mask reader.
#ifndef LEARN_SOURCE_LEARN_SEPARABLE_ARGUMENTS_H
#define LEARN_SOURCE_LEARN_SEPARABLE_ARGUMENTS_H

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "Gateway/ArgumentChecks.h"
#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/OutputCheck.h"
#include "LearnProblem.h"
#include "RedundantDct.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "TarvexBlocks/Source/TarvexBlockReaders.h"

inline constexpr Wording kLearnNargin{kReasonNargin, "Wrong number of input arguments", nullptr,
                                      "LearnSeparable_Mex takes 1 to 9 inputs"};
inline constexpr Wording kLearnNoPatches{kReasonEmptyInput, "There are no training patches",
                                         nullptr, "must hold at least one patch"};
inline constexpr Wording kLearnPatchesNotFinite{
    kReasonNotFinite, "The patches must not contain NaN or Inf", nullptr, "must be finite"};
inline constexpr Wording kLearnZeroAtom{kReasonZeroAtom,
                                        "Every atom of the dictionaries must have a nonzero norm",
                                        "Atom %i of dictionary %c is zero\n",
                                        "must have no zero column"};
inline constexpr Wording kLearnIterationsWords{kReasonIterationCount,
                                          "The number of iterations must be a positive integer",
                                          nullptr, "must be a positive whole number"};
inline constexpr Wording kLearnVerboseNotScalar{kReasonNotScalar, "verbose must be a finite scalar",
                                                nullptr, "must be one number"};
inline constexpr Wording kLearnVerboseNotFinite{kReasonNotFinite, "verbose must be a finite scalar",
                                                nullptr, "must be finite"};
inline constexpr Wording kLearnOverflow{
    kReasonOverflow,
    "The squared norms of the patches add up beyond the largest double: scale the patches down",
    nullptr, "must have squared norms that add up to less than the largest double"};

// LearnSeparable_Mex's inputs: the batch orthogonal pursuit's tolerance and
// budget at their positions.
inline constexpr ArgumentRow kLearnPatches{.position = 1,
                                           .name = "patches",
                                           .keyword = "patches",
                                           .shape = Shape::kBlocks,
                                           .readsSingle = true};
inline constexpr ArgumentRow kLearnY{2, "Y0", "Y", Fallback::kComputed, 0,
                                      "the 2x redundant DCT of the side"};
inline constexpr ArgumentRow kLearnX{3, "X0", "X", Fallback::kComputed, 0,
                                      "the 2x redundant DCT of the side"};
// The iterations depend on the masks: coding on part of the pixels from a
// random start needs more alternations to find the atoms (about 30 with
// half the pixels missing, where 10 find three quarters of the planted
// ones), while without masks 10 find them and callers rely on that default.
inline constexpr ulng kLearnIterationsWithoutMasks = 10;
inline constexpr ulng kLearnIterationsWithMasks = 30;
inline constexpr ArgumentRow kLearnIterations{6, "nIterations", "n_iter", Fallback::kComputed, 0,
                                               "10, or 30 with masks"};
inline constexpr ArgumentRow kLearnThreads = ThreadCountInput(7);
inline constexpr ArgumentRow kLearnVerbose{8, "verbose", "verbose", Fallback::kValue, 0};
inline constexpr ArgumentRow kLearnMasks{.position = 9,
                                         .name = "masks",
                                         .keyword = "masks",
                                         .fallback = Fallback::kNone,
                                         .stated = "every pixel known",
                                         .shape = Shape::kOwnReader};
inline constexpr ArgumentRow kLearnArguments[] = {
    kLearnPatches, kLearnY,          kLearnX,       kTarvexTolerance, kTarvexBudget,
    kLearnIterations, kLearnThreads, kLearnVerbose, kLearnMasks};
inline constexpr ArgumentTable kLearnTable{"LearnSeparable_Mex", "learn_separable",
                                           kLearnArguments, &kLearnNargin, kTarvexTypeMessage};

struct LearnCall {
  LearnProblem problem;
  SeparableDictionary start;  // unit-norm columns
  std::size_t nThreads = 0;
  bool verbose = false;
  BlockBudgets budgets;  // problem.vNo points into it (its heap buffer moves with it)
};

// A dictionary as an input: the one given, or the default DCT held in mDct.
inline Argument DictionaryInput(const Argument* given, ulng szSpace, std::vector<double>& mDct) {
  if (given != nullptr) return *given;
  mDct = RedundantDct(szSpace, 2 * szSpace);
  Argument input;
  input.data = mDct.data();
  input.rows = szSpace;
  input.columns = 2 * std::size_t{szSpace};
  return input;
}

// The dictionary's columns scaled to unit norm (the default one, mDct, is
// already); a zero column is refused. Each column is divided by its largest
// magnitude first, so that atoms whose squares would overflow or underflow
// are scaled as well as any other.
inline std::vector<double> UnitColumns(const Argument& dictionary, const std::vector<double>& mDct,
                                       char name) {
  std::vector<double> mUnit(dictionary.data, dictionary.data + dictionary.Elements());
  if (dictionary.data == mDct.data()) return mUnit;
  for (std::size_t a = 0; a < dictionary.columns; ++a) {
    double* vAtom = mUnit.data() + a * dictionary.rows;
    // NaN and Inf carry through to the coding's checks, which name them.
    double largest = 0;
    for (std::size_t i = 0; i < dictionary.rows; ++i)
      if (!(std::fabs(vAtom[i]) <= largest)) largest = std::fabs(vAtom[i]);
    if (largest == 0)
      Refuse(kLearnZeroAtom, dictionary.position, a + 1, static_cast<unsigned char>(name));
    double sumSquares = 0;
    for (std::size_t i = 0; i < dictionary.rows; ++i) {
      vAtom[i] /= largest;
      sumSquares += vAtom[i] * vAtom[i];
    }
    const double norm = std::sqrt(sumSquares);
    for (std::size_t i = 0; i < dictionary.rows; ++i) vAtom[i] /= norm;
  }
  return mUnit;
}

// The learner's sums run over all patches at once (FactorPass.h), so the
// patches' squared norms must add up to a finite number.
inline void RequireFiniteEnergy(const Argument& patches) {
  double energy = 0;
  for (std::size_t i = 0; i < patches.Elements(); ++i) {
    const double value = patches.singles != nullptr ? patches.singles[i] : patches.data[i];
    energy += value * value;
  }
  if (!std::isfinite(energy)) Refuse(kLearnOverflow, patches.position);
}

// A positive integer below 2^31; when absent, the default of a call with
// or without masks.
inline ulng ReadIterations(const std::vector<Argument>& inputs) {
  const Argument* input = GivenInput(inputs, kLearnIterations);
  if (input == nullptr)
    return GivenInput(inputs, kLearnMasks) != nullptr ? kLearnIterationsWithMasks
                                                       : kLearnIterationsWithoutMasks;
  if (!input->Scalar()) Refuse(kLearnIterationsWords, input->position);
  const double value = input->data[0];
  if (!(value >= 1) || !(value < 2147483648.0) || std::trunc(value) != value)
    Refuse(kLearnIterationsWords, input->position);
  return static_cast<ulng>(value);
}

inline bool ReadVerbose(const std::vector<Argument>& inputs) {
  const Argument* input = GivenInput(inputs, kLearnVerbose);
  if (input == nullptr) return kLearnVerbose.value != 0;
  if (!input->Scalar()) Refuse(kLearnVerboseNotScalar, input->position);
  if (!std::isfinite(input->data[0])) Refuse(kLearnVerboseNotFinite, input->position);
  return input->data[0] != 0;
}

// Every input checked (without tolerances, every patch has the table's
// default), then the outputs.
inline LearnCall ReadLearnCall(const std::vector<Argument>& inputs,
                               const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kLearnTable);
  const Argument& patches = InputOf(inputs, kLearnPatches);
  const BlockShape shape = ShapeOfBlocks(patches);
  if (patches.Empty() || shape.nBlocks == 0) Refuse(kLearnNoPatches, patches.position);
  RequireFinite(patches, kLearnPatchesNotFinite);

  // The batch pursuit's own reading of the dictionaries scaled to unit norm:
  // the ones the learner codes with.
  LearnCall call;
  std::vector<double> mDctY, mDctX;
  Argument codingY =
      DictionaryInput(GivenInput(inputs, kLearnY), static_cast<ulng>(shape.rows), mDctY);
  Argument codingX =
      DictionaryInput(GivenInput(inputs, kLearnX), static_cast<ulng>(shape.columns), mDctX);
  call.start.mY = UnitColumns(codingY, mDctY, 'Y');
  call.start.mX = UnitColumns(codingX, mDctX, 'X');
  codingY.data = call.start.mY.data();
  codingX.data = call.start.mX.data();
  TarvexBlockCall blocks = ReadTarvexBlocks(
      {patches, codingY, codingX, GivenInput(inputs, kTarvexTolerance),
       GivenInput(inputs, kTarvexBudget), GivenInput(inputs, kLearnThreads),
       GivenInput(inputs, kLearnMasks)});
  RequireFiniteEnergy(patches);

  LearnProblem& p = call.problem;
  p.mPatches = patches.data;
  p.mSinglePatches = patches.singles;
  p.nPatches = blocks.problem.nBlocks;
  p.szSpaceY = blocks.problem.dictionary.SpaceY();
  p.szSpaceX = blocks.problem.dictionary.SpaceX();
  p.vTolerance = blocks.problem.vTolerance;
  p.tolerancePerPatch = blocks.problem.tolerancePerBlock;
  p.No = blocks.problem.No;
  call.budgets = std::move(blocks.budgets);
  p.vNo = call.budgets.PerBlock();
  call.start.nAtomsY = blocks.problem.dictionary.AtomsY();
  call.start.nAtomsX = blocks.problem.dictionary.AtomsX();
  call.nThreads = blocks.nThreads;
  p.nIterations = ReadIterations(inputs);
  p.masks = blocks.masks;
  call.verbose = ReadVerbose(inputs);
  outputs();
  return call;
}

#endif
