// Plain OMP selection over vector signals: every formulation must pick the
// same column, counted from column 0, among the candidates k..nAtoms-1 only.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;

// Compared verbatim, trailing newline included, so a change to the printed wording has to be
// repeated here.
const std::string kZeroMessage =
    "Atom chosen with max(abs(Re*D(:,k:N)) == 0 it is likely to be a mistake!!\n";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The initial -1 values cannot be mistaken for a result: a magnitude is not negative and columns
// count from 0.
struct Selection {
  double value = -1.0;
  long index = -1;
  std::string console;
};

// Every single-signal selection, in a common shape; the Ml forms see the
// residual as the only row of a one-signal matrix with weight 1.
using Selector = std::function<void(Matrix&, Vector&, long, double&, long&)>;

struct NamedSelector {
  const char* name;
  Selector select;
};

// The order is part of the contract: the NaN test picks its forms by position 0, 1 and 4, so a new
// entry belongs at the end or those positions must be updated.
std::vector<NamedSelector> AllSelectors() {
  return {
      {"ChooseAtomOMP",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         // The functions write an unsigned index, while the common shape uses a signed one so that
         // -1 can mean "not set".
         ulng index = 0;
         ChooseAtomOMP(d.Ptr(), r.data(), d.rows, d.cols, k, v, index);
         i = index;
       }},
      {"ChooseAtomOMPv1",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         ulng index = 0;
         ChooseAtomOMPv1(d.Ptr(), r.data(), d.rows, d.cols, k, v, index);
         i = index;
       }},
      {"ChooseAtomOMPv2",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         ulng index = 0;
         ChooseAtomOMPv2(d.Ptr(), r.data(), d.rows, d.cols, k, v, index);
         i = index;
       }},
      {"ChooseAtomOMPSwapping",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         // There is no score to pass on. NaN makes a value comparison fail if a test forgets to
         // ask ReportsScore first.
         v = std::nan("");
         i = ChooseAtomOMPSwapping(d.Ptr(), r.data(), d.rows, d.cols, k);
       }},
      {"ChooseAtomOMPMl",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         // With one signal, a one-row matrix stored by columns has the same memory layout as the
         // vector, so r can be passed unchanged.
         double pp[] = {1.0};
         ulng index = 0;
         ChooseAtomOMPMl(d.Ptr(), r.data(), pp, 1, d.rows, d.cols, k, v, index);
         i = index;
       }},
      {"ChooseAtomOMPSwappingMl",
       [](Matrix& d, Vector& r, long k, double& v, long& i) {
         double pp[] = {1.0};
         v = std::nan("");
         i = ChooseAtomOMPSwappingMl(d.Ptr(), r.data(), pp, 1, d.rows, d.cols, k);
       }},
  };
}

// The capture is opened just before the call and read before it goes out of scope, so console
// holds what this one selection printed.
Selection Select(const NamedSelector& selector, Matrix& d, Vector& r, long k) {
  Selection result;
  ConsoleCapture capture;
  selector.select(d, r, k, result.value, result.index);
  result.console = capture.Text();
  return result;
}

// Whether the form reports the score (the Swapping forms return only the index).
bool ReportsScore(const NamedSelector& selector) {
  return std::string(selector.name).find("Swapping") == std::string::npos;
}

// The columns of a matrix given as a list of columns.
Matrix Columns(const std::vector<Vector>& columns) {
  // The height comes from the first column, so the list must not be empty and the other columns
  // must be at least as long.
  Matrix d(columns.front().size(), columns.size());
  for (std::size_t j = 0; j < columns.size(); ++j)
    for (std::size_t i = 0; i < d.rows; ++i) d(i, j) = columns[j][i];
  return d;
}

// The first k columns count as already chosen; the candidates are columns k to nAtoms - 1.
struct RandomCase {
  std::size_t szSpace, nAtoms;
  long k;
  unsigned seed;
};

TEST(OneDimensionalOMP, EveryFormPicksTheLargestCandidateInnerProduct) {
  // Besides ordinary shapes these include nothing chosen yet (k = 0), a single candidate (5 atoms,
  // k = 4) and a space of dimension 1.
  const RandomCase cases[] = {
      {6, 9, 0, 11}, {6, 9, 4, 12}, {10, 25, 7, 13}, {3, 40, 1, 14}, {8, 5, 4, 15}, {1, 4, 2, 16}};
  for (const RandomCase& c : cases) {
    Matrix d = reference::RandomMatrix(c.szSpace, c.nAtoms, c.seed);
    Vector r = reference::RandomVector(c.szSpace, c.seed + 100);
    long expected = c.k;
    // Starting below zero lets the first candidate win even with a score of 0, and the strict
    // comparison keeps the lower column on a tie, the rule expected of the tested forms.
    double best = -1.0;
    for (std::size_t i = c.k; i < c.nAtoms; ++i) {
      const double score = std::fabs(reference::Dot(d.Column(i), r.data(), c.szSpace));
      if (score > best) best = score, expected = static_cast<long>(i);
    }
    for (const NamedSelector& selector : AllSelectors()) {
      SCOPED_TRACE(std::string(selector.name) + " seed " + std::to_string(c.seed));
      const Selection s = Select(selector, d, r, c.k);
      EXPECT_EQ(s.index, expected);
      if (ReportsScore(selector)) {
        EXPECT_NEAR(s.value, best, 1e-12 * (1 + best));
      }
      // The warning is reserved for a maximum of exactly zero, so an ordinary selection must print
      // nothing.
      EXPECT_EQ(s.console, "");
    }
  }
}

TEST(OneDimensionalOMP, HandMadeCasesOfOrderTiesAndRange) {
  struct Case {
    const char* what;
    std::vector<Vector> columns;
    Vector residule;
    long k;
    long expectedIndex;
    double expectedValue;
  };
  // In the first case column 0 would score 9, but k = 1 leaves scores 1 and 2, so column 2 wins.
  // In the last, the winner is the second candidate from k = 3, and the answer must be 4, not 1.
  const Case cases[] = {
      {"chosen columns are never examined", {{9, 0}, {1, 0}, {0, 2}}, {1, 1}, 1, 2, 2.0},
      {"opposite signs of equal magnitude: lower column", {{5, 5}, {0, -3}, {0, 3}}, {0, 1}, 1, 1, 3.0},
      {"the sign of the inner product is not reported", {{1, 0}, {0, -4}, {0, 1}}, {0, 1}, 0, 1, 4.0},
      {"a single candidate is returned as it is", {{9, 9}, {0, 1}}, {1, 2}, 1, 1, 2.0},
      {"the index counts from column 0, not from k", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {7, 0}}, {1, 0}, 3, 4, 7.0},
  };
  for (const Case& c : cases) {
    Matrix d = Columns(c.columns);
    Vector r = c.residule;
    for (const NamedSelector& selector : AllSelectors()) {
      SCOPED_TRACE(std::string(c.what) + " / " + selector.name);
      const Selection s = Select(selector, d, r, c.k);
      EXPECT_EQ(s.index, c.expectedIndex);
      if (ReportsScore(selector)) {
        // Exact comparison works because these inner products are sums of small integers.
        EXPECT_EQ(s.value, c.expectedValue);
      }
      EXPECT_EQ(s.console, "");
    }
  }
}

TEST(OneDimensionalOMP, AllZeroScoresAreReportedOnceAndPickTheFirstCandidate) {
  struct Case {
    const char* what;
    std::vector<Vector> columns;
    long k;
  };
  // Against the residual (5, 0), column 0 scores 5 in the first case and 15 in the other two, so a
  // form that looked at chosen columns would neither warn nor return k. In the last case k equals
  // the number of columns, so the returned 2 is no valid column and a caller must not use it as
  // one.
  const Case cases[] = {
      {"residual orthogonal to every candidate", {{1, 0}, {0, 1}, {0, -2}, {0, 0}}, 1},
      {"only zero candidates", {{3, 3}, {0, 0}, {0, 0}}, 1},
      // Guarded: no candidate at all reads nothing and gives the all-zero outcome.
      {"no candidate", {{3, 3}, {1, 1}}, 2},
  };
  for (const Case& c : cases) {
    Matrix d = Columns(c.columns);
    Vector r = {5, 0};
    for (const NamedSelector& selector : AllSelectors()) {
      SCOPED_TRACE(std::string(c.what) + " / " + selector.name);
      const Selection s = Select(selector, d, r, c.k);
      EXPECT_EQ(s.index, c.k);
      if (ReportsScore(selector)) {
        EXPECT_EQ(s.value, 0.0);
      }
      // Equality with a single copy of the message also rejects a form that prints it once per
      // candidate.
      EXPECT_EQ(s.console, kZeroMessage);
    }
  }
}

TEST(OneDimensionalOMP, NaNScoresNeverDisplaceTheRunningBest) {
  // The loop-based forms; the BLAS search of v2 defines its own NaN handling.
  const std::vector<NamedSelector> all = AllSelectors();
  // ChooseAtomOMP, ChooseAtomOMPv1 and ChooseAtomOMPMl, taken by their positions in AllSelectors.
  const std::vector<NamedSelector> selectors = {all[0], all[1], all[4]};
  struct Case {
    const char* what;
    std::vector<Vector> columns;
    long expectedIndex;
    bool nanValue;
  };
  // Every ordered comparison with NaN is false. Scores 2, NaN, 1 therefore keep column 0 with
  // value 2, while NaN, 2, 3 keep column 0 as well, since neither 2 nor 3 counts as greater than
  // NaN.
  const Case cases[] = {
      {"a NaN later candidate is passed over", {{2, 0}, {kNaN, 0}, {1, 0}}, 0, false},
      {"a NaN first candidate stays selected", {{kNaN, 0}, {2, 0}, {3, 0}}, 0, true},
  };
  for (const Case& c : cases) {
    Matrix d = Columns(c.columns);
    Vector r = {1, 0};
    for (const NamedSelector& selector : selectors) {
      SCOPED_TRACE(std::string(c.what) + " / " + selector.name);
      const Selection s = Select(selector, d, r, 0);
      EXPECT_EQ(s.index, c.expectedIndex);
      EXPECT_EQ(std::isnan(s.value), c.nanValue);
      // NaN does not equal 0 either, so even a NaN result must not trigger the all-zero warning.
      EXPECT_EQ(s.console, "");
    }
  }
}

// Two signals that disagree: signal 0 favours atom 1, signal 1 favours atom 2,
// so the weights decide, and a mix-up of rows and columns shows at once.
TEST(OneDimensionalOMPMl, WeightsOfTheSignalsDecideTheChoice) {
  // Column 0 is already chosen and would score 4 for signal 0, more than any candidate, so
  // examining it would show. Atom 3 scores 0.5 for both signals and wins in none of the cases.
  Matrix d = Columns({{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0.5}});
  // Row s is signal s: (3, 0, 1) and (0, 2, 1).
  Matrix residule(2, 3);
  residule(0, 0) = 3, residule(0, 1) = 0, residule(0, 2) = 1;
  residule(1, 0) = 0, residule(1, 1) = 2, residule(1, 2) = 1;
  struct Case {
    Vector pp;
    long expectedIndex;
    double expectedValue;
    std::string console;
  };
  // The weights multiply magnitudes of 3 and 0 for atom 1, and 0 and 2 for atom 2. With 0.5 and
  // 0.75 this gives 0.5 * 3 = 1.5 and 0.75 * 2 = 1.5, while atom 3 gets only 0.625.
  const Case cases[] = {
      {{1, 0}, 1, 3.0, ""},
      {{0, 1}, 2, 2.0, ""},
      {{1, 1}, 1, 3.0, ""},                   // scores 3, 2, 1: sums of magnitudes
      {{-1, 1}, 2, 2.0, ""},                  // a negative weight lowers atom 1 to -3
      {{0.5, 0.75}, 1, 1.5, ""},              // 1.5 against 1.5: the lower column
      {{0, 0}, 1, 0.0, kZeroMessage},         // no weight: all scores vanish
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pp = " << c.pp[0] << ", " << c.pp[1]);
    Vector pp = c.pp;
    double value = -1.0;
    ulng index = 99;
    ConsoleCapture capture;
    // The sizes are 2 signals, dimension 3 and 4 atoms, with k = 1; all differ, so swapped
    // arguments cannot go unnoticed by coincidence.
    ChooseAtomOMPMl(d.Ptr(), residule.Ptr(), pp.data(), 2, 3, 4, 1, value, index);
    EXPECT_EQ(index, static_cast<ulng>(c.expectedIndex));
    EXPECT_DOUBLE_EQ(value, c.expectedValue);
    EXPECT_EQ(ChooseAtomOMPSwappingMl(d.Ptr(), residule.Ptr(), pp.data(), 2, 3, 4, 1),
              c.expectedIndex);
    // Both forms run under the same capture, so the expected text appears twice; for the silent
    // cases it stays empty.
    EXPECT_EQ(capture.Text(), c.console + c.console);
  }
}

TEST(OneDimensionalOMPMl, RandomSignalsMatchTheWeightedSumOfMagnitudes) {
  const std::size_t nSignals = 4, szSpace = 7, nAtoms = 15;
  const ulng k = 3;
  Matrix d = reference::RandomMatrix(szSpace, nAtoms, 21);
  Matrix residule = reference::RandomMatrix(nSignals, szSpace, 22);
  // The weights are positive, so no score falls below the starting best of -1 and some candidate
  // is sure to be taken.
  Vector pp = {0.5, 2.0, 1.0, 0.25};
  long expected = -1;
  double best = -1.0;
  for (std::size_t i = k; i < nAtoms; ++i) {
    double score = 0.0;
    for (std::size_t s = 0; s < nSignals; ++s)
      score += pp[s] * std::fabs(reference::Dot(reference::Row(residule, s).data(), d.Column(i), szSpace));
    if (score > best) best = score, expected = static_cast<long>(i);
  }
  // Index 0 is a chosen column here, since k = 3, so an index left unwritten cannot pass.
  double value = 0.0;
  ulng index = 0;
  ChooseAtomOMPMl(d.Ptr(), residule.Ptr(), pp.data(), nSignals, szSpace, nAtoms, k, value, index);
  EXPECT_EQ(index, static_cast<ulng>(expected));
  EXPECT_NEAR(value, best, 1e-12 * best);
}

}  // namespace
