// The checks of the orthogonal pursuit's arguments, in its own words, for
// every host: the Octave/MATLAB gateway, the batch plug-in and the Python
// module read their inputs through these, as Arguments, so that each refuses
// what the others refuse with the same message.
#ifndef TARVEX_SOURCE_TARVEX_ARGUMENTS_H
#define TARVEX_SOURCE_TARVEX_ARGUMENTS_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "AtomLimit.h"
#include "Conversions.h"
#include "Gateway/ArgumentChecks.h"
#include "Gateway/ArgumentTable.h"
#include "Gateway/FaultWords.h"
#include "Gateway/OutputCheck.h"
#include "Gateway/StopWords.h"
#include "MatrixOperations.h"
#include "OmpProblem.h"
#include "Pursuit/SeparableOMP.h"
#include "TarvexHostForms.h"
#include "TarvexMessages.h"
#include "my_types.h"

inline constexpr const char* kTarvexExitedEarly = "Error Tarvex exited early see message above!!\n";

// An empty dictionary is refused as one of the wrong length.
inline constexpr DictionaryWording kTarvexDictionaryY{
    {},
    {kReasonDictionaryLength, "Error!!\n",
     "The atoms in the dictionary dictionary Y are of length %i and should be of length %i\n",
     "must have %2$i rows, one per row of the image, not %1$i"}};
inline constexpr DictionaryWording kTarvexDictionaryX{
    {},
    {kReasonDictionaryLength, "Error!!\n",
     "The atoms in the dictionary dictionary X are of length %i and should be of length %i\n",
     "must have %2$i rows, one per column of the image, not %1$i"}};
inline constexpr const char* kTarvexToleranceRule = "must be finite and not negative";
inline constexpr Wording kTarvexToleranceNotScalar{kReasonNotScalar, "The tolerance should be a scalar",
                                                   nullptr,
                                                   "must be a single number, not a %i x %i array"};
inline constexpr Wording kTarvexBudgetNotScalar{kReasonNotScalar,
                                                "The maximum number of atoms should be a scalar", nullptr,
                                                "must be a single number, not a %i x %i array"};
inline constexpr Wording kTarvexIndicesNotVector{
    kReasonNotVector, "The index's of the initial subspace should be a vector", nullptr,
    "must be a vector of indices, not a %i x %i array"};
inline constexpr Wording kTarvexImageNotFinite{kReasonNotFinite, "The image must not contain NaN or Inf",
                                               nullptr, "must not contain NaN or Inf"};
inline constexpr Wording kTarvexDictionaryYNotFinite{
    kReasonNotFinite, "Dictionary Y must not contain NaN or Inf", nullptr, "must not contain NaN or Inf"};
inline constexpr Wording kTarvexDictionaryXNotFinite{
    kReasonNotFinite, "Dictionary X must not contain NaN or Inf", nullptr, "must not contain NaN or Inf"};
inline constexpr Wording kTarvexToleranceNotFinite{
    kReasonNotFinite, "The tolerance must be a finite number", nullptr, kTarvexToleranceRule};
inline constexpr Wording kTarvexBudgetNotFinite{
    kReasonNotFinite, "The maximum number of atoms must be a finite number", nullptr,
    "must be a finite whole number"};
inline constexpr Wording kTarvexNargin{kReasonNargin, "Wrong number of input arguments", nullptr,
                                       "Tarvex_Mex takes 3 to 8 inputs"};
inline constexpr Wording kTarvexEmptyImage{kReasonEmptyInput, "The image matrix is empty!!\n",
                                           nullptr, "must not be empty"};
inline constexpr Wording kTarvexDictionarySize{
    kReasonDictionarySize,
    "One dictionary should have more than 1 atom and the other should have at least one!!",
    "Dictionary Y has %i atoms and dictionary X has %i atoms\n!",
    "{2} and {3} must have 3 atoms or more together, one of them at least 2; they have %i and "
    "%i"};
inline constexpr Wording kTarvexSubspaceTooLarge{
    kReasonIndexCount, "The initial subspace is too large", nullptr,
    "must have no more indices than the image has pixels (%i)"};
inline constexpr Wording kTarvexIndicesForXAlone{
    kReasonInitialIndices,
    "Index's from dictionaries X and Y for the initial subspace need to be provided!!", nullptr,
    "must be given with {7} (initial indices for both dictionaries)"};
inline constexpr Wording kTarvexIndexCountsDiffer{
    kReasonIndexCount, "The index of the initial subspace for X does not agree with Y!", nullptr,
    "must have as many indices as {6} (%i), not %i"};
inline constexpr Wording kTarvexIndicesForXOnly{
    kReasonInitialIndices, "Index's for the initial subspace were given for dictionary X only!!",
    nullptr, "must be given when {6} is (initial indices for both dictionaries)"};
inline constexpr Wording kTarvexBudgetTooLarge{kReasonBudget, kTarvexExitedEarly};
inline constexpr Wording kTarvexToleranceNegative{kReasonNegative, kTarvexExitedEarly};
inline constexpr Wording kTarvexIndexOutOfRange{
    kReasonIndexOutOfRange, "Demanded index's are out of dictionary!!\n", nullptr,
    "must index atoms of its dictionary, which has %i"};
inline constexpr Wording kTarvexDuplicate{kReasonDuplicate, kTarvexExitedEarly};
inline constexpr const char* kTarvexDuplicateRule =
    "{7} and {6} must not give an atom that shares an index with the one before it or lies in "
    "the span of the ones before it";

// Tarvex_Mex's inputs; TarvexBlocks_Mex and the learner share the
// dictionaries, the tolerance and the budget, at the same positions.
inline constexpr ArgumentRow kTarvexImage{1, "I", "image"};
inline constexpr ArgumentRow kTarvexY{2, "Y", "Y"};
inline constexpr ArgumentRow kTarvexX{3, "X", "X"};
// The tolerance's sign is judged after the budget (CheckTarvexPursuitArguments).
inline constexpr ArgumentRow kTarvexTolerance{
    4, "tol", "tol", Fallback::kValue, 6.5, "6.5",
    {&kTarvexToleranceNotScalar, &kTarvexToleranceNotFinite}};
inline constexpr ArgumentRow kTarvexBudget{
    5, "No", "max_atoms", Fallback::kValue, 0, "0",
    {&kTarvexBudgetNotScalar, &kTarvexBudgetNotFinite}};  // 0: no budget; judged against the sizes
inline constexpr ArgumentRow kTarvexIndicesX{6, "indX", "ix", Fallback::kNone, 0, "none"};
inline constexpr ArgumentRow kTarvexIndicesY{7, "indY", "iy", Fallback::kNone};
// Accepted when it passes the type check, and otherwise ignored.
inline constexpr ArgumentRow kTarvexExtra{8, "extra", "extra", Fallback::kNone};
inline constexpr ArgumentRow kTarvexArguments[] = {
    kTarvexImage,  kTarvexY,        kTarvexX,        kTarvexTolerance,
    kTarvexBudget, kTarvexIndicesX, kTarvexIndicesY, kTarvexExtra};
inline constexpr const char* kTarvexTypeMessage = "Input must be double, real, full,and nonstring";
inline constexpr ArgumentTable kTarvexTable{"Tarvex_Mex", "tarvex", kTarvexArguments,
                                            &kTarvexNargin, kTarvexTypeMessage};

struct TarvexSizes {
  ulng szSpaceY = 0, szSpaceX = 0, szSpaceYX = 0, nAtomsY = 0, nAtomsX = 0;
  double largestAtomNorm = 0;  // of the separable atoms
};

struct TarvexInitialSubspace {
  double* indX = nullptr;
  double* indY = nullptr;
  ulng numInd = 0;
};

// The refusal of a pursuit whose coefficients or bases overflow
// (Stop::kOverflow): the image, input 1, is too large for its atoms.
[[noreturn]] inline void RefuseTarvexOverflow() { Refuse(kResultOverflowWords, 1); }

// The largest column norm of a dictionary of nAtoms columns of szAtom rows.
inline double LargestAtomNorm(const Argument& dictionary, ulng szAtom, ulng nAtoms) {
  double largest = 0;
  for (ulng i = 0; i < nAtoms; ++i)
    largest = std::max(largest, Norm(dictionary.Data() + Elements(szAtom, i), szAtom, 1));
  return largest;
}

// Rule 4 of LinearDependence.h for an image (input number position) of norm
// normImage over atoms of norm at most largestAtomNorm: neither its squared
// norm nor that times the largest atom's squared norm may overflow.
inline void RequireSquaredNormFinite(double normImage, double largestAtomNorm,
                                     std::size_t position) {
  if (NormOverflows(normImage, largestAtomNorm)) Refuse(kNormOverflowWords, position);
}

// The sizes of the image and dictionaries, every input finite (the image's
// norm unchecked: the batch checks each block's on its worker). blocks: for
// a batch call, the whole array of blocks, of which image is the first
// block, checked on nWorkers workers, a refused block named.
inline TarvexSizes ReadTarvexShapes(const Argument& image, const Argument& dictionaryY,
                                    const Argument& dictionaryX, const Argument* blocks = nullptr,
                                    std::size_t nWorkers = 1) {
  if (image.Empty()) Refuse(kTarvexEmptyImage, image.position);
  TarvexSizes sizes;
  sizes.szSpaceY = static_cast<ulng>(image.rows);
  sizes.szSpaceX = static_cast<ulng>(image.columns);
  sizes.szSpaceYX = static_cast<ulng>(Elements(sizes.szSpaceY, sizes.szSpaceX));
  sizes.nAtomsY = ReadDictionary(dictionaryY, sizes.szSpaceY, kTarvexDictionaryY);
  sizes.nAtomsX = ReadDictionary(dictionaryX, sizes.szSpaceX, kTarvexDictionaryX);
  if (std::size_t{sizes.nAtomsY} + sizes.nAtomsX <= 2)
    Refuse(kTarvexDictionarySize, 0, sizes.nAtomsY, sizes.nAtomsX);
  RequireFiniteBlocks(blocks != nullptr ? *blocks : image, image.Elements(), kTarvexImageNotFinite,
                      nWorkers);
  RequireFinite(dictionaryY, kTarvexDictionaryYNotFinite);
  RequireFinite(dictionaryX, kTarvexDictionaryXNotFinite);
  sizes.largestAtomNorm = LargestAtomNorm(dictionaryY, sizes.szSpaceY, sizes.nAtomsY) *
                          LargestAtomNorm(dictionaryX, sizes.szSpaceX, sizes.nAtomsX);
  return sizes;
}

// The sizes of a call of one image, whose squared norm may not overflow
// either (rule 4 of LinearDependence.h).
inline TarvexSizes ReadTarvexSizes(const std::vector<Argument>& inputs) {
  const Argument& image = InputOf(inputs, kTarvexImage);
  const TarvexSizes sizes =
      ReadTarvexShapes(image, InputOf(inputs, kTarvexY), InputOf(inputs, kTarvexX));
  RequireSquaredNormFinite(Norm(image.Data(), sizes.szSpaceYX, 1), sizes.largestAtomNorm,
                           image.position);
  return sizes;
}

inline double ReadTarvexTolerance(const std::vector<Argument>& inputs) {
  return ReadScalarInput(inputs, kTarvexTolerance);
}

// The budget as given, 0 (no budget) when absent: judged, and truncated, by
// CheckTarvexBudget, so that neither a negative one nor one of 2^32 or more
// is read as another count.
inline double ReadTarvexBudget(const std::vector<Argument>& inputs) {
  return ReadScalarInput(inputs, kTarvexBudget);
}

// Lengths are compared before they are narrowed, so a huge vector cannot
// wrap to an acceptable length.
inline ulng IndexVectorLength(const Argument& indices, ulng szSpaceYX) {
  const std::size_t length = ReadVectorLength(indices, kTarvexIndicesNotVector);
  if (length > szSpaceYX) Refuse(kTarvexSubspaceTooLarge, indices.position, szSpaceYX);
  return static_cast<ulng>(length);
}

// indX and indY are passed together or not at all.
inline TarvexInitialSubspace ReadTarvexInitialSubspace(const std::vector<Argument>& inputs, ulng szSpaceYX) {
  const bool passedY = PassedInput(inputs, kTarvexIndicesY) != nullptr;
  if (PassedInput(inputs, kTarvexIndicesX) != nullptr && !passedY)
    Refuse(kTarvexIndicesForXAlone, kTarvexIndicesX.position);
  TarvexInitialSubspace initial;
  if (const Argument* indX = GivenInput(inputs, kTarvexIndicesX)) {
    initial.numInd = IndexVectorLength(*indX, szSpaceYX);
    initial.indX = indX->Data();
  }
  if (const Argument* indY = GivenInput(inputs, kTarvexIndicesY)) {
    const ulng numIndY = IndexVectorLength(*indY, szSpaceYX);
    if (numIndY != initial.numInd)
      Refuse(kTarvexIndexCountsDiffer, kTarvexIndicesY.position, initial.numInd, numIndY);
    initial.indY = indY->Data();
  } else if (passedY && initial.numInd > 0) {
    Refuse(kTarvexIndicesForXOnly, kTarvexIndicesY.position);
  }
  return initial;
}

// A budget as given, judged as the pursuit judges it: once truncated toward
// zero, 0 (no budget) to the atoms the pursuit can reach, a negative one
// (-0.5 too) refused; printed as given when refused. Returns the count.
inline ulng CheckTarvexBudget(const TarvexSizes& sizes, double budget) {
  const ulng limit = AtomLimit(sizes.szSpaceYX, sizes.nAtomsY, sizes.nAtomsX);
  const std::string refusal = BudgetOrToleranceRefusal(budget, limit, 0);
  if (!refusal.empty())
    Refuse(kTarvexBudgetTooLarge, kTarvexBudget.position, refusal,
           FormatLine("must be a whole number from 0 (no budget) to %i, the atoms the pursuit "
                      "can reach",
                      static_cast<int>(limit)));
  return static_cast<ulng>(budget);
}

// A tolerance of at least 0, refused in the pursuit's words.
inline void CheckTarvexTolerance(double tolerance1) {
  const std::string refusal = BudgetOrToleranceRefusal(0, 0, tolerance1);
  if (!refusal.empty())
    Refuse(kTarvexToleranceNegative, kTarvexTolerance.position, refusal, kTarvexToleranceRule);
}

// What the pursuit takes for granted: a budget within reach, a tolerance of
// at least 0 (the budget is judged first), initial indices inside their
// dictionaries. Returns the budget as a count.
inline ulng CheckTarvexPursuitArguments(const TarvexSizes& sizes, double tolerance1,
                                        double budget, const TarvexInitialSubspace& initial) {
  const ulng No = CheckTarvexBudget(sizes, budget);
  CheckTarvexTolerance(tolerance1);
  if (!IndicesInRange(initial.indX, sizes.nAtomsX, initial.numInd))
    Refuse(kTarvexIndexOutOfRange, kTarvexIndicesX.position, sizes.nAtomsX);
  if (!IndicesInRange(initial.indY, sizes.nAtomsY, initial.numInd))
    Refuse(kTarvexIndexOutOfRange, kTarvexIndicesY.position, sizes.nAtomsY);
  return No;
}

// The refusal of an initial subspace that the pursuit met with an atom it
// cannot take (Stop::kDuplicate).
[[noreturn]] inline void RefuseTarvexDuplicate() {
  Refuse(kTarvexDuplicate, 0, kDuplicateInitialAtom, kTarvexDuplicateRule);
}

// A read and checked call of the pursuit of one image: its problem, with
// what the gateways need beside it. The problem views the initial atoms
// held here, so a call is moved, never copied.
struct TarvexCall {
  TarvexSizes sizes;
  InitialAtoms initial;  // 0-based
  OmpProblem problem;

  TarvexCall() = default;
  TarvexCall(TarvexCall&&) = default;
  TarvexCall(const TarvexCall&) = delete;
  TarvexCall& operator=(const TarvexCall&) = delete;
};

// Every input of a call of one image read and checked in Tarvex_Mex's order
// (the table's types and count, the sizes and values, the tolerance, the
// budget and the initial indices as given, then the outputs, then the budget,
// tolerance and indices against the sizes), for every host.
inline TarvexCall ReadTarvexCall(const std::vector<Argument>& inputs,
                                 const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvexTable);
  TarvexCall call;
  call.sizes = ReadTarvexSizes(inputs);
  const double tolerance1 = ReadTarvexTolerance(inputs);
  const double budget = ReadTarvexBudget(inputs);
  const TarvexInitialSubspace given = ReadTarvexInitialSubspace(inputs, call.sizes.szSpaceYX);
  outputs();
  const ulng No = CheckTarvexPursuitArguments(call.sizes, tolerance1, budget, given);
  call.initial = ZeroBasedInitialAtoms(given.indY, given.indX, given.numInd);
  call.problem = OmpProblemOf(InputOf(inputs, kTarvexImage).Data(), InputOf(inputs, kTarvexY).Data(),
                              InputOf(inputs, kTarvexX).Data(), call.sizes.szSpaceY,
                              call.sizes.szSpaceX, call.sizes.nAtomsY, call.sizes.nAtomsX,
                              tolerance1, No, &call.initial);
  return call;
}

// The refusals of a result its driver reports by status: an initial atom it
// cannot take, coefficients beyond the doubles.
inline void RefuseTarvexResult(Stop stop) {
  if (stop == Stop::kDuplicate) RefuseTarvexDuplicate();
  if (stop == Stop::kOverflow) RefuseTarvexOverflow();
}

#endif
