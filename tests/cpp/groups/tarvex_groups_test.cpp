// TarvexGroups_Mex through our host layer, where the sanitizers watch: a
// group of one block coded as the single-image driver codes it, a group
// coded as a dense simultaneous pursuit over the Kronecker dictionary codes
// it, the same bits for every thread count, and every refusal with its
// message and identifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Tarvex/Source/TarvexHostForms.h"
#include "Tarvex/Source/TarvexPursuit.h"
#include "blocks/BlockSupport.h"

namespace {

// A block has 64 pixels, each dictionary has 16 atoms of length 8, and their products make a grid
// of 256 atoms, four times as many as pixels.
constexpr std::size_t kSide = 8, kBlockSize = kSide * kSide, kAtoms = 2 * kSide;
constexpr std::size_t kGrid = kAtoms * kAtoms;

// nBlocks blocks alike: one smooth pattern, each with noise of its own.
Values SimilarBlocks(std::size_t nBlocks, double noise, unsigned seed) {
  // The fixed seed makes the blocks the same on every run with the same library.
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal(0.0, noise);
  Values values;
  for (std::size_t b = 0; b < nBlocks; ++b)
    for (std::size_t i = 0; i < kBlockSize; ++i) {
      // Pixels are stored column by column: i = 19 is row 3 of column 2. Since i starts again at 0
      // for every block, the pattern repeats and only the noise differs.
      const double r = static_cast<double>(i % kSide), c = static_cast<double>(i / kSide);
      values.push_back(100 + 40 * std::sin(0.7 * r + 0.3 * c) + 20 * std::cos(1.3 * c) +
                       normal(generator));
    }
  return values;
}

// The simultaneous pursuit written out over the dense Kronecker dictionary
// D = kron(X, Y) (64 x 256): the atom of largest summed squared correlation
// with the residuals, the least-squares fit of every block on the atoms
// chosen (normal equations solved by Gaussian elimination), until the
// summed squared residual is below tolerance or budget atoms are taken.
struct DenseGroup {
  std::vector<std::size_t> atoms;  // linear indices, in the order taken
  // Both are indexed by the block's place in the group first: coefficients[j][k] goes with
  // atoms[k], and approx[j] holds kBlockSize pixels.
  std::vector<Values> coefficients, approx;
};

// The one dictionary d serves for both sides of the product. With tolerance 0 the stopping test
// cannot succeed, as a sum of squares is not below 0, so the loop then ends on the budget alone.
DenseGroup DenseSimultaneousPursuit(const std::vector<Values>& blocks, const double* d,
                                    double tolerance, std::size_t budget) {
  std::vector<Values> D(kGrid, Values(kBlockSize));
  // Atom ix * 16 + iy is column ix of d across the block's columns times column iy down its rows:
  // atom 35 has ix = 2 and iy = 3. This is the linear index that the columns of the plug-in's
  // first output are compared by.
  for (std::size_t ix = 0; ix < kAtoms; ++ix)
    for (std::size_t iy = 0; iy < kAtoms; ++iy)
      for (std::size_t c = 0; c < kSide; ++c)
        for (std::size_t r = 0; r < kSide; ++r)
          D[ix * kAtoms + iy][c * kSide + r] = d[iy * kSide + r] * d[ix * kSide + c];
  DenseGroup out;
  std::vector<Values> residuals = blocks;
  const auto dot = [](const Values& a, const Values& b) {
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
  };
  while (out.atoms.size() < budget) {
    std::size_t best = 0;
    // Starting below 0 lets an atom win even when every score is 0, as for blocks of zeros.
    double bestScore = -1;
    for (std::size_t a = 0; a < kGrid; ++a) {
      // After the fit the residuals are orthogonal to the atoms taken, up to rounding. Taking one
      // of them again would give the normal equations two equal rows and a zero pivot.
      if (std::find(out.atoms.begin(), out.atoms.end(), a) != out.atoms.end()) continue;
      double score = 0;
      for (const Values& r : residuals) score += dot(D[a], r) * dot(D[a], r);
      // The strict comparison keeps the lowest index when scores tie.
      if (score > bestScore) bestScore = score, best = a;
    }
    out.atoms.push_back(best);
    const std::size_t k = out.atoms.size();
    // All coefficients are solved again for each new atom, because the atoms are not orthogonal
    // and a new one changes the weights of the earlier ones.
    out.coefficients.assign(blocks.size(), Values(k));
    // The squared residual is summed over the whole group, so the tolerance bounds the group's
    // total and not each block's share.
    double ss = 0;
    for (std::size_t j = 0; j < blocks.size(); ++j) {
      // G is the matrix of inner products between the chosen atoms, with the block's correlations
      // as an extra last column, so the elimination carries the right-hand side along.
      std::vector<Values> G(k, Values(k + 1));
      for (std::size_t p = 0; p < k; ++p) {
        for (std::size_t q = 0; q < k; ++q) G[p][q] = dot(D[out.atoms[p]], D[out.atoms[q]]);
        G[p][k] = dot(D[out.atoms[p]], blocks[j]);
      }
      // No rows are exchanged: for linearly independent atoms this matrix is positive definite, so
      // the pivots are positive.
      for (std::size_t p = 0; p < k; ++p)
        for (std::size_t q = p + 1; q < k; ++q) {
          // The factor is saved first because the loop below, starting at column p, clears the
          // very entry it is computed from.
          const double f = G[q][p] / G[p][p];
          for (std::size_t c = p; c <= k; ++c) G[q][c] -= f * G[p][c];
        }
      // Back substitution runs from the last row up. The test compares before it decrements, so
      // the unsigned p covers k - 1 down to 0 and the loop ends without using a wrapped value.
      for (std::size_t p = k; p-- > 0;) {
        double s = G[p][k];
        for (std::size_t q = p + 1; q < k; ++q) s -= G[p][q] * out.coefficients[j][q];
        out.coefficients[j][p] = s / G[p][p];
      }
      // The residual is rebuilt from the block each time, so no error builds up from earlier fits.
      residuals[j] = blocks[j];
      for (std::size_t p = 0; p < k; ++p)
        for (std::size_t i = 0; i < kBlockSize; ++i)
          residuals[j][i] -= out.coefficients[j][p] * D[out.atoms[p]][i];
      ss += dot(residuals[j], residuals[j]);
    }
    // The test comes after the fit, so at least one atom is taken whenever the budget allows one,
    // even if the blocks were already below the tolerance.
    if (ss < tolerance) break;
  }
  // The approximation is the block less its last residual, which saves summing the atoms again.
  out.approx = blocks;
  for (std::size_t j = 0; j < blocks.size(); ++j)
    for (std::size_t i = 0; i < kBlockSize; ++i) out.approx[j][i] -= residuals[j][i];
  return out;
}

// Here b counts from 0, while the group lists count from 1, so callers subtract 1.
Values BlockOf(const Values& values, std::size_t b) {
  return Values(values.begin() + b * kBlockSize, values.begin() + (b + 1) * kBlockSize);
}

Values PageOf(const mxArray* array, std::size_t page) {
  return Values(mxGetPr(array) + page * kBlockSize, mxGetPr(array) + (page + 1) * kBlockSize);
}

// The groups as the plug-in takes them: one per column, 1-based, zeros below.
Array GroupsMatrix(const std::vector<std::vector<double>>& groups) {
  // The longest group sets the number of rows. The groups {1, 2, 3}, {2, 4, 5, 5} and {6} give a 4
  // x 3 matrix whose first column is 1, 2, 3, 0.
  std::size_t rows = 0;
  for (const auto& g : groups) rows = std::max(rows, g.size());
  Values values(rows * groups.size(), 0.0);
  for (std::size_t g = 0; g < groups.size(); ++g)
    std::copy(groups[g].begin(), groups[g].end(), values.begin() + g * rows);
  return MakeMatrix(rows, groups.size(), values);
}

TEST(TarvexGroupsMex, GroupsOfOneBlockAreCodedAsTheSingleImageDriverCodesTheBlock) {
  const std::size_t nBlocks = 12;
  const Values values = MixedBlocks(kBlockSize, nBlocks);
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  Array D = RedundantDct(kSide), none = MakeEmpty();
  std::vector<std::vector<double>> reversed;
  // This gives {12}, {11}, down to {1}, so an output placed by block number instead of by group
  // would land in the wrong column.
  for (std::size_t b = nBlocks; b >= 1; --b) reversed.push_back({static_cast<double>(b)});
  Array reversedGroups = GroupsMatrix(reversed);
  struct Case {
    const char* name;
    double tolerance;
    ulng No;
    const mxArray* groups;
  };
  // Each case uses one stopping rule: No = 0 stands for no budget and is passed to the plug-in as
  // an empty array.
  const Case cases[] = {{"no groups given, a tolerance", 1e3, 0, none.get()},
                        {"no groups given, a budget", 0, 5, none.get()},
                        {"every block alone, in reverse", 1e2, 0, reversedGroups.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array tolerance = MakeScalar(c.tolerance), budget = c.No ? MakeScalar(c.No) : MakeEmpty();
    const CallResult result = CallGateway(
        3, {blocks.get(), D.get(), D.get(), tolerance.get(), budget.get(), c.groups});
    ASSERT_FALSE(result.failed) << result.error;
    // The sizes are asserted before the loop, which reads the outputs by column.
    ASSERT_EQ(mxGetN(result[0]), nBlocks);
    ASSERT_EQ(mxGetN(result[2]), nBlocks);
    for (std::size_t m = 0; m < nBlocks; ++m) {
      // Outputs follow the order of the groups: in the reversed case column 0 belongs to block
      // index 11.
      const std::size_t b = c.groups == none.get() ? m : nBlocks - 1 - m;
      SCOPED_TRACE(testing::Message() << "block " << b + 1);
      Values block = BlockOf(values, b), approx(kBlockSize);
      // A fresh workspace for every block keeps anything left by the previous block out of the
      // reference result.
      TarvexWorkspace w;
      OmpProblem problem = OmpProblemOf(block.data(), mxGetPr(D.get()), mxGetPr(D.get()), kSide,
                                        kSide, kAtoms, kAtoms, c.tolerance, c.No);
      // The engine is fixed because the comparison below is of exact bits, and another way of
      // computing the same fit could round differently.
      problem.engine = TarvexEngine::kGramSchmidt;
      const OmpResult alone = SolveOmp(problem, MatrixView(approx.data(), kSide, kSide), w);
      // The reference lists only the atoms taken, so its coefficients are spread over a full
      // column of 256 to compare with the plug-in's sparse column.
      Values coefficients(kGrid, 0.0);
      const AtomsView taken = alone.Taken();
      for (std::size_t k = 0; k < taken.Size(); ++k)
        coefficients[taken.LinearIndex(k, kAtoms)] = taken.vCoefficients[k];
      EXPECT_EQ(SparseColumn(result[0], m), coefficients);
      EXPECT_EQ(PageOf(result[1], m), approx);
      EXPECT_EQ(mxGetPr(result[2])[m], static_cast<double>(taken.Size()));
    }
  }
}

TEST(TarvexGroupsMex, GroupsAreCodedAsTheDenseSimultaneousPursuitCodesThem) {
  const std::size_t nBlocks = 6;
  const Values values = SimilarBlocks(nBlocks, 4.0, 3);
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  Array D = RedundantDct(kSide);
  // Block 2 in two groups, block 5 twice in one, block 6 alone.
  const std::vector<std::vector<double>> groups = {{1, 2, 3}, {2, 4, 5, 5}, {6}};
  Array groupMatrix = GroupsMatrix(groups);
  struct Case {
    const char* name;
    Values tolerances;
    double No;
  };
  // The tolerances are blocks x pixels x a variance. The noise has deviation 4, so variance 16:
  // group 1 gets 3 * 64 * 16 = 3072, about its noise energy, while group 2 is set above that level
  // with 25 and group 3 below it with 9.
  const Case cases[] = {{"a budget of 6", {0}, 6},
                        {"a tolerance per group", {3 * 64 * 16.0, 4 * 64 * 25.0, 64 * 9.0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array tolerance = MakeRow(c.tolerances), budget = c.No ? MakeScalar(c.No) : MakeEmpty();
    const CallResult result = CallGateway(
        3, {blocks.get(), D.get(), D.get(), tolerance.get(), budget.get(), groupMatrix.get()});
    ASSERT_FALSE(result.failed) << result.error;
    // There is one column for each place in a group, 3 + 4 + 1 = 8, not one for each of the 6
    // blocks: block 2 has columns 1 and 3, and block 5 has columns 5 and 6, counting from 0.
    ASSERT_EQ(mxGetN(result[0]), 8u);
    // The column number m runs on from group to group and is advanced by the loop over the
    // members.
    std::size_t m = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      SCOPED_TRACE(testing::Message() << "group " << g + 1);
      std::vector<Values> members;
      // A block listed twice becomes two members, so it counts twice in the scores and in the
      // summed residual.
      for (double b : groups[g]) members.push_back(BlockOf(values, static_cast<std::size_t>(b) - 1));
      // A single tolerance is shared by all groups. Without a budget the reference may take up to
      // 64 atoms, as many as a block has pixels.
      const DenseGroup dense = DenseSimultaneousPursuit(
          members, mxGetPr(D.get()), c.tolerances[c.tolerances.size() > 1 ? g : 0],
          c.No ? static_cast<std::size_t>(c.No) : kBlockSize);
      EXPECT_EQ(mxGetPr(result[2])[g], static_cast<double>(dense.atoms.size()));
      for (std::size_t j = 0; j < members.size(); ++j, ++m) {
        // The two solvers work by different arithmetic, so values are compared within 1e-9 * 255,
        // about 2.6e-7, and not bit by bit.
        const Values column = SparseColumn(result[0], m), approx = PageOf(result[1], m);
        for (std::size_t k = 0; k < dense.atoms.size(); ++k)
          EXPECT_NEAR(column[dense.atoms[k]], dense.coefficients[j][k], 1e-9 * 255);
        // The loop above looks only at the reference's atoms; this count catches any further atom
        // in the column.
        std::size_t nonzero = 0;
        for (double value : column) nonzero += value != 0;
        EXPECT_EQ(nonzero, dense.atoms.size());
        for (std::size_t i = 0; i < kBlockSize; ++i)
          EXPECT_NEAR(approx[i], dense.approx[j][i], 1e-9 * 255);
      }
    }
  }
}

TEST(TarvexGroupsMex, OutputsAreTheSameBitsForEveryThreadCount) {
  const std::size_t nBlocks = 60;
  Values values = MixedBlocks(kBlockSize, nBlocks);
  const Values similar = SimilarBlocks(nBlocks, 8.0, 5);
  // Adding the shared pattern gives the blocks something in common, and the mixed blocks keep them
  // different.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] += similar[i];
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, values);
  std::vector<std::vector<double>> groups;
  // Groups overlap and may repeat a block: g = 0 gives {1, 1, 6} and g = 10 gives {11, 11, 16}.
  // The remainders keep the numbers between 1 and 60.
  for (std::size_t g = 0; g < 25; ++g)
    groups.push_back({static_cast<double>(g + 1), static_cast<double>((7 * g) % nBlocks + 1),
                      static_cast<double>((13 * g + 5) % nBlocks + 1)});
  // One group is cut to a single block, so that the groups differ in size and the outputs of later
  // groups do not start at a multiple of 3.
  groups[3].resize(1);
  Array groupMatrix = GroupsMatrix(groups), D = RedundantDct(kSide), tolerance = MakeScalar(3e3);
  Array none = MakeEmpty();
  std::vector<CallResult> results;
  // The call with one thread is the reference for the others; 100 threads are more than the 25
  // groups.
  for (double nThreads : {1.0, 2.0, 7.0, 100.0}) {
    Array threads = MakeScalar(nThreads);
    results.push_back(CallGateway(3, {blocks.get(), D.get(), D.get(), tolerance.get(), none.get(),
                                      groupMatrix.get(), threads.get()}));
    ASSERT_FALSE(results.back().failed) << results.back().error;
  }
  for (std::size_t i = 1; i < results.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "call " << i + 1);
    EXPECT_TRUE(PartsOf(results[i][0]) == PartsOf(results[0][0]));
    EXPECT_EQ(DataOf(results[i][1]), DataOf(results[0][1]));
    EXPECT_EQ(DataOf(results[i][2]), DataOf(results[0][2]));
  }
}

// At tolerance 0 no group reaches it; one warning counts the groups.
TEST(TarvexGroupsMex, GroupsStoppedShortAreCountedInOneWarning) {
  Array blocks = MakeBlocks(kSide, kSide, 4, MixedBlocks(kBlockSize, 4));
  Array groups = GroupsMatrix({{1, 2}, {3, 4}, {2}}), D = RedundantDct(kSide);
  Array zero = MakeScalar(0), none = MakeEmpty();
  const CallResult result =
      CallGateway(1, {blocks.get(), D.get(), D.get(), zero.get(), none.get(), groups.get()});
  // Missing the tolerance is not a failure: the call still returns its results.
  ASSERT_FALSE(result.failed) << result.error;
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].first, "TarvexGroups_Mex:toleranceNotReached");
  // A result of 0 from rfind started at 0 means that the text begins with this phrase; the rest of
  // the warning is left open.
  EXPECT_EQ(result.warnings[0].second.rfind("Tolerance not reached in 3 of 3 groups: ", 0), 0u)
      << result.warnings[0].second;
}

TEST(TarvexGroupsMex, RefusesEveryBadArgumentWithItsMessageAndIdentifier) {
  Array blocks = MakeBlocks(kSide, kSide, 3, MixedBlocks(kBlockSize, 3)), D = RedundantDct(kSide);
  Array one = MakeScalar(1), none = MakeEmpty(), pair = MakeRow({1, 2});
  Array outside = GroupsMatrix({{1, 4}}), fraction = GroupsMatrix({{1, 1.5}});
  // The last of these has a 0 between two block numbers, which tells a zero used as padding from
  // one in the middle of a list.
  Array negative = GroupsMatrix({{1, -1}}), afterZero = MakeMatrix(3, 1, {1, 0, 2});
  // The second column holds only zeros, which has its own message and identifier, unlike a bad
  // block number.
  Array noBlock = MakeMatrix(2, 2, {1, 2, 0, 0}), nanGroup = GroupsMatrix({{1, NAN}});
  Array twoGroups = GroupsMatrix({{1}, {2, 3}}), threeTolerances = MakeRow({1, 2, 3});
  // The limit is the 64 pixels of a block, so 65 is the smallest budget above it.
  Array negativeTolerance = MakeRow({1, -1}), budget = MakeScalar(65);
  Array nanTolerance = MakeRow({1, NAN});
  // Each block's squared norm is finite (6.4e307), three of them summed are not.
  Array huge = MakeBlocks(kSide, kSide, 3, Values(3 * kBlockSize, 1e153));
  // Group 1 stays finite alone, while the three blocks of group 2 sum to 1.92e308, above the
  // largest double of about 1.80e308. The refusal must therefore name group 2.
  Array aloneThenAll = GroupsMatrix({{1}, {1, 2, 3}});
  const char* kOutside =
      "There are 3 blocks\nEvery group must list block numbers from 1 to the number of blocks, then zeros only";
  const Refused cases[] = {
      {"two inputs", {blocks.get(), D.get()}, "Wrong number of input arguments", "nargin"},
      {"eight inputs",
       {blocks.get(), D.get(), D.get(), one.get(), one.get(), one.get(), one.get(), one.get()},
       "Wrong number of input arguments", "nargin"},
      {"block 4 of 3", {blocks.get(), D.get(), D.get(), one.get(), none.get(), outside.get()},
       kOutside, "indexOutOfRange"},
      {"block 1.5", {blocks.get(), D.get(), D.get(), one.get(), none.get(), fraction.get()},
       kOutside, "indexOutOfRange"},
      {"block -1", {blocks.get(), D.get(), D.get(), one.get(), none.get(), negative.get()},
       kOutside, "indexOutOfRange"},
      {"block NaN", {blocks.get(), D.get(), D.get(), one.get(), none.get(), nanGroup.get()},
       kOutside, "indexOutOfRange"},
      {"a block after the zeros",
       {blocks.get(), D.get(), D.get(), one.get(), none.get(), afterZero.get()}, kOutside,
       "indexOutOfRange"},
      {"a group of no block", {blocks.get(), D.get(), D.get(), one.get(), none.get(), noBlock.get()},
       "Every group must have at least one block", "emptyInput"},
      {"three tolerances for two groups",
       {blocks.get(), D.get(), D.get(), threeTolerances.get(), none.get(), twoGroups.get()},
       "The tolerance has 1 rows and 3 columns\nThe tolerance should be a scalar or have one value per group", "perBlock"},
      {"a negative tolerance of a group",
       {blocks.get(), D.get(), D.get(), negativeTolerance.get(), none.get(), twoGroups.get()},
       "Tol is -1 is should be positive!\nGroup 2 of 2: Error Tarvex exited early see message above!!\n", "negative"},
      {"a NaN tolerance of a group",
       {blocks.get(), D.get(), D.get(), nanTolerance.get(), none.get(), twoGroups.get()},
       "Group 2 of 2: The tolerance must be a finite number", "notFinite"},
      {"a group whose squared norm overflows",
       {huge.get(), D.get(), D.get(), one.get(), none.get(), aloneThenAll.get()},
       "Group 2 of 2: The squared norm of the image overflows: scale the image or the "
       "dictionaries down",
       "overflow"},
      {"budget above the limit", {blocks.get(), D.get(), D.get(), one.get(), budget.get()},
       "The minimum number of atoms 65 must be greater than 0 and less than 64!\nError Tarvex exited early see message above!!\n", "budget"},
      {"budget per group", {blocks.get(), D.get(), D.get(), one.get(), pair.get()},
       "The maximum number of atoms should be a scalar", "notScalar"},
      {"four outputs", {blocks.get(), D.get(), D.get()}, "Wrong number of output arguments!",
       "nargout", 4},
  };
  // The whole message is compared, line breaks included, so changing a word in the plug-in's text
  // means changing it here too.
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = CallGateway(c.nlhs, c.inputs);
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.id, std::string("TarvexGroups_Mex:") + c.id);
  }
  // What was wrong is the message's first line; nothing is printed.
  EXPECT_EQ(CallGateway(1, {blocks.get(), D.get(), D.get(), one.get(), none.get(), outside.get()})
                .console,
            "");
}

TEST(TarvexGroupsMex, HostInterruptEndsTheCallFromEveryThread) {
  const std::size_t nBlocks = 400;
  Array blocks = MakeBlocks(kSide, kSide, nBlocks, MixedBlocks(kBlockSize, nBlocks));
  // Tolerance 0 with no budget lets no block stop early on its tolerance, and the empty groups
  // argument makes each of the 400 blocks a group, which leaves plenty of work to interrupt.
  Array D = RedundantDct(kSide), zero = MakeScalar(0), threads = MakeScalar(4), none = MakeEmpty();
  SimulateInterrupt(30);
  const CallResult result = CallGateway(
      3, {blocks.get(), D.get(), D.get(), zero.get(), none.get(), none.get(), threads.get()});
  // The simulated interrupt is cleared before the check, so that it does not carry over into later
  // tests in the same process.
  ClearInterrupt();
  EXPECT_TRUE(result.interrupted);
}

}  // namespace
