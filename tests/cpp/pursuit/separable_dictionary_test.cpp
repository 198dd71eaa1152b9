// The view of a separable dictionary: the grid Y' * R * X by either order
// rule against a reference, the rules' agreement on square images, the Gram
// matrices it forms, and the content key that tells whether they still
// belong to the dictionary.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Core/SeparableDictionary.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::RandomMatrix;

struct Shape {
  ulng szSpaceY, szSpaceX, nAtomsY, nAtomsX;
};

SeparableDictionaryView ViewOf(Matrix& y, Matrix& x) {
  return {{y.Ptr(), y.rows, y.cols}, {x.Ptr(), x.rows, x.cols}};
}

// Every order the rules pick gives the reference grid, with scratch of exactly
// the size asked for (the address sanitizer catches a product past it).
TEST(SeparableDictionary, FormsTheGridByEitherRuleWithTheScratchItAsksFor) {
  const Shape shapes[] = {{12, 5, 24, 7}, {4, 15, 6, 30}, {8, 8, 16, 16}, {8, 8, 4, 16},
                          {8, 16, 16, 32}, {1, 6, 3, 4},  {6, 1, 5, 2}};
  unsigned seed = 1;
  for (const Shape& s : shapes) {
    Matrix y = RandomMatrix(s.szSpaceY, s.nAtomsY, seed++);
    Matrix x = RandomMatrix(s.szSpaceX, s.nAtomsX, seed++);
    Matrix r = RandomMatrix(s.szSpaceY, s.szSpaceX, seed++);
    const SeparableDictionaryView d = ViewOf(y, x);
    for (GridOrder order : {GridOrder::kSmallerIntermediate, GridOrder::kFewerMultiplications}) {
      SCOPED_TRACE(testing::Message() << s.szSpaceY << "x" << s.szSpaceX << ", " << s.nAtomsY
                                      << " + " << s.nAtomsX << " atoms, rule "
                                      << static_cast<int>(order));
      std::vector<double> grid(d.Pairs()), intermediate(d.GridIntermediateSize(order));
      d.FormGrid(r.Ptr(), grid.data(), intermediate.data(), order);
      for (ulng j = 0; j < s.nAtomsX; ++j)
        for (ulng i = 0; i < s.nAtomsY; ++i) {
          double expected = 0.0;
          for (ulng c = 0; c < s.szSpaceX; ++c)
            for (ulng k = 0; k < s.szSpaceY; ++k) expected += y(k, i) * r(k, c) * x(c, j);
          EXPECT_NEAR(grid[i + j * s.nAtomsY], expected, 1e-12 * (1 + std::fabs(expected)));
        }
    }
  }
}

// On a square image the two rules are one (so the orthogonal and the
// projected pursuits form the photograph's grids alike); elsewhere they may
// part, which is why each pursuit keeps its own.
TEST(SeparableDictionary, TheOrderRulesAgreeOnSquareImagesOnly) {
  for (ulng side : {1u, 8u, 16u, 64u})
    for (ulng nAtomsY : {side, 2 * side, 3 * side})
      for (ulng nAtomsX : {side, 2 * side, 4 * side})
        EXPECT_EQ(GridLeftFirst(nAtomsY, nAtomsX, side, side, GridOrder::kSmallerIntermediate),
                  GridLeftFirst(nAtomsY, nAtomsX, side, side, GridOrder::kFewerMultiplications))
            << side << " x " << side << ", " << nAtomsY << " + " << nAtomsX << " atoms";
  // 24 * 5 > 12 * 7 elements, but 24*12*5 + 24*5*7 < 12*5*7 + 24*12*7 multiplications.
  EXPECT_FALSE(GridLeftFirst(24, 7, 12, 5, GridOrder::kSmallerIntermediate));
  EXPECT_TRUE(GridLeftFirst(24, 7, 12, 5, GridOrder::kFewerMultiplications));
}

TEST(SeparableDictionary, FormsItsGramMatricesAndTheLongestAtomsNorm) {
  Matrix y = RandomMatrix(5, 7, 11), x = RandomMatrix(4, 3, 12);
  const SeparableDictionaryView d = ViewOf(y, x);
  EXPECT_FALSE(d.Grams().Formed());
  std::vector<double> gramY(49), gramX(9);
  const GramsView grams = d.FormGrams(gramY.data(), gramX.data());
  double longestY = 0.0, longestX = 0.0;
  for (ulng i = 0; i < 7; ++i)
    for (ulng j = 0; j < 7; ++j) {
      double expected = 0.0;
      for (ulng k = 0; k < 5; ++k) expected += y(k, i) * y(k, j);
      EXPECT_NEAR(gramY[i + 7 * j], expected, 1e-12);
      if (i == j) longestY = std::max(longestY, expected);
    }
  for (ulng i = 0; i < 3; ++i) {
    double squared = 0.0;
    for (ulng k = 0; k < 4; ++k) squared += x(k, i) * x(k, i);
    longestX = std::max(longestX, squared);
  }
  EXPECT_NEAR(grams.largestAtomNorm, std::sqrt(longestY * longestX), 1e-12);
  EXPECT_TRUE(d.WithGrams(grams).Grams().Formed());
}

// The key follows the values, not the address: a change of one bit in place
// is seen, and the same values elsewhere are recognised.
TEST(SeparableDictionary, TheGramKeyFollowsTheContent) {
  Matrix y = RandomMatrix(6, 9, 21), x = RandomMatrix(5, 8, 22);
  GramKey key;
  EXPECT_FALSE(key.Matches(ViewOf(y, x)));
  key.Remember(ViewOf(y, x));
  EXPECT_TRUE(key.Matches(ViewOf(y, x)));
  Matrix yCopy = y, xCopy = x;
  EXPECT_TRUE(key.Matches(ViewOf(yCopy, xCopy)));
  x(4, 7) = std::nextafter(x(4, 7), 2.0);
  EXPECT_FALSE(key.Matches(ViewOf(y, x)));
  x = xCopy;
  y(0, 0) = -y(0, 0);
  EXPECT_FALSE(key.Matches(ViewOf(y, x)));
  y = yCopy;
  EXPECT_TRUE(key.Matches(ViewOf(y, x)));
  // The same values read as another shape are another dictionary.
  Matrix yWide(9, 6), xOther = x;
  yWide.data = y.data;
  EXPECT_FALSE(key.Matches(ViewOf(yWide, xOther)));
  key.Forget();
  EXPECT_FALSE(key.Matches(ViewOf(y, x)));
}

}  // namespace
