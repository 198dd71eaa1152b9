// Vector kernels: copies, fills, norms, updates, inner products, the
// Kronecker atom and the largest-magnitude search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "MatrixOperations.h"

namespace {

// Runs the kernels on short literal arrays, most of them compared exactly with results worked by
// hand. Many buffers hold an element beyond the count, or gaps between strides, so that a write
// outside the requested elements shows. Two tests compare implementations instead: signed against
// unsigned counts on the same data, and the small-vector maximum search against a plain loop. NaN
// serves both as a filler that must be overwritten and as an input whose comparisons are always
// false.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CopyElements, SourceIsTheFirstArgument) {
  double source[] = {1, 2, 3};
  double target[] = {7, 8, 9};
  CopyElements(source, target, 3);
  EXPECT_EQ(std::vector<double>(target, target + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(source, source + 3), (std::vector<double>{1, 2, 3}));
}

TEST(CopyElements, CopiesExactlyTheCountGivenAndNothingForZeroOrLess) {
  struct Case {
    lng nElements;
    std::vector<double> expected;
  };
  // The count is signed, and -1 must copy nothing. Read as unsigned it would be an enormous
  // length.
  const Case cases[] = {{0, {7, 8, 9}}, {-1, {7, 8, 9}}, {2, {1, 2, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nElements);
    double source[] = {1, 2, 3};
    double target[] = {7, 8, 9};
    CopyElements(source, target, c.nElements);
    EXPECT_EQ(std::vector<double>(target, target + 3), c.expected);
  }
}

TEST(AllocateElements, ZeroGivesPositiveZeros) {
  std::vector<double> v = {-1.0, -0.0, kNaN, 5.0};
  AllocateElements(v.data(), 0, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v[i], 0.0);
    // -0.0 == 0.0 holds, so the comparison above cannot tell the two apart and the sign bit is
    // checked separately.
    EXPECT_FALSE(std::signbit(v[i])) << i;
  }
  EXPECT_EQ(v[3], 5.0);  // only n elements are touched
}

TEST(AllocateElements, CountZeroTouchesNothing) {
  double v[] = {4.0};
  AllocateElements(v, 0, 0);
  EXPECT_EQ(v[0], 4.0);
}

// An empty host array may come without data.
TEST(EmptyArrays, NullDataWithCountZeroIsAccepted) {
  AllocateElements(nullptr, 0, 0);
  CopyElements(nullptr, nullptr, 0);
  // There is no result to compare; getting here without a crash is the check.
  SUCCEED();
}

TEST(AllocateElements, WritesTheLowByteOfAlphaAsAPattern) {
  // Alpha is a byte pattern, not a number: all 16 bytes become 0xA7. An alpha of 1 would therefore
  // not fill the array with 1.0.
  double v[2] = {0, 0};
  AllocateElements(v, 0x1A7, 2);  // low byte 0xA7
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(v);
  for (std::size_t i = 0; i < sizeof v; ++i) EXPECT_EQ(bytes[i], 0xA7) << i;
}

TEST(Norm, FollowsTheIncrement) {
  // 3x4 column-major; row 1 is (1, 2, 2, 4) with norm 5, column 0 is (0, 1, 0).
  double m[] = {0, 1, 0, 9, 2, 9, 9, 2, 9, 9, 4, 9};
  struct Case {
    double* start;
    ulng count, inc;
    double expected;
  };
  // Start m + 1 with increment 3 visits indices 1, 4, 7 and 10, which is row 1. Start m + 3 with
  // increment 1 reads column 1, (9, 2, 9), whose squares add up to 166.
  const Case cases[] = {{m + 1, 4, 3, 5.0}, {m, 3, 1, 1.0}, {m, 0, 1, 0.0}, {m + 3, 3, 1, std::sqrt(166.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start - m);
    EXPECT_NEAR(Norm(c.start, c.count, c.inc), c.expected, 1e-14);
  }
}

TEST(Normalize, ComputesTheNormOnlyWhenGivenZero) {
  struct Case {
    double normAtom;
    std::vector<double> expected;
    double returned;
  };
  // Given 0.0, the norm of (3, 4) is computed as 5 and divided out. Any other value is used as the
  // divisor unchecked, even a negative one: 3 / -0.5 = -6. The return value is the divisor used.
  const Case cases[] = {{0.0, {0.6, 0.8, 9}, 5.0}, {2.0, {1.5, 2.0, 9}, 2.0}, {-0.5, {-6, -8, 9}, -0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normAtom);
    std::vector<double> v = {3, 4, 9};  // the third element is past szSignal
    EXPECT_EQ(Normalize(v.data(), 2, c.normAtom), c.returned);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.expected[i], 1e-15) << i;
  }
}

TEST(Normalize, ZeroVectorIsNotGuardedAgainst) {
  double v[] = {0, 0};
  // The computed norm is 0 too, and dividing by it leaves non-finite elements. The returned 0.0 is
  // how a caller can recognise this.
  EXPECT_EQ(Normalize(v, 2, 0.0), 0.0);
  EXPECT_FALSE(std::isfinite(v[0]));
  EXPECT_FALSE(std::isfinite(v[1]));
}

TEST(ScaleVector, ScalesOnlyTheCountGiven) {
  double v[] = {1, -2, 3};
  ScaleVector(v, -2.5, 2);
  EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{-2.5, 5, 3}));
}

// AddVectors scales its second operand, AddVectors1 its first one; the
// increments belong to v1 and v2 in that order.
TEST(AddVectors, UpdatesTheFirstVectorWithItsOwnIncrement) {
  struct Case {
    std::vector<double> v1, v2;
    lng count;
    ulng incx, incy;
    std::vector<double> expected;
  };
  // In the second case incx 2 updates v1 at 0, 2 and 4: 1 + 2*1 = 3, 1 + 2*2 = 5 and 1 + 2*3 = 7,
  // with the gaps left at 1. In the third, incy 2 skips the 9s in v2.
  const Case cases[] = {
      {{1, 1, 1}, {1, 2, 3}, 3, 1, 1, {3, 5, 7}},
      {{1, 1, 1, 1, 1}, {1, 2, 3}, 3, 2, 1, {3, 1, 5, 1, 7}},
      {{1, 1, 1}, {1, 9, 2, 9, 3}, 3, 1, 2, {3, 5, 7}},
      {{1, 1, 1}, {1, 2, 3}, 0, 1, 1, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "incx " << c.incx << " incy " << c.incy << " n " << c.count);
    std::vector<double> v1 = c.v1, v2 = c.v2;
    AddVectors(v1.data(), v2.data(), 2.0, c.count, c.incx, c.incy);
    EXPECT_EQ(v1, c.expected);
    EXPECT_EQ(v2, c.v2);
  }
}

// The seed's signed counts and the library's std::size_t ones reach the same
// work: the same bits on the small-vector path and on the BLAS's, and a
// negative seed count changes nothing (a BLAS of 64-bit integers was once
// handed such a count wrapped to 2^32 - 1 elements).
TEST(CountForms, SignedAndUnsignedCountsDoTheSameWork) {
  // Nothing, a short vector, and one just above kSmallVector, so that both code paths run.
  const std::size_t lengths[] = {0, 3, kSmallVector + 5};
  for (const std::size_t n : lengths) {
    SCOPED_TRACE(n);
    // The two extra elements lie past the count and are compared as well, so an overrun in one
    // form only would show.
    std::vector<double> x(n + 2), y(n + 2);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 0.5 + 0.25 * std::sin(1.0 + i);
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = -1.0 + 0.125 * std::cos(2.0 + i);
    // The argument's type alone picks the form: count is signed, n is std::size_t.
    const lng count = static_cast<lng>(n);
    // Both copies start equal and pass through the same chain of calls, each working on the
    // previous result.
    std::vector<double> seed = y, library = y;
    ScaleVector(seed.data(), 1.5, count);
    ScaleVector(library.data(), 1.5, n);
    EXPECT_EQ(seed, library) << "ScaleVector";
    AddVectors(seed.data(), x.data(), -0.75, count, 1, 1);
    AddVectors(library.data(), x.data(), -0.75, n, 1, 1);
    EXPECT_EQ(seed, library) << "AddVectors";
    AddVectors1(seed.data(), x.data(), 0.5, count);
    AddVectors1(library.data(), x.data(), 0.5, n);
    EXPECT_EQ(seed, library) << "AddVectors1";
    CopyElements(x.data(), seed.data(), count);
    CopyElements(x.data(), library.data(), n);
    EXPECT_EQ(seed, library) << "CopyElements";
  }
  std::vector<double> v = {1, 2, 3};
  const std::vector<double> w = {4, 5, 6};
  // lng{-1} selects the signed form; the unsigned one could not see that the count is negative.
  ScaleVector(v.data(), 7.0, lng{-1});
  AddVectors(v.data(), w.data(), 7.0, lng{-3}, 1, 1);
  EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
}

TEST(AddVectors1, ScalesTheFirstVectorItself) {
  struct Case {
    double alpha;
    lng count;
    std::vector<double> expected;
  };
  // The result is alpha * v1 + v2, so 2*1 + 1 = 3 comes first. Elements past the count are not
  // even scaled: with a count of 2 the third stays 1.
  const Case cases[] = {
      {2.0, 3, {3, 4, 5}},
      {-1.0, 3, {0, 1, 2}},  // v2 - v1
      {2.0, 2, {3, 4, 1}},
      {2.0, 0, {1, 1, 1}},
      {2.0, -4, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " n " << c.count);
    std::vector<double> v1 = {1, 1, 1};
    const std::vector<double> v2 = {1, 2, 3};
    std::vector<double> v2Copy = v2;
    AddVectors1(v1.data(), v2Copy.data(), c.alpha, c.count);
    EXPECT_EQ(v1, c.expected);
    EXPECT_EQ(v2Copy, v2);
  }
}

TEST(RealInnerProduct, PairsElementsByTheirOwnIncrements) {
  // 2x3 column-major: row 0 = (1, 2, 3), row 1 = (4, 5, 6).
  double m[] = {1, 4, 2, 5, 3, 6};
  double v[] = {1, -1, 2};
  // Increment 2 from m reads row 0, (1, 2, 3), against (1, -1, 2). Starting at m + 1 reads row 1
  // instead.
  EXPECT_EQ(RealInnerProduct(m, v, 3, 2, 1), 1 - 2 + 6);
  EXPECT_EQ(RealInnerProduct(v, m + 1, 3, 1, 2), 4 - 5 + 12);
  EXPECT_EQ(RealInnerProduct(m, m + 1, 3, 2, 2), 4 + 10 + 18);
  EXPECT_EQ(RealInnerProduct(m, v, 0, 1, 1), 0.0);
}

TEST(MaxAbs, ComparesMagnitudesAndTheFirstMaximumWins) {
  struct Case {
    std::vector<double> v;
    ulng expected;
  };
  // Only a strictly larger magnitude replaces the best, so -5 at index 1 beats the later 5. The
  // 1e-300 case rules out comparing squares, which would underflow to 0 and tie at index 0.
  const Case cases[] = {
      {{3, -5, 5}, 1},   {{-1}, 0},         {{0, -0.0, 0}, 0},
      {{1, 2, -3}, 2},   {{-4, 4, -4}, 0},  {{1e-300, -2e-300, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.v));
    std::vector<double> v = c.v;
    EXPECT_EQ(MaxAbs(v.data(), static_cast<ulng>(v.size())), c.expected);
  }
}

// The running maxima of the small form against the one chain of
// comparisons it replaced, on every length around its lanes, with ties (a
// grid of few values), the maximum in every lane and the tail, and NaN
// elsewhere than first (never the largest) and first (the answer).
TEST(MaxAbs, TheSmallFormIsTheSingleRunningMaximumWherever) {
  const auto reference = [](const std::vector<double>& v) {
    std::size_t iBest = 0;
    // The strict comparison keeps the first of equal magnitudes. It is false whenever NaN takes
    // part, so a later NaN is never chosen and a leading one is never replaced.
    for (std::size_t i = 1; i < v.size(); ++i)
      if (std::fabs(v[i]) > std::fabs(v[iBest])) iBest = i;
    return iBest;
  };
  // A fixed start makes every run try the same vectors, so a failure can be repeated.
  unsigned state = 7;
  // Advances the state, whose unsigned overflow wraps by definition, then returns 0 to 6 from its
  // upper bits, as the low bits of such a generator repeat quickly.
  const auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) % 7; };
  for (std::size_t n = 1; n <= 41; ++n)
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<double> v(n);
      // Values run from -3 to 3, so there are only four magnitudes and ties are frequent.
      for (double& x : v) x = static_cast<double>(next()) - 3.0;
      // Every fifth trial puts a NaN at an index from 1 to n - 1. The test n > 1 also keeps the
      // modulus from being 0.
      if (trial % 5 == 4 && n > 1) v[next() % (n - 1) + 1] = kNaN;
      SCOPED_TRACE(testing::PrintToString(v));
      EXPECT_EQ(small_vector::MaxAbs(v.data(), n), reference(v));
      v[0] = kNaN;
      EXPECT_EQ(small_vector::MaxAbs(v.data(), n), 0u);
    }
}

TEST(VABS, NegatesOnlyNegativeValues) {
  // -1e-310 is subnormal, so arithmetic that flushes such values to zero would lose it.
  double v[] = {-2, 0, 3, -0.0, kNaN, -kInf, -1e-310};
  VABS(v, 7);
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], 0);
  EXPECT_FALSE(std::signbit(v[1]));
  EXPECT_EQ(v[2], 3);
  EXPECT_TRUE(std::signbit(v[3])) << "-0.0 is not below 0 and stays as it is";
  EXPECT_TRUE(std::isnan(v[4]));
  EXPECT_EQ(v[5], kInf);
  EXPECT_EQ(v[6], 1e-310);
}

TEST(VABS, CountLimitsTheElementsTouched) {
  double v[] = {-1, -2};
  VABS(v, 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], -2);
}

TEST(KronAtom, BlockIxIsVyScaledByVxOfIx) {
  double vX[] = {1, 2};
  double vY[] = {3, 4, 5};
  std::vector<double> vXY(6, kNaN);
  // Block ix starts at ix * 3, so element 4 is vX[1] * vY[1] = 2 * 4 = 8.
  KronAtom(vX, vY, 2, 3, vXY.data());
  EXPECT_EQ(vXY, (std::vector<double>{3, 4, 5, 6, 8, 10}));
  EXPECT_EQ(std::vector<double>(vY, vY + 3), (std::vector<double>{3, 4, 5}));
}

TEST(KronAtom, SingleRowAndSingleColumnImages) {
  double vX[] = {2, -1, 3};
  double vY[] = {5};
  std::vector<double> row(3);
  KronAtom(vX, vY, 3, 1, row.data());
  EXPECT_EQ(row, (std::vector<double>{10, -5, 15}));
  std::vector<double> column(3);
  // With the arguments swapped there is one block of three scaled by 5, rather than three blocks
  // of one, and the values agree.
  KronAtom(vY, vX, 1, 3, column.data());
  EXPECT_EQ(column, (std::vector<double>{10, -5, 15}));
}

}  // namespace
