// The projected pursuit driver: projection modes, stopping rules, initial
// pairs, re-selection, the atom budget and its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "HostConsole.h"
#include "Quenlo/Source/Quenlo.h"
#include "RandomUnitColumns.h"

namespace {

using Matrix = std::vector<double>;
constexpr double kUntouched = 7.0;  // what the approximation holds before the run

// One call of the driver, with its inputs and what it returned.
struct DriverRun {
  ulng nRows = 0, nColumns = 0, nAtomsColumn = 0, nAtomsRow = 0;
  Matrix image, dictColumns, dictRows;
  double tolerance = 0.0;
  ulng nMaxAtoms = 0;
  double toleranceProj = 1e-3;
  lng projPeriod = -1;
  ulng nIterations = 7000, nIterationsProj = 7000;
  Matrix indColumn, indRow;

  Matrix approx, iColumn, iRow, coefficients;
  ulng nChosen = 99, nProjSteps = 99;

  // The outputs get exactly the room the budget promises, so that a write
  // past it is caught by the address sanitizer.
  void Go() {
    const ulng bound = std::min(nRows * nColumns, nAtomsColumn * nAtomsRow);
    const ulng room = nMaxAtoms != 0 ? std::min(nMaxAtoms, bound) : bound;
    approx.assign(std::size_t{nRows} * nColumns, kUntouched);
    iColumn.assign(room, 0.0);
    iRow.assign(room, 0.0);
    coefficients.assign(room, 0.0);
    Quenlo(image.data(), dictColumns.data(), dictRows.data(), tolerance, nMaxAtoms, toleranceProj,
           projPeriod, nIterations, nIterationsProj, indColumn.empty() ? nullptr : indColumn.data(),
           indRow.empty() ? nullptr : indRow.data(), approx.data(), iColumn.data(), iRow.data(),
           coefficients.data(), nChosen, static_cast<ulng>(indColumn.size()), nRows, nColumns,
           nAtomsColumn, nAtomsRow, nProjSteps);
    iColumn.resize(nChosen);
    iRow.resize(nChosen);
    coefficients.resize(nChosen);
  }

  // Returned atom p (0-based) as an image, formed element by element.
  Matrix AtomImage(ulng p) const {
    const std::size_t i = static_cast<std::size_t>(iColumn[p]) - 1;
    const std::size_t j = static_cast<std::size_t>(iRow[p]) - 1;
    Matrix atom(image.size());
    for (ulng c = 0; c < nColumns; ++c)
      for (ulng r = 0; r < nRows; ++r)
        atom[r + c * nRows] = dictColumns[r + i * nRows] * dictRows[c + j * nColumns];
    return atom;
  }

  // Sum of coefficient times atom over the distinct atoms returned.
  Matrix Synthesis() const {
    Matrix sum(image.size(), 0.0);
    for (ulng p = 0; p < nChosen; ++p) {
      const Matrix atom = AtomImage(p);
      for (std::size_t e = 0; e < sum.size(); ++e) sum[e] += coefficients[p] * atom[e];
    }
    return sum;
  }
};

DriverRun MakeRun(ulng nRows, ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow, Matrix image,
                  Matrix dictColumns, Matrix dictRows) {
  DriverRun run;
  run.nRows = nRows;
  run.nColumns = nColumns;
  run.nAtomsColumn = nAtomsColumn;
  run.nAtomsRow = nAtomsRow;
  run.image = std::move(image);
  run.dictColumns = std::move(dictColumns);
  run.dictRows = std::move(dictRows);
  return run;
}

Matrix Identity(ulng n) {
  Matrix identity(std::size_t{n} * n, 0.0);
  for (ulng i = 0; i < n; ++i) identity[i + i * n] = 1.0;
  return identity;
}

// With identity dictionaries atom (i, j) is the single element (i, j), so
// matching pursuit takes the entries in order of magnitude and a projection
// pass has nothing to do (one step that finds 0). One entry is 0.
DriverRun IdentityProblem() {
  DriverRun run =
      MakeRun(4, 3, 4, 3, {5, -11, 0, 2, -7, 3, 10, -1, 8, -4, 6, 9}, Identity(4), Identity(3));
  run.nMaxAtoms = 12;
  return run;
}

// The 0-based positions of the image's entries by decreasing magnitude.
std::vector<ulng> ByMagnitude(const Matrix& image) {
  std::vector<ulng> order(image.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](ulng a, ulng b) { return std::fabs(image[a]) > std::fabs(image[b]); });
  return order;
}

// The run took the first nChosen entries by magnitude, as atoms of an
// identity problem, with their values as coefficients.
void ExpectLargestEntriesTaken(const DriverRun& run) {
  const std::vector<ulng> order = ByMagnitude(run.image);
  for (ulng p = 0; p < run.nChosen; ++p) {
    SCOPED_TRACE(testing::Message() << "atom " << p);
    EXPECT_EQ(run.iColumn[p], order[p] % run.nRows + 1);
    EXPECT_EQ(run.iRow[p], order[p] / run.nRows + 1);
    EXPECT_EQ(run.coefficients[p], run.image[order[p]]);
  }
}

TEST(Quenlo, ProjectionModesSetTheCyclesAndThePasses) {
  struct Case {
    lng projPeriod;
    ulng nIterations;
    ulng nChosen;
    ulng nProjSteps;
    bool approxWritten;
  };
  const Case cases[] = {
      {-1, 10, 10, 0, true},     // plain matching pursuit
      {0, 10, 10, 1, true},      // one pass at the end
      {3, 10, 9, 3, true},       // 3 cycles of 3; the tenth step is never taken
      {4, 10, 8, 2, true},       // 2 cycles of 4
      {10, 10, 10, 1, true},     // one cycle of all the steps
      {11, 10, 0, 0, false},     // period beyond the steps: no cycle
      {-2, 10, 0, 0, false},     // below -1: nothing is computed
      {-1000, 10, 0, 0, false},  // the same
      {0, 0, 0, 0, true},        // one empty cycle, then a pass with no atom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "projPeriod " << c.projPeriod << ", nIterations " << c.nIterations);
    DriverRun run = IdentityProblem();
    run.projPeriod = c.projPeriod;
    run.nIterations = c.nIterations;
    run.Go();
    EXPECT_EQ(run.nChosen, c.nChosen);
    EXPECT_EQ(run.nProjSteps, c.nProjSteps);
    ExpectLargestEntriesTaken(run);
    const Matrix expected =
        c.approxWritten ? run.Synthesis() : Matrix(run.image.size(), kUntouched);
    EXPECT_EQ(run.approx, expected);
  }
}

// Entries' squares: 121, 100, 81, ... of 506 in all, so the residual norm
// falls below sqrt(250) with the third atom.
TEST(Quenlo, StopsOnTheBudgetOrTheToleranceAfterTheCyclesPass) {
  struct Case {
    const char* name;
    lng projPeriod;
    ulng nMaxAtoms;
    double tolerance;
    ulng nChosen;
    ulng nProjSteps;
  };
  const double tolerance = std::sqrt(250.0);
  const Case cases[] = {
      {"budget, no projection", -1, 3, 0.0, 3, 0},
      {"budget mid-cycle: the cycle's pass still runs", 0, 3, 0.0, 3, 1},
      {"budget after the third cycle of one step", 1, 3, 0.0, 3, 3},
      {"budget mid-cycle of five steps", 5, 3, 0.0, 3, 1},
      {"tolerance, no projection", -1, 12, tolerance, 3, 0},
      {"tolerance in the second cycle of two", 2, 12, tolerance, 3, 2},
      {"tolerance mid-cycle, one pass", 0, 12, tolerance, 3, 1},
      {"tolerance below zero never stops", -1, 12, -1.0, 10, 0},
      {"huge tolerance: one step", -1, 12, 1e9, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverRun run = IdentityProblem();
    run.projPeriod = c.projPeriod;
    run.nMaxAtoms = c.nMaxAtoms;
    run.tolerance = c.tolerance;
    run.nIterations = 10;
    run.Go();
    EXPECT_EQ(run.nChosen, c.nChosen);
    EXPECT_EQ(run.nProjSteps, c.nProjSteps);
    ExpectLargestEntriesTaken(run);
    EXPECT_EQ(run.approx, run.Synthesis());
  }
}

// The pair (3, 1) sits on the image's zero entry: it is still taken, first.
TEST(Quenlo, InitialPairsComeFirstInOrderOnePerStepAcrossCycles) {
  struct Case {
    const char* name;
    lng projPeriod;
    ulng nIterations;
    Matrix indColumn, indRow;
    Matrix iColumn, iRow, coefficients;
    ulng nProjSteps;
  };
  const Case cases[] = {
      {"one cycle", -1, 5, {3, 1}, {1, 1}, {3, 1, 2, 3, 4}, {1, 1, 1, 2, 3}, {0, 5, -11, 10, 9}, 0},
      {"one pair per cycle", 1, 3, {3, 1}, {1, 1}, {3, 1, 2}, {1, 1, 1}, {0, 5, -11}, 3},
      {"indices truncated", -1, 3, {3.9, 1.2}, {1.99, 1}, {3, 1, 2}, {1, 1, 1}, {0, 5, -11}, 0},
      {"more pairs than steps", -1, 1, {4, 1, 2}, {3, 1, 1}, {4}, {3}, {9}, 0},
      // A repeated pair does not raise the count, so it stays pending: it is
      // taken again at every step and the pair after it is never reached.
      {"repeated pair", -1, 4, {1, 1, 2}, {1, 1, 1}, {1}, {1}, {5}, 0},
      {"repeated pair, then a pass", 0, 4, {1, 1, 2}, {1, 1, 1}, {1}, {1}, {5}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverRun run = IdentityProblem();
    run.projPeriod = c.projPeriod;
    run.nIterations = c.nIterations;
    run.indColumn = c.indColumn;
    run.indRow = c.indRow;
    run.Go();
    EXPECT_EQ(run.iColumn, c.iColumn);
    EXPECT_EQ(run.iRow, c.iRow);
    EXPECT_EQ(run.coefficients, c.coefficients);
    EXPECT_EQ(run.nProjSteps, c.nProjSteps);
    EXPECT_EQ(run.approx, run.Synthesis());
  }
}

// Atoms e1, a = (e1 + e2) / sqrt(2) and e3 of a 3 x 1 image: on (0, 1, 0)
// matching pursuit bounces between a and e1, so both are re-chosen again and
// again (by free selection, or by the pass) and their coefficients must
// accumulate to the exact split sqrt(2) * a - e1 of the image.
TEST(Quenlo, ReChosenAtomsAccumulateIntoOneEntryEach) {
  const double h = std::sqrt(0.5);
  for (lng projPeriod : {-1, 0}) {
    SCOPED_TRACE(testing::Message() << "projPeriod " << projPeriod);
    DriverRun run = MakeRun(3, 1, 3, 1, {0, 1, 0}, {1, 0, 0, h, h, 0, 0, 0, 1}, {1});
    run.nMaxAtoms = 3;
    run.projPeriod = projPeriod;
    run.nIterations = projPeriod == 0 ? 2 : 200;
    run.toleranceProj = 0.0;
    run.Go();
    ASSERT_EQ(run.nChosen, 2u);
    EXPECT_EQ(run.iColumn, (Matrix{2, 1}));
    EXPECT_EQ(run.iRow, (Matrix{1, 1}));
    EXPECT_NEAR(run.coefficients[0], std::sqrt(2.0), 1e-8);
    EXPECT_NEAR(run.coefficients[1], -1.0, 1e-8);
    EXPECT_NEAR(run.approx[0], 0.0, 1e-8);
    EXPECT_NEAR(run.approx[1], 1.0, 1e-8);
    EXPECT_EQ(run.approx[2], 0.0);
  }
}

// Three atoms in the plane of a 2 x 1 image, whose pursuit would go on to a
// third atom: a budget of 0 reads as the bound (2 here, the image size), and
// the outputs, sized to the budget, are not written beyond it.
TEST(Quenlo, ABudgetOfZeroIsTheBoundAndNoAtomIsStoredBeyondTheBudget) {
  struct Case {
    ulng nMaxAtoms;
    Matrix iColumn;
  };
  const Case cases[] = {{0, {3, 1}}, {2, {3, 1}}, {1, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "budget " << c.nMaxAtoms);
    // Inner products 1, 0.9 and 1.32: the third atom, then e1 (0.208 against
    // -0.156), then e2 would follow.
    DriverRun run = MakeRun(2, 1, 3, 1, {1, 0.9}, {1, 0, 0, 1, 0.6, 0.8}, {1});
    run.nMaxAtoms = c.nMaxAtoms;
    run.Go();
    EXPECT_EQ(run.iColumn, c.iColumn);
  }
}

TEST(Quenlo, RefusesABudgetAboveTheSmallerOfImageSizeAndPairCountWithTheBoundMessage) {
  struct Case {
    ulng nRows, nColumns, nAtomsColumn, nAtomsRow, nMaxAtoms;
    const char* console;  // empty when the budget is accepted
  };
  const Case cases[] = {
      {4, 3, 3, 2, 6, ""},
      {4, 3, 3, 2, 7, "The minimum number of atoms 7 must be greater than 0 and less than 6!\n"},
      {2, 2, 5, 5, 4, ""},
      {2, 2, 5, 5, 5, "The minimum number of atoms 5 must be greater than 0 and less than 4!\n"},
      {2, 2, 5, 5, 4294967295u,
       "The minimum number of atoms -1 must be greater than 0 and less than 4!\n"},
  };
  std::mt19937 engine(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "budget " << c.nMaxAtoms);
    DriverRun run = MakeRun(c.nRows, c.nColumns, c.nAtomsColumn, c.nAtomsRow,
                            RandomUnitColumns(c.nRows, c.nColumns, engine),
                            RandomUnitColumns(c.nRows, c.nAtomsColumn, engine),
                            RandomUnitColumns(c.nColumns, c.nAtomsRow, engine));
    run.nMaxAtoms = c.nMaxAtoms;
    run.nIterations = 3;
    ConsoleCapture console;
    std::string error;
    try {
      run.Go();
    } catch (const HostError& e) {
      error = e.what();
    }
    EXPECT_EQ(console.Text(), c.console);
    EXPECT_EQ(error, *c.console != '\0' ? "Error!" : "");
  }
}

TEST(Quenlo, RefusesInitialIndicesOutsideTheirDictionary) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    Matrix indColumn, indRow;
  };
  const Case cases[] = {
      {"column 0", {1, 0}, {1, 1}},
      {"column below 1 after truncation", {0.5}, {1}},
      {"column beyond 4", {5, 1}, {1, 1}},
      {"row beyond 3", {1, 2}, {2, 4}},
      {"negative row", {1}, {-1}},
      {"NaN column", {nan, 1}, {1, 1}},
      {"NaN row", {2}, {nan}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverRun run = IdentityProblem();
    run.indColumn = c.indColumn;
    run.indRow = c.indRow;
    std::string error;
    try {
      run.Go();
    } catch (const HostError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "Demanded index's are out of dictionary!!\n");
  }
}

TEST(Quenlo, AZeroImageChoosesNothingAndLeavesAZeroApproximation) {
  for (lng projPeriod : {-1, 0, 2}) {
    SCOPED_TRACE(testing::Message() << "projPeriod " << projPeriod);
    DriverRun run = IdentityProblem();
    run.image.assign(12, 0.0);
    run.projPeriod = projPeriod;
    run.Go();
    EXPECT_EQ(run.nChosen, 0u);
    EXPECT_EQ(run.nProjSteps, 0u);
    EXPECT_EQ(run.approx, Matrix(12, 0.0));
  }
}

// Random redundant dictionaries on tall and wide images: the returned atoms
// and coefficients synthesise the approximation, and after a tight pass the
// residual is orthogonal to every chosen atom. Both need the compact copies
// to hold the right columns with the right lengths.
TEST(Quenlo, OnRectangularImagesTheAtomsSynthesiseTheApproximationAndThePassProjects) {
  struct Case {
    ulng nRows, nColumns, nAtomsColumn, nAtomsRow;
    lng projPeriod;
    ulng nIterations;
  };
  const Case cases[] = {
      {6, 3, 9, 4, 0, 6}, {3, 7, 5, 10, 0, 6}, {5, 4, 8, 6, 3, 9}, {4, 6, 4, 6, -1, 12}};
  std::mt19937 engine(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nRows << "x" << c.nColumns << " mode " << c.projPeriod);
    DriverRun run = MakeRun(c.nRows, c.nColumns, c.nAtomsColumn, c.nAtomsRow,
                            RandomUnitColumns(c.nRows, c.nColumns, engine),
                            RandomUnitColumns(c.nRows, c.nAtomsColumn, engine),
                            RandomUnitColumns(c.nColumns, c.nAtomsRow, engine));
    run.nMaxAtoms = 12;
    run.projPeriod = c.projPeriod;
    run.nIterations = c.nIterations;
    run.toleranceProj = 1e-14;
    run.nIterationsProj = 100000;
    run.Go();
    ASSERT_GT(run.nChosen, 1u);
    const Matrix synthesis = run.Synthesis();
    for (std::size_t i = 0; i < synthesis.size(); ++i)
      EXPECT_NEAR(run.approx[i], synthesis[i], 1e-12);
    if (c.projPeriod < 0) continue;
    for (ulng p = 0; p < run.nChosen; ++p) {
      const Matrix atom = run.AtomImage(p);
      double residual = 0.0;
      for (std::size_t i = 0; i < atom.size(); ++i)
        residual += atom[i] * (run.image[i] - run.approx[i]);
      EXPECT_NEAR(residual, 0.0, 1e-9) << "atom " << p;
    }
  }
}

}  // namespace
