// The checks of the three-way pursuit's arguments, for every host: the
// Octave/MATLAB plug-in and the Python module read their inputs through
// these, so that each refuses what the other refuses with the same message.
// What it shares with the two-way batch (the tolerance, the budget, the
// thread count, the masks' values) is judged by the two-way checks, in
// their words.
//
//   cubes, Y, X, Z, tol, No, nThreads, masks   (Tarvex3Blocks_Mex's inputs)
//   ..., masks, indY, indX, indZ               (the pursuit of one cube: its
//                                               initial atoms, 1-based)
#ifndef TARVEX3_SOURCE_TARVEX3_ARGUMENTS_H
#define TARVEX3_SOURCE_TARVEX3_ARGUMENTS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Batch/BlockMasks.h"
#include "Gateway/ArgumentTable.h"
#include "Gateway/BlockReaders.h"
#include "Gateway/MaskReaders.h"
#include "Gateway/OutputCheck.h"
#include "Gateway/Refusal.h"
#include "Omp3Problem.h"
#include "Tarvex/Source/TarvexArguments.h"
#include "Tarvex3BlockProblem.h"

inline constexpr Wording kTarvex3Nargin{kReasonNargin, "Wrong number of input arguments", nullptr,
                                        "Tarvex3Blocks_Mex takes 4 to 8 inputs"};
inline constexpr Wording kTarvex3EmptyCubes{kReasonEmptyInput, "The cubes are empty!!\n", nullptr,
                                            "must not be empty"};
inline constexpr Wording kTarvex3CubesNotFinite{
    kReasonNotFinite, "The cubes must not contain NaN or Inf", nullptr, "must not contain NaN or Inf"};
inline constexpr Wording kTarvex3DictionaryZNotFinite{
    kReasonNotFinite, "Dictionary Z must not contain NaN or Inf", nullptr,
    "must not contain NaN or Inf"};
inline constexpr DictionaryWording kTarvex3DictionaryY{
    {},
    {kReasonDictionaryLength, "Error!!\n",
     "The atoms in dictionary Y are of length %i and should be of length %i\n",
     "must have %2$i rows, one per row of the cubes, not %1$i"}};
inline constexpr DictionaryWording kTarvex3DictionaryX{
    {},
    {kReasonDictionaryLength, "Error!!\n",
     "The atoms in dictionary X are of length %i and should be of length %i\n",
     "must have %2$i rows, one per column of the cubes, not %1$i"}};
inline constexpr DictionaryWording kTarvex3DictionaryZ{
    {},
    {kReasonDictionaryLength, "Error!!\n",
     "The atoms in dictionary Z are of length %i and should be of length %i\n",
     "must have %2$i rows, one per layer of the cubes' depth, not %1$i"}};
inline constexpr Wording kTarvex3MaskSize{kReasonMaskSize,
                                          "The mask must have the size of the cubes or of one cube",
                                          "The mask has %i rows and %i columns\n",
                                          "must have the shape of the cubes or of one cube"};
inline constexpr Wording kTarvex3TooManyAtoms{
    kReasonDictionarySize, "The three dictionaries have too many atoms together", nullptr,
    "{2}, {3} and {4} must have fewer than 2^31 atoms together"};

inline constexpr ArgumentRow kTarvex3Cubes{
    .position = 1, .name = "cubes", .keyword = "blocks", .shape = Shape::kCubes};
// The batch's cubes, which may be single precision (coded in single
// precision, Tarvex3Blocks.h); the pursuit of one cube reads doubles.
inline constexpr ArgumentRow kTarvex3BatchCubes{.position = 1,
                                                .name = "cubes",
                                                .keyword = "blocks",
                                                .shape = Shape::kCubes,
                                                .readsSingle = true};
inline constexpr ArgumentRow kTarvex3Y{2, "Y", "Y"};
inline constexpr ArgumentRow kTarvex3X{3, "X", "X"};
inline constexpr ArgumentRow kTarvex3Z{4, "Z", "Z"};
inline constexpr ArgumentRow kTarvex3Tolerance{
    5, "tol", "tol", Fallback::kValue, 6.5, "6.5",
    {&kTarvexToleranceNotScalar, &kTarvexToleranceNotFinite}};
inline constexpr ArgumentRow kTarvex3Budget{
    6, "No", "max_atoms", Fallback::kValue, 0, "0",
    {&kTarvexBudgetNotScalar, &kTarvexBudgetNotFinite}};
inline constexpr ArgumentRow kTarvex3Threads = ThreadCountInput(7);
inline constexpr ArgumentRow kTarvex3Masks{.position = 8,
                                           .name = "masks",
                                           .keyword = "masks",
                                           .fallback = Fallback::kNone,
                                           .stated = "every element known",
                                           .shape = Shape::kOwnReader};
inline constexpr ArgumentRow kTarvex3Arguments[] = {
    kTarvex3BatchCubes, kTarvex3Y,       kTarvex3X,       kTarvex3Z,
    kTarvex3Tolerance, kTarvex3Budget, kTarvex3Threads, kTarvex3Masks};
inline constexpr ArgumentTable kTarvex3Table{"Tarvex3Blocks_Mex", "tarvex3_blocks",
                                             kTarvex3Arguments, &kTarvex3Nargin,
                                             kTarvexTypeMessage};
// The pursuit of one cube reads the same inputs, then its initial atoms:
// indices into Y, X and Z, 1-based, all three or none.
inline constexpr ArgumentRow kTarvex3IndicesY{9, "indY", "iy", Fallback::kNone};
inline constexpr ArgumentRow kTarvex3IndicesX{10, "indX", "ix", Fallback::kNone};
inline constexpr ArgumentRow kTarvex3IndicesZ{11, "indZ", "iz", Fallback::kNone};
inline constexpr ArgumentRow kTarvex3CubeArguments[] = {
    kTarvex3Cubes,     kTarvex3Y,        kTarvex3X,        kTarvex3Z,
    kTarvex3Tolerance, kTarvex3Budget,   kTarvex3Threads,  kTarvex3Masks,
    kTarvex3IndicesY,  kTarvex3IndicesX, kTarvex3IndicesZ};
inline constexpr Wording kTarvex3CubeNargin{kReasonNargin, "Wrong number of input arguments",
                                            nullptr,
                                            "the pursuit of one cube takes 4 to 11 inputs"};
inline constexpr ArgumentTable kTarvex3CubeTable{"Tarvex3Blocks_Mex", "tarvex3",
                                                 kTarvex3CubeArguments, &kTarvex3CubeNargin,
                                                 kTarvexTypeMessage};
inline constexpr Wording kTarvex3NotOneCube{kReasonNotMatrix,
                                            "The cube must be a single cube of three dimensions",
                                            nullptr, "must be one cube, (rows, cols, depth)"};
inline constexpr Wording kTarvex3IndicesNotAll{
    kReasonInitialIndices,
    "Index's from dictionaries Y, X and Z for the initial subspace need to be provided!!", nullptr,
    "must be given with the other two of {9}, {10} and {11} (initial indices for the three "
    "dictionaries)"};
inline constexpr Wording kTarvex3IndexCountsDiffer{
    kReasonIndexCount, "The indexes of the initial subspace do not agree in number!", nullptr,
    "must have as many indices as {9} (%i), not %i"};
inline constexpr Wording kTarvex3SubspaceTooLarge{
    kReasonIndexCount, "The initial subspace is too large", nullptr,
    "must have no more indices than the cube has elements (%i)"};
inline constexpr Wording kTarvex3InitialWithMask{
    kReasonMaskWithInitial, "Initial atoms cannot be combined with a mask", nullptr,
    "cannot be given with {8}: the masked pursuit takes no initial atoms"};
inline constexpr Wording kTarvex3Duplicate{kReasonDuplicate, kTarvexExitedEarly};
inline constexpr const char* kTarvex3DuplicateRule =
    "{9}, {10} and {11} must not give an atom that shares its index into Y, or its pair of "
    "indices into X and Z, with the one before it, or lies in the span of the ones before it";

// The cubes of a rows x columns x depth x nCubes array (a three-dimensional
// array is one cube, a matrix one cube of depth 1).
struct CubeShape {
  std::size_t rows = 0, columns = 0, depth = 1, nCubes = 0;

  std::size_t Elements() const { return rows * columns * depth; }
  // The shape as the batch engine's blocks: the unfolded cubes.
  BlockShape Unfolded() const { return {rows, columns * depth, nCubes}; }
};

inline CubeShape ShapeOfCubes(const Argument& cubes) {
  CubeShape shape;
  shape.rows = cubes.rows;
  shape.depth = cubes.depth;
  shape.nCubes = cubes.depth > 0 ? cubes.pages / cubes.depth : 0;
  shape.columns = cubes.pages > 0 ? cubes.columns / cubes.pages : 0;
  return shape;
}

struct Tarvex3Call {
  Tarvex3BlockProblem problem;
  CubeShape shape;
  std::size_t nThreads = 0;
  BlockBudgets budgets;  // problem.vBudget points into it
};

// The two-way sizes of the unfolded cubes over (Y, kron(Z, X)), by which the
// two-way checks judge a budget.
inline TarvexSizes UnfoldedSizes(const ThreeWayDictionaryView& d) {
  TarvexSizes sizes;
  sizes.szSpaceY = static_cast<ulng>(d.SpaceY());
  sizes.szSpaceX = static_cast<ulng>(d.SpaceXZ());
  sizes.szSpaceYX = static_cast<ulng>(d.Space());
  sizes.nAtomsY = static_cast<ulng>(d.AtomsY());
  sizes.nAtomsX = static_cast<ulng>(d.AtomsXZ());
  sizes.largestAtomNorm = d.LargestAtomNorm();
  return sizes;
}

// check(value), a two-way check that refuses in its own words at its own
// input's position, refusing at input position instead.
template <class Check>
auto CheckedAt(std::size_t position, const Check& check) {
  return [position, check](double value) {
    try {
      return check(value);
    } catch (const Refusal& refusal) {
      throw Refusal(refusal.Reason(), refusal.Message(), refusal.Detail(), position,
                    refusal.Rule());
    }
  };
}

// A mask of one cube's shape (every cube's) or of the whole array's, read
// by the batch masks' reader as unfolded blocks.
inline BlockMasks ReadCubeMasks(const Argument* given, const CubeShape& shape) {
  if (given == nullptr) return {};
  Argument mask = *given;
  if (mask.realFullDouble || mask.logicals != nullptr) {
    const CubeShape masked = ShapeOfCubes(mask);
    const bool fits = mask.nDims <= 4 && mask.depth == shape.depth &&
                      masked.columns == shape.columns && masked.rows == shape.rows &&
                      (masked.nCubes == 1 || masked.nCubes == shape.nCubes);
    if (!fits) Refuse(kTarvex3MaskSize, mask.position, mask.rows, mask.columns);
    mask.pages = masked.nCubes;
    mask.nDims = 3;
  }
  return ReadBlockMasks(&mask, shape.Unfolded());
}

// The inputs Tarvex3Blocks_Mex and the pursuit of one cube share, once
// their count and types are checked: the dictionaries against the cubes,
// every element finite, the budgets then the tolerances as the two-way
// pursuit judges them, the thread count and the masks (without tolerances,
// every cube has the table's default), then the outputs.
inline Tarvex3Call ReadTarvex3Inputs(const std::vector<Argument>& inputs,
                                     const OutputCheck& outputs) {
  const Argument& cubes = InputOf(inputs, kTarvex3Cubes);
  if (cubes.Empty()) Refuse(kTarvex3EmptyCubes, cubes.position);
  Tarvex3Call call;
  call.shape = ShapeOfCubes(cubes);
  const Argument& y = InputOf(inputs, kTarvex3Y);
  const Argument& x = InputOf(inputs, kTarvex3X);
  const Argument& z = InputOf(inputs, kTarvex3Z);
  const ulng nAtomsY = ReadDictionary(y, call.shape.rows, kTarvex3DictionaryY);
  const ulng nAtomsX = ReadDictionary(x, call.shape.columns, kTarvex3DictionaryX);
  const ulng nAtomsZ = ReadDictionary(z, call.shape.depth, kTarvex3DictionaryZ);
  if (std::uint64_t{nAtomsY} * nAtomsX * nAtomsZ >= (std::uint64_t{1} << 31))
    Refuse(kTarvex3TooManyAtoms, 0);
  const Argument* threads = GivenInput(inputs, kTarvex3Threads);
  RequireFiniteBlocks(cubes, call.shape.Elements(), kTarvex3CubesNotFinite, CheckWorkers(threads));
  RequireFinite(y, kTarvexDictionaryYNotFinite);
  RequireFinite(x, kTarvexDictionaryXNotFinite);
  RequireFinite(z, kTarvex3DictionaryZNotFinite);
  Tarvex3BlockProblem& p = call.problem;
  p.mBlocks = cubes.Data();
  p.nBlocks = call.shape.nCubes;
  p.dictionary = ThreeWayDictionaryView({y.Data(), y.rows, y.columns}, {x.Data(), x.rows, x.columns},
                                        {z.Data(), z.rows, z.columns});
  const TarvexSizes sizes = UnfoldedSizes(p.dictionary);
  p.largestAtomNorm = sizes.largestAtomNorm;
  const BlockBounds tolerances = ReadBlockBounds(GivenInput(inputs, kTarvex3Tolerance), p.nBlocks,
                                                 *kTarvex3Tolerance.words.notFinite);
  call.budgets = ReadBlockBudgets(GivenInput(inputs, kTarvex3Budget), p.nBlocks,
                                  *kTarvex3Budget.words.notFinite,
                                  CheckedAt(kTarvex3Budget.position, [&](double budget) {
                                    return CheckTarvexBudget(sizes, budget);
                                  }));
  CheckBlockBounds(tolerances, p.nBlocks,
                   CheckedAt(kTarvex3Tolerance.position, &CheckTarvexTolerance));
  p.budget = call.budgets.Given() ? call.budgets.Largest() : 0;
  p.vBudget = call.budgets.PerBlock();
  p.vTolerance = tolerances.values != nullptr ? tolerances.values : &kTarvex3Tolerance.value;
  p.tolerancePerBlock = tolerances.perBlock;
  call.nThreads = ReadThreadCount(threads);
  p.masks = ReadCubeMasks(GivenInput(inputs, kTarvex3Masks), call.shape);
  outputs();
  return call;
}

// Tarvex3Blocks_Mex's call: the input count and every input's type and
// shape, then ReadTarvex3Inputs.
inline Tarvex3Call ReadTarvex3Call(const std::vector<Argument>& inputs,
                                   const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvex3Table);
  return ReadTarvex3Inputs(inputs, outputs);
}

// A read and checked call of the pursuit of one cube. initial holds its
// initial atoms as the driver takes them (Omp3Problem): 0-based pairs
// (iY, iXZ); the problem is formed from both by Omp3ProblemOf.
struct Tarvex3CubeCall {
  Tarvex3Call call;
  InitialAtoms initial;
};

// The initial indices of a cube's call: a vector each, all three or none
// (an empty one is none),
// as many of each, no more than the cube's elements, each inside its
// dictionary, none with a mask. Returns them as the driver's pairs.
inline InitialAtoms ReadCubeInitialAtoms(const std::vector<Argument>& inputs,
                                         const Tarvex3Call& call) {
  const ArgumentRow* rows[] = {&kTarvex3IndicesY, &kTarvex3IndicesX, &kTarvex3IndicesZ};
  const Argument* given[3] = {};
  const Argument* first = nullptr;  // the first given, at which a missing one is refused
  std::size_t nGiven = 0;
  for (std::size_t f = 0; f < 3; ++f)
    if ((given[f] = GivenInput(inputs, *rows[f])) != nullptr) {
      first = first != nullptr ? first : given[f];
      ++nGiven;
    }
  if (nGiven != 0 && nGiven != 3) Refuse(kTarvex3IndicesNotAll, first->position);
  if (given[0] == nullptr) return {};
  const ThreeWayDictionaryView& d = call.problem.dictionary;
  const std::size_t nAtoms[] = {d.AtomsY(), d.AtomsX(), d.AtomsZ()};
  const std::size_t numInd = ReadVectorLength(*given[0], kTarvexIndicesNotVector);
  for (std::size_t f = 0; f < 3; ++f) {
    const std::size_t length = ReadVectorLength(*given[f], kTarvexIndicesNotVector);
    if (length > call.shape.Elements())
      Refuse(kTarvex3SubspaceTooLarge, given[f]->position, call.shape.Elements());
    if (length != numInd) Refuse(kTarvex3IndexCountsDiffer, given[f]->position, numInd, length);
  }
  if (call.problem.masks.Given())
    Refuse(kTarvex3InitialWithMask, kTarvex3IndicesY.position);
  for (std::size_t f = 0; f < 3; ++f)
    if (!IndicesInRange(given[f]->Data(), static_cast<ulng>(nAtoms[f]), static_cast<ulng>(numInd)))
      Refuse(kTarvexIndexOutOfRange, given[f]->position, nAtoms[f]);
  InitialAtoms initial = ZeroBasedInitialAtoms(given[0]->Data(), given[1]->Data(),
                                               static_cast<ulng>(numInd));
  for (std::size_t k = 0; k < numInd; ++k)
    initial.vX[k] = d.RowAtom(initial.vX[k], TruncateToUlngModular(given[2]->Data()[k]) - 1);
  return initial;
}

// The pursuit of one cube's call: the input count and types, then
// ReadTarvex3Inputs, one cube, then the initial atoms.
inline Tarvex3CubeCall ReadTarvex3CubeCall(const std::vector<Argument>& inputs,
                                           const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kTarvex3CubeTable);
  Tarvex3CubeCall cube{ReadTarvex3Inputs(inputs, outputs), {}};
  if (cube.call.problem.nBlocks != 1) Refuse(kTarvex3NotOneCube, kTarvex3Cubes.position);
  cube.initial = ReadCubeInitialAtoms(inputs, cube.call);
  return cube;
}

// The problem of a cube's call, viewing its initial atoms.
inline Omp3Problem Omp3ProblemOf(const Tarvex3CubeCall& cube) {
  const Tarvex3BlockProblem& p = cube.call.problem;
  return {.cube = p.mBlocks,
          .dictionary = p.dictionary,
          .tolerance = p.vTolerance[0],
          .budget = p.budget,
          .mask = nullptr,
          .vInitialY = cube.initial.vY,
          .vInitialX = cube.initial.vX};
}

// The refusal of initial atoms the pursuit of one cube met with an atom it
// cannot take (Stop::kDuplicate).
[[noreturn]] inline void RefuseTarvex3Duplicate() {
  Refuse(kTarvex3Duplicate, 0, kDuplicateInitialAtom, kTarvex3DuplicateRule);
}

#endif
