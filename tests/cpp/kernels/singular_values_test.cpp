// Singular values and the spectral norm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "MatrixOperations.h"
#include "MyLapack.h"

namespace {

using Matrix = std::vector<double>;

// Deterministic values in [-1, 1), independent of the standard library.
Matrix Pseudorandom(std::size_t count, std::uint64_t seed) {
  Matrix values(count);
  for (double& value : values) {
    // Unsigned arithmetic wraps modulo 2^64 by definition, so the sequence is the same on every
    // platform. The seed is a by-value parameter, so the caller's copy does not advance.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // The upper 53 bits fit a double exactly. Dividing by 2^52 gives [0, 2), and subtracting 1
    // gives [-1, 1).
    value = static_cast<double>(seed >> 11) / 4503599627370496.0 - 1.0;
  }
  return values;
}

// Largest eigenvalue of A'A by power iteration on the explicit n x n product,
// as an independent route to the largest singular value of A.
double SpectralNormByPowerIteration(const Matrix& a, std::size_t m, std::size_t n) {
  // The product is symmetric with no negative eigenvalues, so the one of largest magnitude, which
  // the iteration finds, is also the largest.
  Matrix gram(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t l = 0; l < m; ++l) gram[i + j * n] += a[l + i * m] * a[l + j * m];
  // The starting vector must not be orthogonal to the dominant eigenvector, or the iteration could
  // settle on a smaller eigenvalue.
  Matrix x(n, 1.0), y(n);
  double lambda = 0.0;
  // The step count is fixed, with no convergence test. The closer the two largest eigenvalues are,
  // the more steps the iteration needs.
  for (int step = 0; step < 2000; ++step) {
    for (std::size_t i = 0; i < n; ++i) {
      y[i] = 0.0;
      for (std::size_t j = 0; j < n; ++j) y[i] += gram[i + j * n] * x[j];
    }
    double norm = 0.0, rayleigh = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      norm += y[i] * y[i];
      rayleigh += x[i] * y[i];
    }
    double xx = 0.0;
    for (double value : x) xx += value * value;
    // The Rayleigh quotient needs the x that produced y, so it is taken before x is replaced
    // below.
    lambda = rayleigh / xx;
    norm = std::sqrt(norm);
    // Rescaling keeps the vector from growing or shrinking without bound. A zero matrix would
    // divide by zero here, so callers pass nonzero ones.
    for (std::size_t i = 0; i < n; ++i) x[i] = y[i] / norm;
  }
  return std::sqrt(lambda);
}

TEST(Norm2, KnownSpectralNorms) {
  struct Case {
    const char* name;
    ulng m, n;
    Matrix values;
    double expected;
  };
  // Singular values are magnitudes, so diag(2, -3) gives 3. The matrices of ones have rank one, so
  // their norm is the root of the sum of squares, sqrt(6) for 2x3.
  const Case cases[] = {
      {"column (3, 4)", 2, 1, {3, 4}, 5.0},
      {"row (3, 4)", 1, 2, {3, 4}, 5.0},
      {"diag(2, -3)", 2, 2, {2, 0, 0, -3}, 3.0},
      {"ones(2)", 2, 2, {1, 1, 1, 1}, 2.0},
      {"ones(2, 3)", 2, 3, {1, 1, 1, 1, 1, 1}, std::sqrt(6.0)},
      {"3x2 with singular values 4 and 3", 3, 2, {3, 0, 0, 0, 0, 4}, 4.0},
      {"zero", 2, 2, {0, 0, 0, 0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix mIn = c.values;
    EXPECT_NEAR(Norm2(mIn.data(), c.m, c.n), c.expected, 1e-14);
    EXPECT_EQ(mIn, c.values) << "the input must survive";
  }
}

TEST(Norm2, AgreesWithTheVectorNormForOneColumn) {
  Matrix v = Pseudorandom(7, 3);
  // A single column has one singular value, its Euclidean length.
  EXPECT_NEAR(Norm2(v.data(), 7, 1), Norm(v.data(), 7, 1), 1e-14);
}

TEST(Norm2, RandomMatricesAgreeWithTheLargestEigenvalueOfTheGram) {
  struct Case {
    std::size_t m, n;
    std::uint64_t seed;
  };
  // Tall, wide and square shapes are covered, because the number of singular values is the smaller
  // dimension.
  const Case cases[] = {{5, 3, 1}, {3, 5, 2}, {4, 4, 7}, {8, 2, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << "x" << c.n);
    Matrix a = Pseudorandom(c.m * c.n, c.seed);
    const double expected = SpectralNormByPowerIteration(a, c.m, c.n);
    EXPECT_NEAR(Norm2(a.data(), static_cast<ulng>(c.m), static_cast<ulng>(c.n)), expected, 1e-12);
  }
}

TEST(SVDLapack, WritesMinOfMAndNValuesLargestFirstAndOverwritesItsInput) {
  // Columns (3, 0, 0) and (0, 0, 4): singular values 4 and 3.
  const Matrix original = {3, 0, 0, 0, 0, 4};
  Matrix mIn = original;
  const double sentinel = -123.0;
  // Only min(3, 2) = 2 values are due, so the third slot is a guard that reveals a write past
  // them.
  Matrix mSingular = {sentinel, sentinel, sentinel};
  SVDLapack(mIn.data(), mSingular.data(), 3, 2);
  EXPECT_NEAR(mSingular[0], 4.0, 1e-14);
  EXPECT_NEAR(mSingular[1], 3.0, 1e-14);
  EXPECT_EQ(mSingular[2], sentinel);
  // Callers that still need the matrix have to copy it first, unlike with Norm2.
  EXPECT_NE(mIn, original);
}

TEST(SVDLapack, WideMatrixValuesDescend) {
  Matrix a = Pseudorandom(2 * 5, 5);
  // Taken before the call because the input is overwritten, and the Frobenius sum below needs the
  // original values.
  Matrix copy = a;
  Matrix mSingular(2);
  SVDLapack(a.data(), mSingular.data(), 2, 5);
  EXPECT_GE(mSingular[0], mSingular[1]);
  EXPECT_GE(mSingular[1], 0.0);
  // The squares of the singular values sum to the squared Frobenius norm.
  double frobenius = 0.0;
  for (double value : copy) frobenius += value * value;
  EXPECT_NEAR(mSingular[0] * mSingular[0] + mSingular[1] * mSingular[1], frobenius, 1e-12);
}

}  // namespace
