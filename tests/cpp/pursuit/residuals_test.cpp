// The residual family: every form (orthonormal basis, coefficients,
// biorthogonal vectors, one direction at a time) gives the least-squares
// residual, with each routine's own sign, for one and for several signals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;

// Compares the residual routines with independent least-squares fits from the reference algebra. A
// random dictionary comes with an orthonormal basis, biorthogonal vectors and coefficients for its
// leading atoms, and each routine is fed the representation it works from. Outputs start as NaN
// where a routine must overwrite them, so arithmetic on stale contents would spoil the result. The
// later tests check row weighting and repeated updates on small numbers, and the Gram-Schmidt
// forms against each other.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

Vector Negated(Vector v) {
  for (double& x : v) x = -x;
  return v;
}

// The first n columns of a.
Matrix Leading(const Matrix& a, std::size_t n) {
  // n = 0 selects no column, which is how the cases with nothing chosen reach the reference
  // routines.
  std::vector<std::size_t> columns;
  for (std::size_t i = 0; i < n; ++i) columns.push_back(i);
  return reference::SelectColumns(a, columns);
}

struct SingleCase {
  std::size_t m, nAtoms, nBetas;
  unsigned seed;
};
// nBetas < nAtoms: a whole dictionary in chosen-first order is passed, and
// only its leading columns may be read. nBetas = 0: the residual is the signal.
const SingleCase kSingleCases[] = {{6, 6, 3, 101}, {10, 14, 7, 102}, {5, 5, 5, 103},
                                   {8, 3, 1, 104}, {7, 4, 0, 105}};

TEST(Residule, EveryFormGivesTheLeastSquaresResidule) {
  for (const SingleCase& c : kSingleCases) {
    SCOPED_TRACE(::testing::Message() << "nBetas " << c.nBetas << ", seed " << c.seed);
    Matrix dictionary = reference::RandomMatrix(c.m, c.nAtoms, c.seed);
    Vector f = reference::RandomVector(c.m, c.seed + 1);
    const Matrix atoms = Leading(dictionary, c.nBetas);
    Matrix basis = reference::OrthonormalBasis(atoms);
    Matrix beta = reference::Biorthogonal(atoms);
    Vector vC = reference::LeastSquares(atoms, f);
    const Vector expected = reference::LeastSquaresResidule(atoms, f);
    const double expectedNorm = reference::NormOf(expected);

    Vector viaBasis(c.m, kNaN), viaCoefficients(c.m, kNaN);  // stale contents must not leak in
    CalcResiduleSwapping(f.data(), basis.Ptr(), viaBasis.data(), c.m, c.nBetas);
    CalcResiduleC(f.data(), dictionary.Ptr(), viaCoefficients.data(), vC.data(), c.m, c.nBetas);
    EXPECT_LT(reference::MaxDifference(viaBasis, expected), 1e-10);
    // CalcResiduleC leaves the fit minus the signal: a sample of 5 fitted as 3 gives -2, where the
    // basis form gives 2. The norms below are blind to that sign.
    EXPECT_LT(reference::MaxDifference(viaCoefficients, Negated(expected)), 1e-10);
    EXPECT_NEAR(CalcResiduleNormC(f.data(), dictionary.Ptr(), vC.data(), c.m, c.nBetas), expectedNorm, 1e-10);
    EXPECT_NEAR(CalcResiduleNorm(f.data(), dictionary.Ptr(), beta.Ptr(), c.m, c.nBetas), expectedNorm, 1e-10);
  }
}

struct MultiCase {
  std::size_t m, nAtoms, nBetas, nSignals;
  unsigned seed;
};
// Among the cases are a single signal, more signals than samples (6 rows of length 5) and no
// chosen atoms.
const MultiCase kMultiCases[] = {{6, 8, 3, 4, 111}, {9, 9, 5, 1, 112}, {5, 7, 2, 6, 113},
                                 {4, 4, 0, 3, 114}};

// Signals one per row, coefficients one per row, and the expected residual
// rows, from independent refits of every signal.
struct MultiFixture {
  Matrix dictionary, signals, mC, beta, basis, expected;
  Vector pp;
  double expectedNorm = 0.0;

  explicit MultiFixture(const MultiCase& c)
      : dictionary(reference::RandomMatrix(c.m, c.nAtoms, c.seed)),
        signals(reference::RandomMatrix(c.nSignals, c.m, c.seed + 1)),
        mC(c.nSignals, c.nBetas),
        expected(c.nSignals, c.m) {
    const Matrix atoms = Leading(dictionary, c.nBetas);
    beta = reference::Biorthogonal(atoms);
    basis = reference::OrthonormalBasis(atoms);
    for (std::size_t s = 0; s < c.nSignals; ++s) {
      // The weights 0.5, 1.5, 2.5 and so on differ from row to row, so that a weight paired with
      // the wrong signal shows in the norm.
      pp.push_back(0.5 + static_cast<double>(s));
      const Vector f = reference::Row(signals, s);
      const Vector coefficients = reference::LeastSquares(atoms, f);
      const Vector r = reference::LeastSquaresResidule(atoms, f);
      for (std::size_t i = 0; i < c.nBetas; ++i) mC(s, i) = coefficients[i];
      for (std::size_t t = 0; t < c.m; ++t) expected(s, t) = r[t];
      expectedNorm += pp[s] * reference::NormOf(r);
    }
  }
};

TEST(ResiduleMl, EveryFormGivesTheLeastSquaresResiduleOfEverySignal) {
  for (const MultiCase& c : kMultiCases) {
    SCOPED_TRACE(::testing::Message() << "nBetas " << c.nBetas << ", seed " << c.seed);
    MultiFixture x(c);
    Matrix viaCoefficients(c.nSignals, c.m, kNaN), viaBeta(c.nSignals, c.m, kNaN);
    // Unlike the single-signal CalcResiduleC, this form gives signal minus fit, so nothing is
    // negated in the comparison.
    CalcResiduleCMl(x.signals.Ptr(), x.dictionary.Ptr(), x.mC.Ptr(), viaCoefficients.Ptr(), c.nSignals, c.m, c.nBetas);
    CalcResiduleSwappingMl(x.signals.Ptr(), x.dictionary.Ptr(), x.beta.Ptr(), viaBeta.Ptr(), c.nSignals, c.m, c.nBetas);
    EXPECT_LT(reference::MaxDifference(viaCoefficients.data, x.expected.data), 1e-11);
    EXPECT_LT(reference::MaxDifference(viaBeta.data, x.expected.data), 1e-11);

    // One direction at a time, starting from the signals themselves.
    Matrix stepwise = x.signals;
    // The starting norm also serves as the result when nBetas is 0 and the loop makes no call.
    double lastNorm = CalcNormMl(stepwise.Ptr(), x.pp.data(), c.nSignals, c.m);
    // Each call takes one basis direction out of stepwise and returns the weighted norm of what is
    // left. Because the basis is orthonormal, a new direction has the same inner product with the
    // signals as with the current residual.
    for (std::size_t i = 0; i < c.nBetas; ++i)
      lastNorm = CalcResiduleNormOOMPMl(stepwise.Ptr(), x.signals.Ptr(), x.basis.Column(i), c.m, c.nSignals, x.pp.data());
    EXPECT_LT(reference::MaxDifference(stepwise.data, x.expected.data), 1e-11);
    EXPECT_NEAR(lastNorm, x.expectedNorm, 1e-11);

    EXPECT_NEAR(CalcNormMl(viaBeta.Ptr(), x.pp.data(), c.nSignals, c.m), x.expectedNorm, 1e-11);
    // The residual-norm routines take m before nSignals, the reverse of CalcNormMl and of the
    // residual routines above; both are plain counts, so swapped arguments would still compile.
    EXPECT_NEAR(CalcResiduleNormCMl(x.signals.Ptr(), x.dictionary.Ptr(), x.mC.Ptr(), c.m, c.nSignals, c.nBetas, x.pp.data()),
                x.expectedNorm, 1e-11);
    EXPECT_NEAR(CalcResiduleNormMl(x.signals.Ptr(), x.dictionary.Ptr(), x.beta.Ptr(), c.m, c.nSignals, c.nBetas, x.pp.data()),
                x.expectedNorm, 1e-11);
  }
}

// Rows (3, 4) and (6, 8): norms 5 and 10, Frobenius norm sqrt(125).
TEST(CalcNormMl, IsTheWeightedSumOfRowNorms) {
  Matrix rows(2, 2);
  rows(0, 0) = 3, rows(0, 1) = 4, rows(1, 0) = 6, rows(1, 1) = 8;
  struct Case {
    Vector pp;
    double expected;
  };
  // Weights (2, 0.5) give 2 * 5 + 0.5 * 10 = 15, and (-1, 1) give -5 + 10 = 5: a negative weight
  // keeps its sign. The Frobenius norm, about 11.18, would fail the first case.
  const Case cases[] = {{{1, 1}, 15.0}, {{1, 0}, 5.0}, {{0, 1}, 10.0}, {{2, 0.5}, 15.0}, {{-1, 1}, 5.0}};
  for (const Case& c : cases) {
    Vector pp = c.pp;
    EXPECT_DOUBLE_EQ(CalcNormMl(rows.Ptr(), pp.data(), 2, 2), c.expected) << pp[0] << ", " << pp[1];
  }
}

TEST(CalcResiduleOMPMl, TakesItsCoefficientsFromTheSignals) {
  // Signals (2, 1) and (0, -3) against q = e1: the residual rows lose 2 e1
  // and 0 e1 on every call, however often the call is repeated.
  Matrix signals(2, 2);
  signals(0, 0) = 2, signals(0, 1) = 1, signals(1, 0) = 0, signals(1, 1) = -3;
  Matrix residule = signals;
  Vector q = {1, 0};
  CalcResiduleOMPMl(residule.Ptr(), signals.Ptr(), q.data(), 2, 2);
  // The data are column-major: row 0 is now (0, 1) and row 1 is (0, -3).
  EXPECT_EQ(residule.data, (Vector{0, 0, 1, -3}));
  CalcResiduleOMPMl(residule.Ptr(), signals.Ptr(), q.data(), 2, 2);
  // The coefficient is still 2, so row 0 goes on to (-2, 1); taken from the residual it would be 0
  // and nothing would change. A caller must therefore apply each direction just once.
  EXPECT_EQ(residule.data, (Vector{-2, 0, 1, -3}));
}

// The one-update formulations against the column-by-column ones.
TEST(GramSchmidtV1, AgreesWithTheColumnByColumnFormulation) {
  const std::size_t m = 9;
  for (long k : {0L, 1L, 4L, 8L}) {
    SCOPED_TRACE(::testing::Message() << "k = " << k);
    // The first k columns serve as the basis; the extra one is the slot for the result.
    Matrix basis = reference::OrthonormalBasis(reference::RandomMatrix(m, k + 1, 120 + k));
    Vector atom = reference::RandomVector(m, 130 + k);
    for (std::size_t i = 0; i < m; ++i) basis(i, k) = kNaN;  // the slot is written, never read
    Matrix v0 = basis, v1 = basis;
    // With no earlier column the column-by-column form is not called, and the atom itself is the
    // expected result.
    if (k > 0) OrthogonalizeOMP(v0.Ptr(), atom.data(), m, k);
    OrthogonalizeOMPv1(v1.Ptr(), atom.data(), m, k);
    const Vector expected = k > 0 ? v0.ColumnVector(k) : atom;
    EXPECT_LT(reference::MaxDifference(v1.ColumnVector(k), expected), 1e-13);
    // A second yardstick, since the two formulations could agree and still share an error.
    const Vector projectedOut = reference::ProjectOut(Leading(basis, k), atom);
    EXPECT_LT(reference::MaxDifference(v1.ColumnVector(k), projectedOut), 1e-12);

    // Refinement: a column with a deliberate share of the basis loses it.
    for (std::size_t i = 0; i < m; ++i) v0(i, k) = v1(i, k) = atom[i];
    // Starting again from the raw atom, refinement has to reach the same projection as above. In
    // exact arithmetic one pass would do; the second takes out what rounding left.
    if (k > 0) Reorthognalize(v0.Ptr(), m, k, 2);
    Reorthognalizev1(v1.Ptr(), m, k, 2);
    const Vector refined = k > 0 ? v0.ColumnVector(k) : atom;
    EXPECT_LT(reference::MaxDifference(v1.ColumnVector(k), refined), 1e-13);
    EXPECT_LT(reference::MaxDifference(v1.ColumnVector(k), projectedOut), 1e-12);
  }
}

TEST(GramSchmidtV1, NothingToRemoveLeavesTheColumnAsItIs) {
  Matrix basis = reference::OrthonormalBasis(reference::RandomMatrix(5, 3, 140));
  // Column 2 becomes (1, 2, 3, 4, 5), no longer built orthogonal to the first two, so that an
  // unwanted pass would alter it.
  for (std::size_t i = 0; i < 5; ++i) basis(i, 2) = 1.0 + static_cast<double>(i);
  struct Case {
    long k;
    int nRepetitions;
  };
  for (const Case& c : {Case{0, 2}, Case{2, 0}}) {
    Matrix q = basis;
    Reorthognalizev1(q.Ptr(), 5, c.k, c.nRepetitions);
    // The whole matrix is compared exactly, so even a change of rounding size fails.
    EXPECT_EQ(q.data, basis.data) << "k = " << c.k << ", passes " << c.nRepetitions;
  }
}

}  // namespace
