// The checks of the projected pursuit's arguments, in its own words, for
// every host: the Octave/MATLAB gateway, the batch plug-in and the Python
// module read their inputs through these, as Arguments, so that each refuses
// what the others refuse with the same message.
#ifndef QUENLO_SOURCE_QUENLO_ARGUMENTS_H
#define QUENLO_SOURCE_QUENLO_ARGUMENTS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Gateway/ArgumentReaders.h"
#include "Gateway/ArgumentTable.h"
#include "MatrixOperations.h"
#include "Pursuit/SeparableOMP.h"
#include "QuenloLimits.h"
#include "my_types.h"

inline constexpr double kQuenloToleranceShare = 0.0005;  // of the image's norm

inline constexpr const char* kQuenloArrayFiniteRule = "must not contain NaN or Inf";
inline constexpr const char* kQuenloNotNegativeRule = "must be finite and not negative";
inline constexpr const char* kQuenloCountRule = "must be a finite whole number";
inline constexpr const char* kQuenloStepsRule = "must be a finite whole number, not negative";
inline constexpr const char* kQuenloStepsTooLargeRule = "must be less than 2^32";
inline constexpr Wording kQuenloImageNotFinite{kReasonNotFinite, "The image must not contain NaN or Inf",
                                               nullptr, kQuenloArrayFiniteRule};
inline constexpr Wording kQuenloColumnsNotFinite{
    kReasonNotFinite, "The column dictionary must not contain NaN or Inf", nullptr,
    kQuenloArrayFiniteRule};
inline constexpr Wording kQuenloRowsNotFinite{kReasonNotFinite,
                                              "The row dictionary must not contain NaN or Inf",
                                              nullptr, kQuenloArrayFiniteRule};

// The matching-pursuit step is the one for unit-norm atoms: with atoms of
// norm s it removes s^2 times their component, so the coefficients are off by
// that factor and for s^2 >= 2 the residual grows at every step. Each column
// of both dictionaries must have norm 1 within this bound, which passes
// columns normalised in single precision and refuses any scale a caller
// forgot.
inline constexpr double kQuenloUnitNormTolerance = 1e-6;

inline constexpr Wording kQuenloNotUnitNorm{kReasonNotUnitNorm,
                                            "The columns of both dictionaries must have unit norm"};

// How the gateway names each optional scalar in its refusals.
struct QuenloScalarName {
  Wording notFinite;
  Wording negative;  // no reason: a negative value has a meaning
  Wording tooLarge{};  // counts only: 2^32 or more
};
inline constexpr QuenloScalarName kQuenloToleranceWords{
    {kReasonNotFinite, "The tolerance must be a finite number", nullptr, kQuenloNotNegativeRule},
    {kReasonNegative, "The tolerance must not be negative", nullptr, kQuenloNotNegativeRule}};
inline constexpr QuenloScalarName kQuenloBudgetWords{
    {kReasonNotFinite, "The atom budget must be a finite number", nullptr, kQuenloCountRule}, {}};
inline constexpr QuenloScalarName kQuenloToleranceProjWords{
    {kReasonNotFinite, "The projection tolerance must be a finite number", nullptr,
     kQuenloNotNegativeRule},
    {kReasonNegative, "The projection tolerance must not be negative", nullptr,
     kQuenloNotNegativeRule}};
inline constexpr QuenloScalarName kQuenloProjPeriodWords{
    {kReasonNotFinite, "The projection mode must be a finite number", nullptr, kQuenloCountRule}, {}};
inline constexpr QuenloScalarName kQuenloIterationsWords{
    {kReasonNotFinite, "The number of steps must be a finite number", nullptr, kQuenloStepsRule},
    {kReasonNegative, "The number of steps must not be negative", nullptr, kQuenloStepsRule},
    {kReasonTooLarge, "The number of steps must be less than 2^32", nullptr,
     kQuenloStepsTooLargeRule}};
inline constexpr QuenloScalarName kQuenloIterationsProjWords{
    {kReasonNotFinite, "The number of projection steps must be a finite number", nullptr,
     kQuenloStepsRule},
    {kReasonNegative, "The number of projection steps must not be negative", nullptr,
     kQuenloStepsRule},
    {kReasonTooLarge, "The number of projection steps must be less than 2^32", nullptr,
     kQuenloStepsTooLargeRule}};
inline constexpr Wording kQuenloNargin{kReasonNargin, "Wrong number of input arguments", nullptr,
                                       "Quenlo_Mex takes 3 to 11 inputs"};
inline constexpr Wording kQuenloInitialIndices{
    kReasonInitialIndices, "Initial indexes should be provided for both dictionaries!\n", nullptr,
    "must be given with {11} (initial indices for both dictionaries)"};
inline constexpr Wording kQuenloBudgetTooLarge{
    kReasonBudget, "Error!",
    "The minimum number of atoms %.15g must be greater than 0 and less than %i!\n"};
inline constexpr Wording kQuenloIndexOutOfRange{
    kReasonIndexOutOfRange, "Demanded index's are out of dictionary!!\n", nullptr,
    "must index atoms of its dictionary, which has %i"};
inline constexpr Wording kQuenloDuplicate{kReasonDuplicate,
                                          "Duplicate entry in initial subspace indices!", nullptr,
                                          "{10} and {11} must not give an atom pair twice"};

// Quenlo_Mex's inputs; QuenloBlocks_Mex shares all but the image and the
// initial pairs, at the same positions.
inline constexpr ArgumentRow kQuenloImage{1, "image", "image"};
inline constexpr ArgumentRow kQuenloColumns{2, "dictColumns", "Cd"};
inline constexpr ArgumentRow kQuenloRows{3, "dictRows", "Rd"};
inline constexpr ArgumentRow kQuenloTolerance{
    4, "tolerance", "tol", Fallback::kComputed, 0, "0.0005 * norm (image, 'fro')",
    {&kNotScalar, &kQuenloToleranceWords.notFinite, &kQuenloToleranceWords.negative}};
inline constexpr ArgumentRow kQuenloBudget{5, "nMaxAtoms", "max_atoms", Fallback::kComputed, 0,
                                            "numel (image)",
                                            {&kNotScalar, &kQuenloBudgetWords.notFinite}};
inline constexpr ArgumentRow kQuenloToleranceProj{
    6, "toleranceProj", "proj_tol", Fallback::kValue, 0.001, "0.001",
    {&kNotScalar, &kQuenloToleranceProjWords.notFinite, &kQuenloToleranceProjWords.negative}};
inline constexpr ArgumentRow kQuenloProjPeriod{7, "projPeriod", "mode", Fallback::kValue, 0, "0",
                                                {&kNotScalar, &kQuenloProjPeriodWords.notFinite}};
inline constexpr ArgumentRow kQuenloIterations{
    8, "nIterations", "steps", Fallback::kValue, 7000, "7000",
    {&kNotScalar, &kQuenloIterationsWords.notFinite, &kQuenloIterationsWords.negative}};
inline constexpr ArgumentRow kQuenloIterationsProj{
    9, "nIterationsProj", "proj_steps", Fallback::kValue, 7000, "7000",
    {&kNotScalar, &kQuenloIterationsProjWords.notFinite, &kQuenloIterationsProjWords.negative}};
inline constexpr ArgumentRow kQuenloColumnIndices{10, "indDictColumn", "ic", Fallback::kNone};
inline constexpr ArgumentRow kQuenloRowIndices{11, "indDictRow", "ir", Fallback::kNone};
inline constexpr ArgumentRow kQuenloArguments[] = {
    kQuenloImage,          kQuenloColumns,       kQuenloRows,       kQuenloTolerance,
    kQuenloBudget,         kQuenloToleranceProj, kQuenloProjPeriod, kQuenloIterations,
    kQuenloIterationsProj, kQuenloColumnIndices, kQuenloRowIndices};
inline constexpr const char* kQuenloTypeMessage = "Input must be double, real, full";
inline constexpr ArgumentTable kQuenloTable{"Quenlo_Mex", "quenlo", kQuenloArguments,
                                            &kQuenloNargin, kQuenloTypeMessage};


// Refuses a dictionary of nAtoms columns of szAtom rows, input number
// position, with a column whose norm is not 1 within
// kQuenloUnitNormTolerance, naming the first such column.
inline void RequireUnitNormColumns(const double* mDictionary, ulng szAtom, ulng nAtoms,
                                   std::size_t position) {
  const char* name = position == kQuenloColumns.position ? "column" : "row";
  for (ulng i = 0; i < nAtoms; ++i) {
    const double norm = Norm(mDictionary + Elements(szAtom, i), szAtom, 1);
    if (!(std::fabs(norm - 1) <= kQuenloUnitNormTolerance))
      Refuse(kQuenloNotUnitNorm, position,
             FormatLine("Column %u of the %s dictionary has norm %.10g; normalise both "
                        "dictionaries (within %g)\n",
                        static_cast<unsigned>(i + 1), name, norm, kQuenloUnitNormTolerance),
             FormatLine("must have columns of norm 1 (within %g); column %u has norm %.10g",
                        kQuenloUnitNormTolerance, static_cast<unsigned>(i + 1), norm));
  }
}

// A step limit: a count (ReadCount), truncated toward zero.
inline ulng ReadQuenloStepLimit(const std::vector<Argument>& inputs, const ArgumentRow& row,
                                const QuenloScalarName& name) {
  return ReadCount(ReadScalarInput(inputs, row), row.position,
                   {name.negative, {}, name.tooLarge});
}

struct QuenloArguments {
  double* mImage = nullptr;
  double* mDictColumns = nullptr;
  double* mDictRows = nullptr;
  ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
  double tolerance = 0, toleranceProj = 0;
  double budget = 0;  // as given, judged by CheckQuenloPursuitArguments
  ulng nMaxAtoms = 0, nIterations = 0, nIterationsProj = 0;
  lng projPeriod = 0;
  double* vIndDictColumn = nullptr;
  double* vIndDictRow = nullptr;
  ulng numInd = 0;
};

// The image and the dictionaries, every value finite. blocks: for a batch
// call, the whole array of blocks, of which image is the first block; every
// block's values are checked then, on nWorkers workers, a refused one named.
inline void ReadQuenloShapes(QuenloArguments& a, const Argument& image, const Argument& columns,
                             const Argument& rows, const Argument* blocks = nullptr,
                             std::size_t nWorkers = 1) {
  RequireNotEmpty(image, "Image");
  a.mImage = image.Data();
  a.nRows = static_cast<ulng>(image.rows);
  a.nColumns = static_cast<ulng>(image.columns);
  a.nAtomsColumn = ReadAtoms(columns, a.nRows);
  a.mDictColumns = columns.Data();
  a.nAtomsRow = ReadAtoms(rows, a.nColumns);
  a.mDictRows = rows.Data();
  RequireFiniteBlocks(blocks != nullptr ? *blocks : image, image.Elements(), kQuenloImageNotFinite,
                      nWorkers);
  RequireFinite(columns, kQuenloColumnsNotFinite);
  RequireFinite(rows, kQuenloRowsNotFinite);
}

// The projection tolerance, the projection mode and the two step limits.
inline void ReadQuenloSteps(QuenloArguments& a, const std::vector<Argument>& inputs) {
  a.toleranceProj = ReadScalarInput(inputs, kQuenloToleranceProj);
  a.projPeriod = TruncateToLong(ReadScalarInput(inputs, kQuenloProjPeriod));
  a.nIterations = ReadQuenloStepLimit(inputs, kQuenloIterations, kQuenloIterationsWords);
  a.nIterationsProj =
      ReadQuenloStepLimit(inputs, kQuenloIterationsProj, kQuenloIterationsProjWords);
}

inline ulng ImageElements(const QuenloArguments& a) {
  return static_cast<ulng>(Elements(a.nRows, a.nColumns));
}

// Every input of a call of one image, in Quenlo_Mex's order.
inline QuenloArguments ReadQuenloArguments(const std::vector<Argument>& inputs) {
  QuenloArguments a;
  ReadQuenloShapes(a, InputOf(inputs, kQuenloImage), InputOf(inputs, kQuenloColumns),
                   InputOf(inputs, kQuenloRows));
  // The image's norm is only worth computing when it is needed.
  a.tolerance = GivenInput(inputs, kQuenloTolerance) != nullptr
                    ? ReadScalarInput(inputs, kQuenloTolerance)
                    : Norm(a.mImage, ImageElements(a), 1) * kQuenloToleranceShare;
  a.budget = GivenInput(inputs, kQuenloBudget) != nullptr ? ReadScalarInput(inputs, kQuenloBudget)
                                                          : static_cast<double>(ImageElements(a));
  ReadQuenloSteps(a, inputs);
  // The initial pairs are passed together or not at all.
  const Argument* columnIndices = PassedInput(inputs, kQuenloColumnIndices);
  const Argument* rowIndices = PassedInput(inputs, kQuenloRowIndices);
  if (columnIndices != nullptr && rowIndices == nullptr)
    Refuse(kQuenloInitialIndices, kQuenloColumnIndices.position);
  if (rowIndices != nullptr) {
    a.numInd = ReadColumnIndexCount(*columnIndices, a.nAtomsColumn);
    CheckRowIndexCount(*rowIndices, a.numInd);
    a.vIndDictColumn = columnIndices->Data();  // null when empty
    a.vIndDictRow = rowIndices->Data();
  }
  return a;
}

// Whether an initial pair repeats an earlier one; a repeat would be taken
// again at every later step, since it never adds an atom.
inline bool HasRepeatedPair(const QuenloArguments& a) {
  std::vector<std::uint64_t> keys(a.numInd);
  for (ulng p = 0; p < a.numInd; ++p)
    keys[p] = static_cast<std::uint64_t>(TruncateToLong(a.vIndDictColumn[p])) +
              std::uint64_t{a.nAtomsColumn} * static_cast<std::uint64_t>(TruncateToLong(a.vIndDictRow[p]));
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

// A budget as given, judged: once truncated toward zero, 0 to the atom bound
// (a negative one, -0.5 too, refused; printed as given when refused).
// Returns the count, a budget of 0 read as the largest, as the orthogonal
// pursuit reads it.
inline ulng CheckQuenloBudget(const QuenloArguments& a, double budget) {
  const std::uint64_t minimum = AtomBound(a.nRows, a.nColumns, a.nAtomsColumn, a.nAtomsRow);
  const double largest = std::min(static_cast<double>(minimum), kCountEnd - 1);
  if (!CountWithin(budget, largest))
    Refuse(kQuenloBudgetTooLarge, kQuenloBudget.position,
           FormatLine(kQuenloBudgetTooLarge.detail, budget, static_cast<int>(largest)),
           FormatLine("must be a whole number from 0 (the largest) to %i, the atoms the pursuit "
                      "can reach",
                      static_cast<int>(largest)));
  const ulng count = static_cast<ulng>(budget);
  return count != 0 ? count : static_cast<ulng>(largest);
}

// What the pursuit takes for granted: a budget within reach, initial pairs
// inside their dictionaries, none repeated, and unit-norm atoms (judged last,
// so every other misuse is named first). Sets nMaxAtoms.
inline void CheckQuenloPursuitArguments(QuenloArguments& a) {
  const ulng nMaxAtoms = CheckQuenloBudget(a, a.budget);
  if (!IndicesInRange(a.vIndDictColumn, a.nAtomsColumn, a.numInd))
    Refuse(kQuenloIndexOutOfRange, kQuenloColumnIndices.position, a.nAtomsColumn);
  if (!IndicesInRange(a.vIndDictRow, a.nAtomsRow, a.numInd))
    Refuse(kQuenloIndexOutOfRange, kQuenloRowIndices.position, a.nAtomsRow);
  if (HasRepeatedPair(a)) Refuse(kQuenloDuplicate, 0);
  RequireUnitNormColumns(a.mDictColumns, a.nRows, a.nAtomsColumn, kQuenloColumns.position);
  RequireUnitNormColumns(a.mDictRows, a.nColumns, a.nAtomsRow, kQuenloRows.position);
  a.nMaxAtoms = nMaxAtoms;
}

// The warning given when the step limit ended the run with the residual norm
// still at or above the tolerance: a result the caller may not want.
inline std::string QuenloStepLimitMessage(const QuenloArguments& a, double normResidule) {
  return FormatLine("The step limit of %u steps ended the run with the residual norm %g, above "
                    "the tolerance %g",
                    static_cast<unsigned>(a.nIterations), normResidule, a.tolerance);
}

// The warning given when a run ended on the selection floor with the residual
// norm still at or above the tolerance: no free atom could help any more.
inline std::string QuenloStoppedShortMessage(double normResidule, double tolerance) {
  return FormatLine("Tolerance not reached: no free atom has an inner product of %g or more with "
                    "the residual; residual norm %g, tolerance %g (%g above it)",
                    kSelectionFloor, normResidule, tolerance, normResidule - tolerance);
}

#endif
