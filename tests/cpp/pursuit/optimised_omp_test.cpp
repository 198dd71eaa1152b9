// Optimised OMP: the candidate update keeps the candidates orthogonal to the
// chosen atoms, and the score picks the atom whose addition shrinks the
// least-squares residual most.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;
using reference::WorkingMatrix;

// Holds the candidate update and the choosers to slow reference calculations. Random dictionaries
// become a working matrix that goes to the single-signal, multi-signal and index-returning
// choosers, and their answers are compared with a brute-force search. Hand-made columns then pin
// down the norm threshold, ties and failures. Console text is part of the expected behaviour, so a
// ConsoleCapture has to exist before the calls whose output it checks.
const std::string kNoUsableMessage =
    "Error choosing new atom! Norm of all orthogonal atoms is less than tolerance\n";
const std::string kZeroMessage =
    "Atom chosen with max(abs(f*Q(:,p))/c(p)) == 0 it is likely to be a mistake!!\n";

// ||f - its least-squares fit on atoms 0..kc-1 and `extra`||^2.
double SquaredRefitResidule(const Matrix& d, const Vector& f, std::size_t kc, long extra) {
  std::vector<std::size_t> atoms;
  for (std::size_t i = 0; i < kc; ++i) atoms.push_back(i);
  // A negative `extra` means no additional atom; it is tested before the cast, which would turn -1
  // into a huge column index.
  if (extra >= 0) atoms.push_back(static_cast<std::size_t>(extra));
  const Vector r = reference::LeastSquaresResidule(reference::SelectColumns(d, atoms), f);
  return reference::Dot(r, r);
}

TEST(OrthogonalizeOOMP, LaterColumnsLoseTheirComponentAlongTheNewUnitColumn) {
  struct Case {
    std::size_t m, n;
    long k;
  };
  // The last case has k = n - 1: there is no later column, so the whole matrix must come back
  // unchanged.
  const Case cases[] = {{5, 8, 0}, {5, 8, 3}, {12, 20, 11}, {4, 6, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k = " << c.k << " of " << c.n);
    Matrix w = reference::RandomMatrix(c.m, c.n, 31 + c.k);
    const double norm = reference::NormOf(w.Column(c.k), c.m);
    // The expected update subtracts alpha times column k without dividing by its squared norm,
    // which is right only for a unit column. The copy is taken after the scaling so that column k
    // can be compared exactly.
    for (std::size_t i = 0; i < c.m; ++i) w(i, c.k) /= norm;
    const Matrix before = w;
    OrthogonalizeOOMP(w.Ptr(), c.m, c.k, c.n);
    for (std::size_t j = 0; j < c.n; ++j) {
      if (j <= static_cast<std::size_t>(c.k)) {
        EXPECT_EQ(reference::MaxDifference(w.Column(j), before.Column(j), c.m), 0.0) << "column " << j;
        continue;
      }
      EXPECT_NEAR(reference::Dot(w.Column(j), w.Column(c.k), c.m), 0.0, 1e-13) << "column " << j;
      // Only the direction of column k is removed: what was orthogonal to it stays.
      const double alpha = reference::Dot(before.Column(j), before.Column(c.k), c.m);
      for (std::size_t i = 0; i < c.m; ++i)
        EXPECT_NEAR(w(i, j), before(i, j) - alpha * before(i, c.k), 1e-13);
    }
  }
}

struct RefitCase {
  std::size_t m, n, kc;
  unsigned seed;
};
const RefitCase kRefitCases[] = {{6, 10, 0, 41}, {6, 10, 2, 42}, {9, 20, 5, 43}, {12, 30, 8, 44},
                                 {8, 11, 6, 45}};

TEST(ChooseAtomOOMP, PicksTheCandidateWhoseRefitLeavesTheSmallestResidule) {
  for (const RefitCase& c : kRefitCases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed);
    const Matrix d = reference::RandomMatrix(c.m, c.n, c.seed);
    Vector f = reference::RandomVector(c.m, c.seed + 7);
    Matrix w = WorkingMatrix(d, c.kc);
    long expected = -1;
    double smallest = 0.0;
    for (std::size_t p = c.kc; p < c.n; ++p) {
      const double refit = SquaredRefitResidule(d, f, c.kc, static_cast<long>(p));
      // The negative start admits the first candidate whatever its refit; the strict comparison
      // then keeps the lower column on a tie, as the choosers do.
      if (expected < 0 || refit < smallest) smallest = refit, expected = static_cast<long>(p);
    }
    double value = 0.0;
    ulng index = 0;
    ConsoleCapture capture;
    // The signal itself is passed, not a residual: a component orthogonal to the chosen atoms has
    // the same inner product with both.
    ChooseAtomOOMP(w.Ptr(), f.data(), c.m, c.n, c.kc, value, index);
    EXPECT_EQ(index, static_cast<ulng>(expected));
    // The score is the residual norm the chosen atom takes away.
    const double before = SquaredRefitResidule(d, f, c.kc, -1);
    // Squared norms subtract by Pythagoras: with 10 before and 6 after the refit, the score is 2.
    // The tolerance scales with `before` because both terms carry rounding of that size.
    EXPECT_NEAR(value * value, before - smallest, 1e-10 * before);
    EXPECT_EQ(ChooseAtomOOMPSwapping(w.Ptr(), f.data(), c.m, c.n, c.kc), expected);
    // One signal with weight 1 reduces the weighted score to the single-signal one.
    double pp[] = {1.0};
    double valueMl = 0.0;
    ulng indexMl = 0;
    ChooseAtomOOMPMl(w.Ptr(), f.data(), pp, 1, c.m, c.n, c.kc, valueMl, indexMl);
    EXPECT_EQ(indexMl, index);
    EXPECT_NEAR(valueMl, value, 1e-12 * value);
    EXPECT_EQ(ChooseAtomOOMPSwappingMl(w.Ptr(), f.data(), pp, 1, c.m, c.n, c.kc), expected);
    EXPECT_EQ(capture.Text(), "");
  }
}

TEST(ChooseAtomOOMPMl, PicksTheLargestWeightedScoreOverSignalRows) {
  const std::size_t m = 8, n = 14, kc = 3, nSignals = 3;
  const Matrix d = reference::RandomMatrix(m, n, 51);
  Matrix w = WorkingMatrix(d, kc);
  Matrix signals = reference::RandomMatrix(nSignals, m, 52);
  Vector pp = {0.25, 1.5, 0.75};
  long expected = -1;
  double best = -1.0;
  for (std::size_t p = kc; p < n; ++p) {
    double score = 0.0;
    for (std::size_t s = 0; s < nSignals; ++s)
      score += pp[s] * std::fabs(reference::Dot(reference::Row(signals, s).data(), w.Column(p), m));
    // The norm is common to all signals, so it divides the weighted sum once.
    score /= reference::NormOf(w.Column(p), m);
    if (score > best) best = score, expected = static_cast<long>(p);
  }
  double value = 0.0;
  ulng index = 0;
  ChooseAtomOOMPMl(w.Ptr(), signals.Ptr(), pp.data(), nSignals, m, n, kc, value, index);
  EXPECT_EQ(index, static_cast<ulng>(expected));
  EXPECT_NEAR(value, best, 1e-12 * best);
}

// Hand-made candidate columns in R^3 against the signal f = (1e9, 1, 2): the
// first coordinate lures candidates that are really too short to be trusted.
TEST(ChooseAtomOOMP, UsableCandidatesTiesAndFailures) {
  struct Case {
    const char* what;
    std::vector<Vector> columns;
    long k;
    long expectedIndex;
    double expectedValue;
    std::string console;
  };
  const Vector f = {1e9, 1, 2};
  // The score is |f'w| / ||w||. A column (1.1e-7, 0, 0) scores 1e9, so the one of norm 1e-7 would
  // win as well if the threshold let it in. In the tie, columns 2 and 3 give 1 / 0.5 and 14 / 7,
  // both 2. With nothing usable the index is the last column, the value is 0 and both messages
  // appear in this order.
  const Case cases[] = {
      {"a norm of exactly 1e-7 is too small", {{1e-7, 0, 0}, {0, 1, 0}}, 0, 1, 1.0, ""},
      {"a norm just above 1e-7 is usable", {{1.1e-7, 0, 0}, {0, 1, 0}}, 0, 0, 1e9, ""},
      {"a zero component is never chosen", {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}}, 0, 1, 1.0, ""},
      {"the score ignores the length of the component", {{0, 0, 1e-3}, {0, 1e3, 0}}, 0, 0, 2.0, ""},
      {"equal scores: the lower column", {{5, 5, 5}, {0, 2, 0}, {0, 0, 0.5}, {0, 0, 7}}, 1, 2, 2.0, ""},
      {"columns before k are not candidates", {{1, 0, 0}, {0, 0, 1}}, 1, 1, 2.0, ""},
      {"a zero best score names the first usable candidate",
       {{0, 0, 1e-8}, {0, 2, -1}, {0, -4, 2}}, 0, 1, 0.0, kZeroMessage},
      {"no usable candidate", {{1, 1, 1}, {0, 0, 1e-8}, {0, 1e-9, 0}}, 1, 2, 0.0,
       kNoUsableMessage + kZeroMessage},
      {"no candidate at all (k = nAtoms)", {{1, 0, 0}, {0, 1, 0}}, 2, 1, 0.0,
       kNoUsableMessage + kZeroMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Matrix w(3, c.columns.size());
    for (std::size_t j = 0; j < c.columns.size(); ++j)
      for (std::size_t i = 0; i < 3; ++i) w(i, j) = c.columns[j][i];
    Vector signal = f;
    // No case expects these values, so outputs left unwritten on a failure would be noticed.
    double value = -1.0;
    ulng index = 99;
    {
      // The inner scope ends this capture before the next begins, keeping this text apart from
      // that of the two swapping forms, which print it once each.
      ConsoleCapture capture;
      ChooseAtomOOMP(w.Ptr(), signal.data(), 3, w.cols, c.k, value, index);
      EXPECT_EQ(capture.Text(), c.console);
    }
    EXPECT_EQ(index, static_cast<ulng>(c.expectedIndex));
    // An expected value of 0 makes the tolerance 0 as well, so those cases demand exactly zero.
    EXPECT_NEAR(value, c.expectedValue, 1e-9 * c.expectedValue);
    double pp[] = {1.0};
    ConsoleCapture capture;
    EXPECT_EQ(ChooseAtomOOMPSwapping(w.Ptr(), signal.data(), 3, w.cols, c.k), c.expectedIndex);
    EXPECT_EQ(ChooseAtomOOMPSwappingMl(w.Ptr(), signal.data(), pp, 1, 3, w.cols, c.k), c.expectedIndex);
    EXPECT_EQ(capture.Text(), c.console + c.console);
  }
}

}  // namespace
