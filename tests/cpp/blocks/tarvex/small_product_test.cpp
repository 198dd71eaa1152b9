// Small products: every element the sum in order of the shared dimension, on
// either lane width, so the same bits on every machine; large or B'-products
// left to the BLAS. Matrix-vector products: the same bits on both lane
// widths, the BLAS's values to rounding.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SmallProduct.h"

namespace {

std::vector<double> Random(std::size_t n, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> values(n);
  for (double& value : values) value = uniform(generator);
  return values;
}

// op(A) * B summed element by element in order, from zero.
std::vector<double> InOrder(const std::vector<double>& a, bool transposeA,
                            const std::vector<double>& b, std::size_t m, std::size_t n,
                            std::size_t k) {
  std::vector<double> c(m * n);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < m; ++i) {
      double s = 0;
      for (std::size_t l = 0; l < k; ++l) s += (transposeA ? a[i * k + l] : a[l * m + i]) * b[j * k + l];
      c[j * m + i] = s;
    }
  return c;
}

TEST(SmallProduct, EqualsTheInOrderSumBitForBitOnEveryLaneWidth) {
  struct Shape {
    std::size_t m, n, k;
  };
  // Row counts below, at and off the multiples of 8 and 4, column counts off
  // the multiples of 4.
  const Shape shapes[] = {{16, 8, 8}, {32, 32, 16}, {13, 7, 5}, {3, 2, 9}, {1, 1, 1}, {64, 64, 32}};
  for (const Shape& s : shapes)
    for (bool transposeA : {false, true}) {
      SCOPED_TRACE(testing::Message() << s.m << "x" << s.n << "x" << s.k << (transposeA ? " A'" : ""));
      ASSERT_TRUE(IsSmallProduct(s.m, s.n, s.k, transposeA));
      const std::vector<double> a = Random(s.m * s.k, 1), b = Random(s.k * s.n, 2);
      const std::vector<double> expected = InOrder(a, transposeA, b, s.m, s.n, s.k);
      std::vector<double> narrow(s.m * s.n, -7), chosen(s.m * s.n, -7);
      small_product::MultiplyNarrow(a.data(), transposeA, b.data(), narrow.data(), s.m, s.n, s.k);
      MultiplySmall(a.data(), transposeA, b.data(), chosen.data(), s.m, s.n, s.k);
      EXPECT_EQ(narrow, expected);
      EXPECT_EQ(chosen, expected);
    }
}

TEST(SmallProduct, MatrixMultiplyArgumentsGiveTheSameProductAsTheBlas) {
  struct Case {
    int m, n, k;
    char chn1, chn2;
  };
  // Small as A' * B and A * B; too large; B transposed.
  const Case cases[] = {{8, 16, 8, 'T', 'N'}, {16, 8, 16, 'N', 'N'}, {200, 100, 90, 'N', 'N'},
                        {4, 3, 5, 'N', 'T'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chn1 << c.chn2 << " " << c.m << "x" << c.n << "x" << c.k);
    const std::size_t rows = c.chn1 == 'T' ? c.n : c.m, inner = c.chn1 == 'T' ? c.m : c.n;
    std::vector<double> a = Random(c.m * c.n, 3), b = Random(inner * c.k, 4);
    std::vector<double> blas(rows * c.k), product(rows * c.k, -7);
    MatrixMultiply(a.data(), b.data(), blas.data(), c.m, c.n, c.k, c.chn1, c.chn2);
    MultiplySmallOrBlas(a.data(), b.data(), product.data(), c.m, c.n, c.k, c.chn1, c.chn2);
    for (std::size_t i = 0; i < blas.size(); ++i) EXPECT_NEAR(product[i], blas[i], 1e-12) << i;
  }
}

TEST(SmallMatrixVector, SameBitsOnEveryLaneWidthAndTheBlasValuesToRounding) {
  struct Shape {
    lng m, n;
  };
  const Shape shapes[] = {{64, 16}, {256, 45}, {13, 7}, {3, 1}, {1, 5}, {9, 0}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.m << "x" << s.n);
    std::vector<double> a = Random(s.m * s.n + 1, 5), x = Random(s.m + s.n + 1, 6);
    // A' * x: the lane widths agree bit for bit, the BLAS to rounding.
    std::vector<double> narrow(s.n + 1, -7), chosen(s.n + 1, -7), blas(s.n + 1, -7);
    small_product::MultiplyTransposedVectorNarrow(a.data(), x.data(), narrow.data(), s.m, s.n);
    MultiplyMatrixVectorSmallOrBlas(a.data(), x.data(), chosen.data(), s.m, s.n, 'T');
    MultiplyMatrixVector(a.data(), x.data(), blas.data(), s.m, s.n, 'T');
    EXPECT_EQ(chosen, narrow);
    for (lng j = 0; j < s.n; ++j) EXPECT_NEAR(chosen[j], blas[j], 1e-13) << j;
    // y + alpha * A * x: column after column, in order, for every element.
    std::vector<double> y = Random(s.m, 7), expected = y, updated = y;
    for (lng j = 0; j < s.n; ++j)
      for (lng i = 0; i < s.m; ++i) expected[i] += a[j * s.m + i] * (-0.5 * x[j]);
    AddMatrixVectorSmallOrBlas(updated.data(), a.data(), x.data(), -0.5, s.m, s.n, 'N');
    EXPECT_EQ(updated, expected);
  }
}

}  // namespace
