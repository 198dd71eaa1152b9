// Tarvex3Blocks_Mex through our host layer, where the sanitizers watch: the
// outputs in the cubes' shape with the batch engine's results, and the
// refusals, with a cube that overflows refused by its number, leaving no
// host memory behind.
#include <gtest/gtest.h>

#include <vector>

#include "Tarvex3/Source/MaskedTarvex3.h"
#include "blocks/BlockSupport.h"

namespace {

// Fills the array in column-major order, rows fastest and cubes last, so cube b starts at element
// b * rows * columns * depth. The copy is bounded by values alone: a vector longer than the
// product of the four sizes would write past the array.
Array MakeCubes(std::size_t rows, std::size_t columns, std::size_t depth, std::size_t nCubes,
                const Values& values) {
  const mwSize dims[4] = {rows, columns, depth, nCubes};
  Array array(mxCreateNumericArray(4, dims, mxDOUBLE_CLASS, mxREAL));
  std::copy(values.begin(), values.end(), mxGetPr(array.get()));
  return array;
}

// The cubes are coded in lock step: each cube's atoms those of its pursuit
// alone, its values within rounding of them.
TEST(Tarvex3BlocksMex, OutputsInTheCubesShapeAsEachCubeAlone) {
  const std::size_t nCubes = 5, szCube = 8 * 8 * 3;
  Values values(nCubes * szCube);
  // No two cubes are alike: 192 mod 7 is 3, so the sawtooth starts three steps further on in each
  // cube, and the sine runs on across them.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::sin(0.37 * i) * 50 + (i % 7);
  Array cubes = MakeCubes(8, 8, 3, nCubes, values);
  Array dictionary = RedundantDct(8);
  // With the identity as third factor each atom lies in a single layer of the cube, over 16 * 16 *
  // 3 = 768 atoms in all.
  Array z = MakeMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  Array tolerance = MakeScalar(192.0);
  const CallResult call =
      CallGateway(3, {cubes.get(), dictionary.get(), dictionary.get(), z.get(), tolerance.get()});
  ASSERT_FALSE(call.failed) << call.error;
  const mxArray* approx = call[1];
  // Fatal on failure, because the next lines read four sizes through dims.
  ASSERT_EQ(mxGetNumberOfDimensions(approx), 4u);
  const mwSize* dims = mxGetDimensions(approx);
  EXPECT_EQ(std::vector<mwSize>(dims, dims + 4), (std::vector<mwSize>{8, 8, 3, nCubes}));
  EXPECT_EQ(mxGetM(call[0]), 16u * 16u * 3u);
  double* d = mxGetPr(dictionary.get());
  double* identity = mxGetPr(z.get());
  for (std::size_t b = 0; b < nCubes; ++b) {
    // A fresh workspace for each cube keeps the reference free of anything the previous pursuit
    // left.
    Tarvex3Workspace w;
    Values alone(szCube);
    Omp3Problem problem;
    problem.cube = values.data() + b * szCube;
    problem.dictionary = {{d, 8, 16}, {d, 8, 16}, {identity, 3, 3}};
    problem.tolerance = 192.0;
    const Omp3Result result = SolveOmp3(problem, alone.data(), w);
    const double* batch = mxGetPr(approx) + b * szCube;
    for (std::size_t i = 0; i < szCube; ++i) EXPECT_NEAR(batch[i], alone[i], 1e-12 * 64);
    EXPECT_EQ(mxGetPr(call[2])[b], static_cast<double>(result.nTaken));
    // The sparse column spelled out densely: zero for every atom not taken, and each coefficient
    // at the row of its atom's linear index.
    Values column(16 * 16 * 3, 0.0);
    for (std::size_t k = 0; k < result.nTaken; ++k)
      column[result.atoms.LinearIndex(k, 16)] = result.atoms.vCoefficients[k];
    const Values coded = SparseColumn(call[0], b);
    for (std::size_t row = 0; row < column.size(); ++row) {
      // The support is compared exactly, since the closeness check below would let a stray
      // coefficient under 6.4e-11 pass.
      EXPECT_EQ(coded[row] != 0, column[row] != 0) << "row " << row;
      EXPECT_NEAR(coded[row], column[row], 1e-12 * 64) << "row " << row;
    }
  }
}

TEST(Tarvex3BlocksMex, RefusalsNameTheInputAndLeaveNothingBehind) {
  Array dictionary = RedundantDct(8);
  Array z = MakeMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  Array zeros = MakeCubes(8, 8, 3, 2, Values(384, 0.0));
  Values huge(384, 0.0);
  // Only the second cube is filled: 1e160 squared is 1e320, above the largest double (about
  // 1.8e308), so the refusal must name block 2 of 2.
  for (std::size_t i = 192; i < 384; ++i) huge[i] = 1e160;
  Array overflowing = MakeCubes(8, 8, 3, 2, huge);
  Array deep = MakeCubes(8, 8, 4, 2, Values(512, 0.0));
  Array negative = MakeScalar(-1);
  const mwSize dims5[5] = {8, 8, 3, 2, 2};
  Array fiveDims(mxCreateNumericArray(5, dims5, mxDOUBLE_CLASS, mxREAL));
  const Refused cases[] = {
      {"a cube that overflows", {overflowing.get(), dictionary.get(), dictionary.get(), z.get()},
       "Block 2 of 2: The squared norm of the image overflows: scale the image or the "
       "dictionaries down",
       "Tarvex3Blocks_Mex:overflow"},
      {"Z of the wrong length", {deep.get(), dictionary.get(), dictionary.get(), z.get()},
       "The atoms in dictionary Z are of length 3 and should be of length 4\nError!!\n", "Tarvex3Blocks_Mex:dictionaryLength"},
      {"a negative tolerance",
       {zeros.get(), dictionary.get(), dictionary.get(), z.get(), negative.get()},
       "Tol is -1 is should be positive!\nError Tarvex exited early see message above!!\n",
       "Tarvex3Blocks_Mex:negative"},
      {"five dimensions", {fiveDims.get(), dictionary.get(), dictionary.get(), z.get()},
       "Input 1 must have at most 4 dimensions; it has 5",
       "Tarvex3Blocks_Mex:notMatrix"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted once the inputs exist, so that only what the call itself allocates can change the
    // number.
    const std::size_t liveBefore = HostLiveAllocations();
    const CallResult call = CallGateway(c.nlhs + 2, c.inputs);
    EXPECT_TRUE(call.failed);
    EXPECT_EQ(call.error, c.message);
    EXPECT_EQ(call.id, c.id);
    // The result is still in scope here, so a refused call may not hold any host array in its
    // outputs either.
    EXPECT_EQ(HostLiveAllocations(), liveBefore);
  }
}

}  // namespace
