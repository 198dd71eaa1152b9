// The checks of the orthogonal pursuit's arguments, in its own words, for
// every host: the Octave/MATLAB gateway, the batch plug-in and the Python
// module read their inputs through these, as Arguments, so that each refuses
// what the others refuse with the same message.
#ifndef TARVEX_SOURCE_TARVEX_ARGUMENTS_H
#define TARVEX_SOURCE_TARVEX_ARGUMENTS_H

#include <cstddef>
#include <string>
#include <vector>

#include "Conversions.h"
#include "Gateway/ArgumentChecks.h"
#include "Pursuit/SeparableOMP.h"
#include "Tarvex.h"
#include "my_types.h"

inline constexpr const char* kTarvexExitedEarly = "Error Tarvex exited early see message above!!\n";

// An empty dictionary is refused as one of the wrong length.
inline constexpr DictionaryWording kTarvexDictionaryY{
    {},
    {"dictionaryLength", "Error!!\n",
     "The atoms in the dictionary dictionary Y are of length %i and should be of length %i\n"}};
inline constexpr DictionaryWording kTarvexDictionaryX{
    {},
    {"dictionaryLength", "Error!!\n",
     "The atoms in the dictionary dictionary X are of length %i and should be of length %i\n"}};
inline constexpr Wording kTarvexToleranceNotScalar{"toleranceNotScalar", "The tolerance should be a scalar"};
inline constexpr Wording kTarvexBudgetNotScalar{"budgetNotScalar",
                                   "The maximum number of atoms should be a scalar"};
inline constexpr Wording kTarvexIndicesNotVector{"initialSubspace",
                                    "The index's of the initial subspace should be a vector"};
inline constexpr Wording kTarvexImageNotFinite{"notFinite", "The image must not contain NaN or Inf"};
inline constexpr Wording kTarvexDictionaryYNotFinite{"notFinite", "Dictionary Y must not contain NaN or Inf"};
inline constexpr Wording kTarvexDictionaryXNotFinite{"notFinite", "Dictionary X must not contain NaN or Inf"};
inline constexpr Wording kTarvexToleranceNotFinite{"notFinite", "The tolerance must be a finite number"};
inline constexpr Wording kTarvexBudgetNotFinite{"notFinite",
                                   "The maximum number of atoms must be a finite number"};

struct TarvexSizes {
  ulng szSpaceY = 0, szSpaceX = 0, szSpaceYX = 0, nAtomsY = 0, nAtomsX = 0;
};

struct TarvexInitialSubspace {
  double* indX = nullptr;
  double* indY = nullptr;
  ulng numInd = 0;
};

inline // Input count (three to eight), then the type and shape of every input.
void CheckTarvexInputs(const std::vector<Argument>& inputs) {
  const int nrhs = static_cast<int>(inputs.size());
  if (nrhs < 3 || nrhs > 8) Refuse("nargin", "Wrong number of input arguments");
  CheckInputTypes(inputs.data(), nrhs, "Input must be double, real, full,and nonstring");
  CheckInputDimensions(inputs.data(), nrhs);
}

// blocks: for a batch call, the whole array of blocks, of which inputs[0] is
// the first block; every block's values are checked then, a refused one named.
inline TarvexSizes ReadTarvexSizes(const std::vector<Argument>& inputs,
                                   const Argument* blocks = nullptr) {
  if (inputs[0].Empty()) Refuse("emptyImage", "The image matrix is empty!!\n");
  TarvexSizes sizes;
  sizes.szSpaceY = static_cast<ulng>(inputs[0].rows);
  sizes.szSpaceX = static_cast<ulng>(inputs[0].columns);
  sizes.szSpaceYX = static_cast<ulng>(Elements(sizes.szSpaceY, sizes.szSpaceX));
  sizes.nAtomsY = ReadDictionary(inputs[1], sizes.szSpaceY, kTarvexDictionaryY);
  sizes.nAtomsX = ReadDictionary(inputs[2], sizes.szSpaceX, kTarvexDictionaryX);
  if (std::size_t{sizes.nAtomsY} + sizes.nAtomsX <= 2)
    Refuse("dictionarySize",
           "One dictionary should have more than 1 atom and the other should have at least one!!",
           FormatLine("Dictionary Y has %i atoms and dictionary X has %i atoms\n!",
                      static_cast<int>(sizes.nAtomsY), static_cast<int>(sizes.nAtomsX)));
  RequireFiniteBlocks(blocks != nullptr ? *blocks : inputs[0], inputs[0].Elements(),
                      kTarvexImageNotFinite);
  RequireFinite(inputs[1], kTarvexDictionaryYNotFinite);
  RequireFinite(inputs[2], kTarvexDictionaryXNotFinite);
  return sizes;
}

inline constexpr double kTarvexDefaultTolerance = 6.5;

inline double ReadTarvexTolerance(const std::vector<Argument>& inputs) {
  if (inputs.size() < 4 || inputs[3].Empty()) return kTarvexDefaultTolerance;
  const double tolerance1 = ReadScalar(inputs[3], kTarvexToleranceNotScalar);
  RequireFinite(inputs[3], kTarvexToleranceNotFinite);
  return tolerance1;
}

// The budget as given, 0 (no budget) when absent: judged, and truncated, by
// CheckTarvexPursuitArguments, so that neither a negative one nor one of
// 2^32 or more is read as another count.
inline double ReadTarvexBudget(const std::vector<Argument>& inputs) {
  if (inputs.size() < 5 || inputs[4].Empty()) return 0;
  const double No = ReadScalar(inputs[4], kTarvexBudgetNotScalar);
  RequireFinite(inputs[4], kTarvexBudgetNotFinite);
  return No;
}

// Lengths are compared before they are narrowed, so a huge vector cannot
// wrap to an acceptable length.
inline ulng IndexVectorLength(const Argument& indices, ulng szSpaceYX) {
  const std::size_t length = ReadVectorLength(indices, kTarvexIndicesNotVector);
  if (length > szSpaceYX) Refuse("initialSubspace", "The initial subspace is too large");
  return static_cast<ulng>(length);
}

inline TarvexInitialSubspace ReadTarvexInitialSubspace(const std::vector<Argument>& inputs, ulng szSpaceYX) {
  const std::size_t nrhs = inputs.size();
  if (nrhs == 6)
    Refuse("initialSubspace",
           "Index's from dictionaries X and Y for the initial subspace need to be provided!!");
  TarvexInitialSubspace initial;
  if (nrhs > 5 && !inputs[5].Empty()) {
    initial.numInd = IndexVectorLength(inputs[5], szSpaceYX);
    initial.indX = inputs[5].Data();
  }
  if (nrhs > 6) {
    if (!inputs[6].Empty()) {
      if (IndexVectorLength(inputs[6], szSpaceYX) != initial.numInd)
        Refuse("initialSubspace", "The index of the initial subspace for X does not agree with Y!");
      initial.indY = inputs[6].Data();
    } else if (initial.numInd > 0) {
      Refuse("initialSubspace",
             "Index's for the initial subspace were given for dictionary X only!!");
    }
  }
  return initial;
}

// What the pursuit takes for granted: a budget within reach (0 .. the atom
// limit once truncated toward zero), a tolerance of at least 0, initial
// indices inside their dictionaries. Returns the budget as a count.
inline ulng CheckTarvexPursuitArguments(const TarvexSizes& sizes, double tolerance1, double budget,
                                        const TarvexInitialSubspace& initial) {
  const std::string refusal = BudgetOrToleranceRefusal(
      budget, AtomLimit(sizes.szSpaceYX, sizes.nAtomsY, sizes.nAtomsX), tolerance1);
  if (!refusal.empty()) Refuse("refused", kTarvexExitedEarly, refusal);
  if (!IndicesInRange(initial.indX, sizes.nAtomsX, initial.numInd) ||
      !IndicesInRange(initial.indY, sizes.nAtomsY, initial.numInd))
    Refuse("indexOutOfRange", "Demanded index's are out of dictionary!!\n");
  return static_cast<ulng>(budget);
}

#endif
