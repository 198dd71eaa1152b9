// The host-free driver in its own terms: a QuenloProblem in, a QuenloResult
// out (0-based atoms, one Stop, the approximation always written), the same
// run as the library's pointer-form entry, and Gram matrices that follow a
// dictionary changed in place between two calls on one workspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Quenlo/Source/Quenlo.h"
#include "RandomUnitColumns.h"

namespace {

using Matrix = std::vector<double>;

struct Data {
  ulng nRows, nColumns, nAtomsColumn, nAtomsRow;
  Matrix image, y, x;

  Data(ulng rows, ulng columns, ulng atomsColumn, ulng atomsRow, unsigned seed)
      : nRows(rows), nColumns(columns), nAtomsColumn(atomsColumn), nAtomsRow(atomsRow) {
    std::mt19937 engine(seed);
    std::normal_distribution<double> normal;
    image.resize(std::size_t{rows} * columns);
    for (double& v : image) v = 10.0 * normal(engine);
    y = RandomUnitColumns(rows, atomsColumn, engine);
    x = RandomUnitColumns(columns, atomsRow, engine);
  }

  QuenloProblem Problem(lng projPeriod, ulng nMaxAtoms, ulng nIterations, double tolerance) {
    return {.image = {image.data(), nRows, nColumns},
            .dictionary = SeparableDictionaryView({y.data(), nRows, nAtomsColumn},
                                                  {x.data(), nColumns, nAtomsRow}),
            .tolerance = tolerance,
            .nMaxAtoms = nMaxAtoms,
            .toleranceProj = 1e-4,
            .projPeriod = projPeriod,
            .nIterations = nIterations,
            .nIterationsProj = 300,
            .vInitialY = {},
            .vInitialX = {}};
  }
};

// What a run gave, copied out of the workspace.
struct Outcome {
  Stop stop;
  std::vector<std::size_t> iFirst, iSecond;
  Matrix coefficients, approx;
  std::size_t nProjSteps;
  double normResidule;
};

Outcome Solve(const QuenloProblem& p, QuenloWorkspace& workspace) {
  Matrix approx(p.image.Elements(), std::nan(""));
  const QuenloResult r = SolveQuenlo(p, {approx.data(), p.Rows(), p.Columns()}, workspace);
  return {r.stop,
          {r.atoms.vIY.begin(), r.atoms.vIY.end()},
          {r.atoms.vIX.begin(), r.atoms.vIX.end()},
          {r.atoms.vCoefficients.begin(), r.atoms.vCoefficients.end()},
          approx,
          r.nProjSteps,
          r.normResidule};
}

void ExpectSameBits(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.stop, b.stop);
  EXPECT_EQ(a.iFirst, b.iFirst);
  EXPECT_EQ(a.iSecond, b.iSecond);
  EXPECT_EQ(a.coefficients, b.coefficients);
  EXPECT_EQ(a.approx, b.approx);
  EXPECT_EQ(a.nProjSteps, b.nProjSteps);
}

// A learner updates its dictionary in place between two codings: the second
// call on the same workspace (Gram matrices prepared for the first, or kept
// by it) must run on the new dictionary's Gram matrices, as a fresh
// workspace does, to the bit.
TEST(QuenloProblem, ADictionaryUpdatedInPlaceGetsFreshGramMatrices) {
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "kept by the first call");
    Data d(8, 8, 16, 16, 31);
    const Data other(8, 8, 16, 16, 32);
    QuenloWorkspace workspace;
    workspace.path = InnerProductPath::kUpdates;
    const QuenloProblem p = d.Problem(0, 30, 200, 1e-3);
    if (prepared) workspace.Prepare(p.dictionary);
    const Outcome before = Solve(p, workspace);

    std::copy(other.y.begin(), other.y.end(), d.y.begin());  // in place, at the same address
    ASSERT_EQ(p.dictionary.Y(), d.y.data());
    const Outcome after = Solve(p, workspace);
    QuenloWorkspace fresh;
    fresh.path = InnerProductPath::kUpdates;
    const Outcome expected = Solve(p, fresh);
    ExpectSameBits(after, expected);
    EXPECT_NE(after.coefficients, before.coefficients);
    const std::size_t nGram = std::size_t{16} * 16;
    EXPECT_EQ(Matrix(workspace.mGramY.Data(), workspace.mGramY.Data() + nGram),
              Matrix(fresh.mGramY.Data(), fresh.mGramY.Data() + nGram));
  }
}

// Every reason a run ends, in Stop's words; the atoms 0-based and the same
// run as the pointer-form entry's 1-based ones; the approximation written
// even when no cycle runs (zero: no atom); the residual norm the result
// carries is that of the residual left in the workspace.
TEST(QuenloProblem, TheResultSaysWhyTheRunEndedAndHoldsItsAtoms) {
  struct Case {
    const char* name;
    lng projPeriod;
    ulng nMaxAtoms, nIterations;
    double tolerance;
    bool zeroImage;
    Stop stop;
  };
  const Case cases[] = {
      {"budget", 0, 5, 100, 1e-6, false, Stop::kBudget},
      {"steps", 3, 40, 10, 1e-6, false, Stop::kStepLimit},
      {"tolerance", -1, 40, 5000, 20.0, false, Stop::kTolerance},
      {"nothing to take", 0, 40, 10, 0.0, true, Stop::kSelectionFloor},
      {"no cycle", -2, 40, 10, 1e-6, false, Stop::kNoCycle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data d(6, 9, 12, 18, 41);
    if (c.zeroImage) std::fill(d.image.begin(), d.image.end(), 0.0);
    const QuenloProblem p = d.Problem(c.projPeriod, c.nMaxAtoms, c.nIterations, c.tolerance);
    QuenloWorkspace workspace;
    const Outcome run = Solve(p, workspace);
    EXPECT_EQ(run.stop, c.stop);
    for (double v : run.approx) EXPECT_FALSE(std::isnan(v));
    if (c.stop == Stop::kNoCycle) {
      EXPECT_EQ(run.approx, Matrix(d.image.size(), 0.0));
      EXPECT_TRUE(run.iFirst.empty());
      EXPECT_EQ(run.normResidule, Norm(d.image.data(), static_cast<ulng>(d.image.size()), 1));
      continue;
    }
    EXPECT_EQ(run.normResidule,
              Norm(workspace.mResidule.Data(), static_cast<ulng>(d.image.size()), 1));

    Matrix approx(d.image.size()), iColumn(c.nMaxAtoms), iRow(c.nMaxAtoms),
        coefficients(c.nMaxAtoms);
    ulng nChosen = 0, nProjSteps = 0;
    QuenloWorkspace legacy;
    Quenlo(d.image.data(), d.y.data(), d.x.data(), c.tolerance, c.nMaxAtoms, 1e-4, c.projPeriod,
           c.nIterations, 300, nullptr, nullptr, approx.data(), iColumn.data(), iRow.data(),
           coefficients.data(), nChosen, 0, d.nRows, d.nColumns, d.nAtomsColumn, d.nAtomsRow,
           nProjSteps, legacy);
    ASSERT_EQ(nChosen, run.iFirst.size());
    for (ulng k = 0; k < nChosen; ++k) {
      EXPECT_EQ(iColumn[k], static_cast<double>(run.iFirst[k] + 1));
      EXPECT_EQ(iRow[k], static_cast<double>(run.iSecond[k] + 1));
    }
    coefficients.resize(nChosen);
    EXPECT_EQ(coefficients, run.coefficients);
    EXPECT_EQ(approx, run.approx);
    EXPECT_EQ(nProjSteps, run.nProjSteps);
  }
}

// Initial pairs are 0-based and taken first, in order, whatever their inner
// products.
TEST(QuenloProblem, TakesTheInitialPairsFirstZeroBased) {
  Data d(7, 5, 9, 8, 51);
  const std::vector<std::size_t> first{8, 0, 3}, second{0, 7, 3};
  QuenloProblem p = d.Problem(-1, 20, 40, 1e-6);
  p.vInitialY = first;
  p.vInitialX = second;
  QuenloWorkspace workspace;
  const Outcome run = Solve(p, workspace);
  ASSERT_GE(run.iFirst.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(run.iFirst[k], first[k]);
    EXPECT_EQ(run.iSecond[k], second[k]);
  }
}

}  // namespace
