// The host entry point of the orthogonal pursuit plug-in:
//   [mApproxImage, vIYBig, vIXBig, mBetaBig, vCoefficientsBig, mOrthogonalBig, vIXYBig] =
//       Tarvex_Mex(mImage, mDictionaryY, mDictionaryX, tolerance1, No, indX, indY)
// Every argument is checked here, in a fixed order, so that a misuse is always
// reported by the same message; the pursuit itself runs in TarvexPursuit, and
// its bases become the outputs without a copy.
#include <cstddef>
#include <string>
#include <vector>

#include "Gateway/ArgumentChecks.h"
#include "Gateway/GatewayGuard.h"
#include "Gateway/GatewaySupport.h"
#include "Tarvex.h"
#include "mex.h"

namespace {

constexpr const char* kPlugIn = "Tarvex_Mex";
constexpr const char* kExitedEarly = "Error Tarvex exited early see message above!!\n";

// An empty dictionary is refused as one of the wrong length.
constexpr DictionaryWording kDictionaryY{
    {},
    {"dictionaryLength", "Error!!\n",
     "The atoms in the dictionary dictionary Y are of length %i and should be of length %i\n"}};
constexpr DictionaryWording kDictionaryX{
    {},
    {"dictionaryLength", "Error!!\n",
     "The atoms in the dictionary dictionary X are of length %i and should be of length %i\n"}};
constexpr Wording kToleranceNotScalar{"toleranceNotScalar", "The tolerance should be a scalar"};
constexpr Wording kBudgetNotScalar{"budgetNotScalar",
                                   "The maximum number of atoms should be a scalar"};
constexpr Wording kIndicesNotVector{"initialSubspace",
                                    "The index's of the initial subspace should be a vector"};
constexpr Wording kImageNotFinite{"notFinite", "The image must not contain NaN or Inf"};
constexpr Wording kDictionaryYNotFinite{"notFinite", "Dictionary Y must not contain NaN or Inf"};
constexpr Wording kDictionaryXNotFinite{"notFinite", "Dictionary X must not contain NaN or Inf"};
constexpr Wording kToleranceNotFinite{"notFinite", "The tolerance must be a finite number"};
constexpr Wording kBudgetNotFinite{"notFinite",
                                   "The maximum number of atoms must be a finite number"};

struct ImageSizes {
  ulng szSpaceY = 0, szSpaceX = 0, szSpaceYX = 0, nAtomsY = 0, nAtomsX = 0;
};

struct InitialSubspace {
  double* indX = nullptr;
  double* indY = nullptr;
  ulng numInd = 0;
};

void CheckInputs(const std::vector<Argument>& inputs) {
  const int nrhs = static_cast<int>(inputs.size());
  if (nrhs < 3 || nrhs > 8) Refuse("nargin", "Wrong number of input arguments");
  CheckInputTypes(inputs.data(), nrhs, "Input must be double, real, full,and nonstring");
  CheckInputDimensions(inputs.data(), nrhs);
}

ImageSizes ReadSizes(const std::vector<Argument>& inputs) {
  if (inputs[0].Empty()) Refuse("emptyImage", "The image matrix is empty!!\n");
  ImageSizes sizes;
  sizes.szSpaceY = static_cast<ulng>(inputs[0].rows);
  sizes.szSpaceX = static_cast<ulng>(inputs[0].columns);
  sizes.szSpaceYX = static_cast<ulng>(Elements(sizes.szSpaceY, sizes.szSpaceX));
  sizes.nAtomsY = ReadDictionary(inputs[1], sizes.szSpaceY, kDictionaryY);
  sizes.nAtomsX = ReadDictionary(inputs[2], sizes.szSpaceX, kDictionaryX);
  if (std::size_t{sizes.nAtomsY} + sizes.nAtomsX <= 2)
    Refuse("dictionarySize",
           "One dictionary should have more than 1 atom and the other should have at least one!!",
           FormatLine("Dictionary Y has %i atoms and dictionary X has %i atoms\n!",
                      static_cast<int>(sizes.nAtomsY), static_cast<int>(sizes.nAtomsX)));
  RequireFinite(inputs[0], kImageNotFinite);
  RequireFinite(inputs[1], kDictionaryYNotFinite);
  RequireFinite(inputs[2], kDictionaryXNotFinite);
  return sizes;
}

double ReadTolerance(const std::vector<Argument>& inputs) {
  if (inputs.size() < 4 || inputs[3].Empty()) return 6.5;
  const double tolerance1 = ReadScalar(inputs[3], kToleranceNotScalar);
  RequireFinite(inputs[3], kToleranceNotFinite);
  return tolerance1;
}

// 0 means no budget. A negative budget wraps to a huge count, which the
// bound check refuses with its message.
ulng ReadBudget(const std::vector<Argument>& inputs) {
  if (inputs.size() < 5 || inputs[4].Empty()) return 0;
  const double No = ReadScalar(inputs[4], kBudgetNotScalar);
  RequireFinite(inputs[4], kBudgetNotFinite);
  return TruncateToUlngModular(No);
}

// Lengths are compared before they are narrowed, so a huge vector cannot
// wrap to an acceptable length.
ulng IndexVectorLength(const Argument& indices, ulng szSpaceYX) {
  const std::size_t length = ReadVectorLength(indices, kIndicesNotVector);
  if (length > szSpaceYX) Refuse("initialSubspace", "The initial subspace is too large");
  return static_cast<ulng>(length);
}

InitialSubspace ReadInitialSubspace(const std::vector<Argument>& inputs, ulng szSpaceYX) {
  const std::size_t nrhs = inputs.size();
  if (nrhs == 6)
    Refuse("initialSubspace",
           "Index's from dictionaries X and Y for the initial subspace need to be provided!!");
  InitialSubspace initial;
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

// What the pursuit takes for granted: a budget within reach, a tolerance of
// at least 0, initial indices inside their dictionaries.
void CheckPursuitArguments(const ImageSizes& sizes, double tolerance1, ulng No,
                           const InitialSubspace& initial) {
  const std::string refusal = BudgetOrToleranceRefusal(
      No, AtomLimit(sizes.szSpaceYX, sizes.nAtomsY, sizes.nAtomsX), tolerance1);
  if (!refusal.empty()) Refuse("refused", kExitedEarly, refusal);
  if (!IndicesInRange(initial.indX, sizes.nAtomsX, initial.numInd) ||
      !IndicesInRange(initial.indY, sizes.nAtomsY, initial.numInd))
    Refuse("indexOutOfRange", "Demanded index's are out of dictionary!!\n");
}

// Outputs 2 to 7 from the workspace; the bases are handed over, not copied.
void StoreOutputs(int nlhs, mxArray* plhs[], TarvexWorkspace& w, const ImageSizes& sizes) {
  const ulng nChosen = w.nChosen;
  SetVarFrom(plhs[1], w.vIY.Data(), 1, nChosen);
  SetVarFrom(plhs[2], w.vIX.Data(), 1, nChosen);
  HandOver(plhs[3], w.mBeta.Release(nChosen), sizes.szSpaceYX, nChosen);
  SetVarFrom(plhs[4], w.vCn.Data(), 1, nChosen);
  HandOver(plhs[5], w.mOrthogonal.Release(nChosen), sizes.szSpaceYX, nChosen);
  if (nlhs == 7) {
    // In double: the linear index of a large grid does not fit 32 bits.
    double* vIXYBig = SetVar(plhs[6], 1, nChosen);
    for (ulng k = 0; k < nChosen; ++k)
      vIXYBig[k] = (w.vIX.Data()[k] - 1) * static_cast<double>(sizes.nAtomsY) + w.vIY.Data()[k];
  }
}

void RunTarvexMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  CheckInputs(inputs);
  const ImageSizes sizes = ReadSizes(inputs);
  const double tolerance1 = ReadTolerance(inputs);
  const ulng No = ReadBudget(inputs);
  const InitialSubspace initial = ReadInitialSubspace(inputs, sizes.szSpaceYX);
  if (nlhs <= 5 || nlhs > 7) Refuse("nargout", "Wrong number of output arguments!");
  CheckPursuitArguments(sizes, tolerance1, No, initial);

  double* mApproxImage = SetVar(plhs[0], sizes.szSpaceY, sizes.szSpaceX);
  TarvexWorkspace workspace(HostAllocator());
  StopSource interrupt = HostStopSource();
  const TarvexStatus status = TarvexPursuit(
      mApproxImage, inputs[0].Data(), inputs[1].Data(), inputs[2].Data(), tolerance1,
      sizes.szSpaceX, sizes.szSpaceY, sizes.nAtomsX, sizes.nAtomsY, No, initial.indY, initial.indX,
      initial.numInd, workspace, StopPoll{&interrupt, true});
  if (status == TarvexStatus::kDuplicate) Refuse("refused", kExitedEarly, kDuplicateInitialAtom);
  StoreOutputs(nlhs, plhs, workspace, sizes);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunTarvexMex(nlhs, plhs, nrhs, prhs); });
}
