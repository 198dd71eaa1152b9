// The host's entry to the projected pursuit:
//   [approx, iColumn, iRow, coefficients(, nProjSteps)] = Quenlo_Mex(image,
//     dictColumns, dictRows, tolerance, nMaxAtoms, toleranceProj, projPeriod,
//     nIterations, nIterationsProj, indDictColumn, indDictRow)
// Every argument is checked before any work is done; inputs 4 to 9 take
// their default when absent or empty, so [] holds the place of a default.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Gateway/GatewayGuard.h"
#include "Gateway/MexReaders.h"
#include "MatrixOperations.h"
#include "Quenlo.h"
#include "mex.h"
#include "my_types.h"

namespace {

constexpr const char* kPlugIn = "Quenlo_Mex";
constexpr double kToleranceShare = 0.0005;  // of the image's norm
constexpr double kDefaultToleranceProj = 0.001;
constexpr lng kDefaultProjPeriod = 0;
constexpr ulng kDefaultIterations = 7000;

constexpr Wording kImageNotFinite{"notFinite", "The image must not contain NaN or Inf"};
constexpr Wording kColumnsNotFinite{"notFinite",
                                    "The column dictionary must not contain NaN or Inf"};
constexpr Wording kRowsNotFinite{"notFinite", "The row dictionary must not contain NaN or Inf"};

// How the gateway names each optional scalar in its refusals.
struct ScalarName {
  Wording notFinite;
  Wording negative;  // reason null: a negative value has a meaning
};
constexpr ScalarName kTolerance{{"notFinite", "The tolerance must be a finite number"},
                                {"negative", "The tolerance must not be negative"}};
constexpr ScalarName kBudget{{"notFinite", "The atom budget must be a finite number"}, {}};
constexpr ScalarName kToleranceProj{
    {"notFinite", "The projection tolerance must be a finite number"},
    {"negative", "The projection tolerance must not be negative"}};
constexpr ScalarName kProjPeriod{{"notFinite", "The projection mode must be a finite number"}, {}};
constexpr ScalarName kIterations{
    {"notFinite", "The number of steps must be a finite number"},
    {"negative", "The number of steps must not be negative"}};
constexpr ScalarName kIterationsProj{
    {"notFinite", "The number of projection steps must be a finite number"},
    {"negative", "The number of projection steps must not be negative"}};

// A scalar that has passed its reader's shape check: finite, and not negative
// where that has no meaning.
void CheckValue(const Argument& input, const ScalarName& name) {
  RequireFinite(input, name.notFinite);
  if (name.negative.reason != nullptr && input.data[0] < 0) Refuse(name.negative);
}

double ReadDouble(const std::vector<Argument>& inputs, std::size_t k, double fallback,
                  const ScalarName& name) {
  if (inputs.size() < k || inputs[k - 1].Empty()) return fallback;
  const double value = GetDouble(inputs[k - 1]);
  CheckValue(inputs[k - 1], name);
  return value;
}

ulng ReadUlng(const std::vector<Argument>& inputs, std::size_t k, ulng fallback,
              const ScalarName& name) {
  if (inputs.size() < k || inputs[k - 1].Empty()) return fallback;
  const ulng value = Getulng(inputs[k - 1]);
  CheckValue(inputs[k - 1], name);
  return value;
}

lng ReadLong(const std::vector<Argument>& inputs, std::size_t k, lng fallback,
             const ScalarName& name) {
  if (inputs.size() < k || inputs[k - 1].Empty()) return fallback;
  const lng value = GetLong(inputs[k - 1]);
  CheckValue(inputs[k - 1], name);
  return value;
}

struct QuenloArguments {
  double* mImage = nullptr;
  double* mDictColumns = nullptr;
  double* mDictRows = nullptr;
  ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
  double tolerance = 0, toleranceProj = 0;
  ulng nMaxAtoms = 0, nIterations = 0, nIterationsProj = 0;
  lng projPeriod = 0;
  double* vIndDictColumn = nullptr;
  double* vIndDictRow = nullptr;
  ulng numInd = 0;
};

QuenloArguments ReadArguments(const std::vector<Argument>& inputs) {
  const std::size_t nrhs = inputs.size();
  QuenloArguments a;
  a.mImage = GetImage(inputs[0], a.nRows, a.nColumns);
  a.mDictColumns = GetDict(inputs[1], a.nRows, a.nAtomsColumn);
  a.mDictRows = GetDict(inputs[2], a.nColumns, a.nAtomsRow);
  RequireFinite(inputs[0], kImageNotFinite);
  RequireFinite(inputs[1], kColumnsNotFinite);
  RequireFinite(inputs[2], kRowsNotFinite);
  const ulng szImage = static_cast<ulng>(Elements(a.nRows, a.nColumns));
  // The image's norm is only worth computing when it is needed.
  a.tolerance = (nrhs >= 4 && !inputs[3].Empty())
                    ? ReadDouble(inputs, 4, 0, kTolerance)
                    : Norm(a.mImage, szImage, 1) * kToleranceShare;
  a.nMaxAtoms = ReadUlng(inputs, 5, szImage, kBudget);
  a.toleranceProj = ReadDouble(inputs, 6, kDefaultToleranceProj, kToleranceProj);
  a.projPeriod = ReadLong(inputs, 7, kDefaultProjPeriod, kProjPeriod);
  a.nIterations = ReadUlng(inputs, 8, kDefaultIterations, kIterations);
  a.nIterationsProj = ReadUlng(inputs, 9, kDefaultIterations, kIterationsProj);
  if (nrhs == 10) Refuse("initialIndices", "Initial indexes should be provided for both dictionaries!\n");
  if (nrhs == 11) {
    a.vIndDictColumn = GetVIndDictColumn(inputs[9], a.nAtomsColumn, a.numInd);
    a.vIndDictRow = GetVIndDictRow(inputs[10], a.numInd);
  }
  return a;
}

// Whether an initial pair repeats an earlier one; a repeat would be taken
// again at every later step, since it never adds an atom.
bool HasRepeatedPair(const QuenloArguments& a) {
  std::vector<std::uint64_t> keys(a.numInd);
  for (ulng p = 0; p < a.numInd; ++p)
    keys[p] = static_cast<std::uint64_t>(TruncateToLong(a.vIndDictColumn[p])) +
              std::uint64_t{a.nAtomsColumn} * static_cast<std::uint64_t>(TruncateToLong(a.vIndDictRow[p]));
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

// What the pursuit takes for granted: a budget within reach and initial pairs
// inside their dictionaries, none repeated.
void CheckPursuitArguments(const QuenloArguments& a) {
  const std::uint64_t minimum = AtomBound(a.nRows, a.nColumns, a.nAtomsColumn, a.nAtomsRow);
  if (a.nMaxAtoms > minimum)
    // Reached only when minimum < nMaxAtoms, so it fits in 32 bits.
    Refuse("budget", "Error!",
           FormatLine("The minimum number of atoms %i must be greater than 0 and less than %i!\n",
                      static_cast<int>(a.nMaxAtoms), static_cast<int>(minimum)));
  if (!IndicesInRange(a.vIndDictColumn, a.nAtomsColumn, a.numInd) ||
      !IndicesInRange(a.vIndDictRow, a.nAtomsRow, a.numInd))
    Refuse("indexOutOfRange", "Demanded index's are out of dictionary!!\n");
  if (HasRepeatedPair(a)) Refuse("duplicate", "Duplicate entry in initial subspace indices!");
}

void RunQuenloMex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // Unsigned, so that a negative count is refused as well.
  if (static_cast<unsigned>(nrhs) - 3u > 8u) Refuse("nargin", "Wrong number of input arguments");
  const std::vector<Argument> inputs = ArgumentsOf(nrhs, prhs);
  CheckInputTypes(inputs.data(), nrhs, "Input must be double, real, full");
  CheckInputDimensions(inputs.data(), nrhs);
  QuenloArguments a = ReadArguments(inputs);
  if (static_cast<unsigned>(nlhs) - 4u > 1u) Refuse("nargout", "Wrong number of output arguments");
  CheckPursuitArguments(a);

  double* mApproxImage = SetVar(plhs[0], a.nRows, a.nColumns);
  // Room for the largest budget the driver accepts: never more than the image size.
  const std::size_t szImage = Elements(a.nRows, a.nColumns);
  Scratch<double> vIAtomColumn = NewScratch(szImage);
  Scratch<double> vIAtomRow = NewScratch(szImage);
  Scratch<double> vCoefficients = NewScratch(szImage);
  ulng nChosen = 0, nProjSteps = 0;
  Quenlo(a.mImage, a.mDictColumns, a.mDictRows, a.tolerance, a.nMaxAtoms, a.toleranceProj,
         a.projPeriod, a.nIterations, a.nIterationsProj, a.vIndDictColumn, a.vIndDictRow,
         mApproxImage, vIAtomColumn.get(), vIAtomRow.get(), vCoefficients.get(), nChosen, a.numInd,
         a.nRows, a.nColumns, a.nAtomsColumn, a.nAtomsRow, nProjSteps);

  SetVarFrom(plhs[1], vIAtomColumn.get(), 1, nChosen);
  SetVarFrom(plhs[2], vIAtomRow.get(), 1, nChosen);
  SetVarFrom(plhs[3], vCoefficients.get(), 1, nChosen);
  if (nlhs == 5) SetVar(plhs[4], 1, 1)[0] = static_cast<double>(nProjSteps);
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  RunGateway(kPlugIn, [&] { RunQuenloMex(nlhs, plhs, nrhs, prhs); });
}
