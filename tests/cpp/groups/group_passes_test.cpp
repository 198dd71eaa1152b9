// The group's passes in vector lanes give the bits of the plain loops they
// replace: the scores (each grid updated as AddVectors updates it, then its
// squares summed from 0 in block order) and the blocks' residual updates
// (RealInnerProduct, AddVectors, Norm), for sizes that fill the vectors and
// sizes with elements left over, and residuals too small or too large for
// the short sum of squares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "MatrixOperations.h"
#include "TarvexGroups/Source/GroupResidules.h"
#include "TarvexGroups/Source/GroupScores.h"

namespace {

using Values = std::vector<double>;

// Each value is a normal draw times a power of ten between 1e-3 and 1e3, so the terms of a sum
// differ widely in size and a change in the order of additions shows in its last bits. The
// generator is taken by reference and moves on, so the values depend on the calls made before.
Values Random(std::size_t n, std::mt19937& generator) {
  std::normal_distribution<double> normal(0.0, 1.0);
  std::uniform_real_distribution<double> exponent(-3.0, 3.0);
  Values values(n);
  for (double& value : values) value = normal(generator) * std::pow(10.0, exponent(generator));
  return values;
}

TEST(GroupScores, OnePassGivesTheBitsOfTheUpdateThenTheSquaresSummed) {
  std::mt19937 generator(7);
  for (std::size_t nGrid : {1u, 7u, 8u, 13u, 64u, 255u, 256u}) {
    for (std::size_t nMembers : {2u, 3u, 8u, 9u}) {
      SCOPED_TRACE(testing::Message() << nGrid << " atoms, " << nMembers << " blocks");
      Values grids = Random(nGrid * nMembers, generator), direction = Random(nGrid, generator);
      const Values alpha = Random(nMembers, generator);
      // The outputs start at -1, so a pass that added to what it found there instead of starting
      // from 0 would fail.
      Values expected(nGrid, 0.0), scores(nGrid, -1.0), started(nGrid, -1.0);
      Values updated = grids;
      for (std::size_t j = 0; j < nMembers; ++j) {
        AddVectors(updated.data() + j * nGrid, direction.data(), -alpha[j],
                   static_cast<lng>(nGrid), 1, 1);
        // The squares are added block after block, because floating-point addition is not
        // associative and another order could round differently.
        for (std::size_t i = 0; i < nGrid; ++i)
          expected[i] += updated[j * nGrid + i] * updated[j * nGrid + i];
      }
      Values startExpected(nGrid, 0.0);
      for (std::size_t j = 0; j < nMembers; ++j)
        for (std::size_t i = 0; i < nGrid; ++i)
          startExpected[i] += grids[j * nGrid + i] * grids[j * nGrid + i];

      // This call has to come before UpdateGroupScores, which overwrites the grids in place.
      SumGroupScores(grids.data(), nMembers, nGrid, started.data());
      EXPECT_EQ(started, startExpected);
      UpdateGroupScores(grids.data(), direction.data(), alpha.data(), nMembers, nGrid,
                        scores.data());
      EXPECT_EQ(grids, updated);
      EXPECT_EQ(scores, expected);
    }
  }
}

TEST(GroupResidules, VectorPassGivesTheBitsOfTheShortVectorCalls) {
  std::mt19937 generator(11);
  for (std::size_t szBlock : {1u, 5u, 8u, 63u, 64u, 67u, 1024u, 1030u}) {
    // Squares of values near 1e-150 fall to about 1e-300 and below, where doubles lose precision,
    // and squares near 1e155 pass the largest double, about 1.8e308.
    for (double scale : {1.0, 1e-150, 1e155}) {
      SCOPED_TRACE(testing::Message() << szBlock << " pixels, scale " << scale);
      const std::size_t nMembers = 5;
      Values blocks = Random(szBlock * nMembers, generator), direction = Random(szBlock, generator);
      for (double& value : blocks) value *= scale;
      std::vector<double*> vBlocks;
      for (std::size_t j = 0; j < nMembers; ++j) vBlocks.push_back(blocks.data() + j * szBlock);
      // The residuals start as a copy of the blocks, while vBlocks keeps pointing at the blocks
      // themselves: the inner products read the blocks and the updates change the copy.
      Values residules = blocks, expected = blocks, alpha(nMembers), expectedAlpha(nMembers);
      double expectedSum = 0;
      for (std::size_t j = 0; j < nMembers; ++j) {
        double* r = expected.data() + j * szBlock;
        expectedAlpha[j] = RealInnerProduct(direction.data(), vBlocks[j], szBlock, 1, 1);
        AddVectors(r, direction.data(), -expectedAlpha[j], static_cast<lng>(szBlock), 1, 1);
        // The norm is squared again rather than the squares summed directly, since the two can
        // round differently. At the largest scale the sum may be infinite, and equal infinities
        // still compare equal.
        const double norm = Norm(r, szBlock, 1);
        expectedSum += norm * norm;
      }
      const double sum = TakeDirectionFromResidules(direction.data(), vBlocks, residules.data(),
                                                    szBlock, alpha.data());
      EXPECT_EQ(alpha, expectedAlpha);
      EXPECT_EQ(residules, expected);
      EXPECT_EQ(sum, expectedSum);
    }
  }
}

}  // namespace
