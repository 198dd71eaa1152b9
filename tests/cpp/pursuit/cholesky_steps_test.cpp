// The steps of the coefficient-space pursuit on both sides of their size
// switches: the packed triangular solves (here up to kSmallTriangle, the
// BLAS beyond) and the removal of the chosen atoms (a small product here,
// the BLAS beyond), against plain loops; the bases formed at the end, and a
// stop heard while they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Pursuit/CholeskyOMP.h"

namespace {

using Matrix = std::vector<double>;

Matrix Random(std::mt19937& generator, std::size_t n) {
  std::uniform_real_distribution<double> uniform(-1, 1);
  Matrix values(n);
  for (double& value : values) value = uniform(generator);
  return values;
}

// A packed upper triangle of order n with a dominant diagonal.
Matrix PackedTriangle(std::mt19937& generator, ulng n) {
  Matrix packed = Random(generator, PackedColumnStart(n));
  for (ulng j = 0; j < n; ++j) packed[PackedColumnStart(j) + j] = 4 + std::fabs(packed[j]);
  return packed;
}

TEST(CholeskySteps, PackedTriangularSolvesUndoTheirTriangle) {
  std::mt19937 generator(3);
  for (std::size_t n :
       {std::size_t{1}, std::size_t{7}, kSmallTriangle, kSmallTriangle + 1, std::size_t{300}}) {
    const Matrix packed = PackedTriangle(generator, n);
    for (char chn : {'N', 'T'}) {
      SCOPED_TRACE(testing::Message() << "order " << n << ", " << chn);
      const Matrix b = Random(generator, n);
      Matrix x = b;
      PackedTriangularSolve(packed.data(), x.data(), n, chn);
      // op(U) * x, which must give b back.
      Matrix product(n, 0.0);
      for (ulng j = 0; j < n; ++j)
        for (ulng i = 0; i <= j; ++i) {
          const double u = packed[PackedColumnStart(j) + i];
          if (chn == 'N')
            product[i] += u * x[j];
          else
            product[j] += u * x[i];
        }
      for (ulng i = 0; i < n; ++i) EXPECT_NEAR(product[i], b[i], 1e-13) << "element " << i;
    }
  }
}

TEST(CholeskySteps, ChosenAtomsAreSubtractedAtEverySize) {
  std::mt19937 generator(5);
  struct Shape {
    ulng nLeft, nRight, k;
  };
  // Small products, one at the bound of kSmallProductWork, and beyond it.
  for (const Shape& s : {Shape{16, 16, 1}, Shape{32, 32, 7}, Shape{64, 64, 32}, Shape{64, 64, 33},
                         Shape{128, 96, 40}}) {
    SCOPED_TRACE(testing::Message() << s.nLeft << " x " << s.nRight << ", k " << s.k);
    const Matrix start = Random(generator, std::size_t{s.nLeft} * s.nRight);
    const Matrix left = Random(generator, std::size_t{s.nLeft} * s.k);
    const Matrix right = Random(generator, std::size_t{s.nRight} * s.k);
    const Matrix c = Random(generator, s.k);
    Matrix scaled(std::size_t{std::max(s.nLeft, s.nRight)} * s.k);
    Matrix out(start.size());
    SubtractChosenAtoms(start.data(), left.data(), s.nLeft, right.data(), s.nRight, c.data(), s.k,
                        scaled.data(), out.data());
    for (ulng column = 0; column < s.nRight; ++column)
      for (ulng row = 0; row < s.nLeft; ++row) {
        double expected = start[row + column * s.nLeft];
        for (ulng j = 0; j < s.k; ++j)
          expected -= left[row + j * s.nLeft] * c[j] * right[column + j * s.nRight];
        ASSERT_NEAR(out[row + column * s.nLeft], expected, 1e-12);
      }
  }
}

// The host query of a StopSource: it wants a stop from its gStopFrom-th
// question on (never when 0), counting the questions in gQuestions.
int gQuestions = 0, gStopFrom = 0;
bool StopFromQuestion() { return ++gQuestions >= gStopFrom && gStopFrom > 0; }

// Q and B formed from the factor of random atoms D: Q orthonormal, B'D = I;
// a stop wanted at any of the formation's polls ends it (on a large image
// and a thousand atoms the formation takes as long as the steps together).
TEST(CholeskySteps, BasesFormedFromTheFactorAndAStopHeardMeanwhile) {
  std::mt19937 generator(7);
  const ulng n = 60, k = 12;
  const Matrix atoms = Random(generator, std::size_t{n} * k);
  Matrix gram(std::size_t{k} * k, 0.0);
  for (ulng j = 0; j < k; ++j)
    for (ulng i = 0; i <= j; ++i)
      for (ulng r = 0; r < n; ++r) gram[i + j * k] += atoms[r + i * n] * atoms[r + j * n];
  ASSERT_EQ(CholeskyUpperLapack(gram.data(), k), 0);
  Matrix packed;
  for (ulng j = 0; j < k; ++j)
    for (ulng i = 0; i <= j; ++i) packed.push_back(gram[i + j * k]);
  Matrix q = atoms, b(atoms.size()), r(std::size_t{k} * k), r2(r.size());

  gQuestions = gStopFrom = 0;
  StopSource never(StopFromQuestion);
  ASSERT_TRUE(FormBasesFromFactor(q.data(), b.data(), packed.data(), n, k, r.data(), r2.data(),
                                  StopPoll{&never, true}));
  for (ulng i = 0; i < k; ++i)
    for (ulng j = 0; j < k; ++j) {
      double qq = 0, bd = 0;
      for (ulng row = 0; row < n; ++row) {
        qq += q[row + i * n] * q[row + j * n];
        bd += b[row + i * n] * atoms[row + j * n];
      }
      EXPECT_NEAR(qq, i == j ? 1 : 0, 1e-14);
      EXPECT_NEAR(bd, i == j ? 1 : 0, 1e-12);
    }

  const int nPolls = gQuestions;
  ASSERT_GE(nPolls, 4);
  for (gStopFrom = 1; gStopFrom <= nPolls; ++gStopFrom) {
    SCOPED_TRACE(testing::Message() << "stop at poll " << gStopFrom);
    gQuestions = 0;
    StopSource stopping(StopFromQuestion);
    q = atoms;
    EXPECT_THROW(FormBasesFromFactor(q.data(), b.data(), packed.data(), n, k, r.data(), r2.data(),
                                     StopPoll{&stopping, true}),
                 PursuitInterrupted);
  }
}

}  // namespace
