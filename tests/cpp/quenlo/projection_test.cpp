// The projection pass: matching-pursuit steps restricted to the chosen pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "Quenlo/Source/Quenlo.h"

namespace {

using Matrix = std::vector<double>;

// The state a pass works on: compact dictionaries of nAtoms pairs, the
// residual, the approximation and the coefficients.
struct PassState {
  ulng nRows, nColumns, nAtoms;
  Matrix dictColumns, dictRows, residule, approx, coefficients;
  std::size_t nSteps = 99;

  void Run(double tolerance, ulng nIterations) {
    ProjMP2D(residule.data(), approx.data(), dictColumns.data(), dictRows.data(),
             coefficients.data(), tolerance, nIterations, nRows, nColumns, nAtoms, nSteps);
  }
};

Matrix Column(const Matrix& dict, ulng length, ulng k) {
  return Matrix(dict.begin() + k * length, dict.begin() + (k + 1) * length);
}

// u * v' as an nRows-by-nColumns column-major image.
Matrix Atom(const Matrix& u, const Matrix& v) {
  Matrix atom(u.size() * v.size());
  for (std::size_t c = 0; c < v.size(); ++c)
    for (std::size_t r = 0; r < u.size(); ++r) atom[r + c * u.size()] = u[r] * v[c];
  return atom;
}

double Dot(const Matrix& a, const Matrix& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

// Pairs (e0, f0) and (e1, f1) of unit vectors with e0 . e1 = 0 and f0 . f1 = 0:
// two orthonormal atoms of a 3 x 2 image; the residual is 3 * atom0 + 0.5 *
// atom1 plus, optionally, a part orthogonal to both.
PassState OrthonormalPairs(double orthogonalPart) {
  PassState state{3, 2, 2, {1, 0, 0, 0, 1, 0}, {1, 0, 0, 1}, {}, {}, {10, 20}};
  // 3 * e0 f0' + 0.5 * e1 f1' + orthogonalPart * e2 f0'
  state.residule = {3, 0, orthogonalPart, 0, 0.5, 0};
  state.approx = {1, 2, 3, 4, 5, 6};
  return state;
}

TEST(ProjMP2D, NoStepOrNoPairLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    ulng nIterations;
    bool withoutPairs;
  };
  const Case cases[] = {{"no iterations", 0, false}, {"no chosen pair", 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassState state = OrthonormalPairs(0.0);
    const PassState before = state;
    if (c.withoutPairs) {
      // Null compact dictionaries: the pass must not select from them.
      state.nAtoms = 0;
      ProjMP2D(state.residule.data(), state.approx.data(), nullptr, nullptr, nullptr, 0.0,
               c.nIterations, state.nRows, state.nColumns, 0, state.nSteps);
    } else {
      state.Run(0.0, c.nIterations);
    }
    EXPECT_EQ(state.nSteps, 0u);
    EXPECT_EQ(state.residule, before.residule);
    EXPECT_EQ(state.approx, before.approx);
    EXPECT_EQ(state.coefficients, before.coefficients);
  }
}

TEST(ProjMP2D, AResidualOrthogonalToThePairsTakesOneStepThatChangesNothing) {
  PassState state = OrthonormalPairs(2.0);
  state.residule = {0, 0, 2, 0, 0, 0};  // e2 f0' is orthogonal to both pairs
  const PassState before = state;
  state.Run(0.001, 100);
  EXPECT_EQ(state.nSteps, 1u);
  EXPECT_EQ(state.residule, before.residule);
  EXPECT_EQ(state.approx, before.approx);
  EXPECT_EQ(state.coefficients, before.coefficients);
}

// Steps of 3, then 0.5, then nothing. The tolerance compares one step's size
// and the step that falls below it is still applied.
TEST(ProjMP2D, EndsOnTheStepLimitTheStepToleranceOrTheFloor) {
  struct Case {
    const char* name;
    double tolerance;
    ulng nIterations;
    ulng nSteps;
    Matrix coefficients;
    Matrix residule;
  };
  const Case cases[] = {
      {"one step allowed", 0.0, 1, 1, {13, 20}, {0, 0, 1, 0, 0.5, 0}},
      {"below the tolerance: applied, then stops", 1.0, 100, 2, {13, 20.5}, {0, 0, 1, 0, 0, 0}},
      {"tolerance above the first step", 5.0, 100, 1, {13, 20}, {0, 0, 1, 0, 0.5, 0}},
      {"zero tolerance: only the floor stops", 0.0, 100, 3, {13, 20.5}, {0, 0, 1, 0, 0, 0}},
      {"negative tolerance behaves as zero", -1.0, 100, 3, {13, 20.5}, {0, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassState state = OrthonormalPairs(1.0);
    const Matrix imageBefore = [&] {
      Matrix sum(state.approx);
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += state.residule[i];
      return sum;
    }();
    state.Run(c.tolerance, c.nIterations);
    EXPECT_EQ(state.nSteps, c.nSteps);
    EXPECT_EQ(state.coefficients, c.coefficients);
    for (std::size_t i = 0; i < c.residule.size(); ++i) {
      EXPECT_NEAR(state.residule[i], c.residule[i], 1e-15) << i;
      EXPECT_NEAR(state.approx[i] + state.residule[i], imageBefore[i], 1e-14) << i;
    }
  }
}

// Two unit atoms at an angle (inner product 1/2): matching pursuit between
// them alternates, so each pair is chosen many times and its coefficient
// must gather every value; the limit is the least-squares split (1, 1) of
// atom0 + atom1.
TEST(ProjMP2D, APairChosenAgainAccumulatesTowardTheProjection) {
  const double s = std::sqrt(0.75);
  PassState state{2, 3, 2, {1, 0, 0.5, s}, {0, 1, 0, 0, 1, 0}, {}, {}, {0.25, -2}};
  const Matrix atom0 = Atom(Column(state.dictColumns, 2, 0), Column(state.dictRows, 3, 0));
  const Matrix atom1 = Atom(Column(state.dictColumns, 2, 1), Column(state.dictRows, 3, 1));
  ASSERT_NEAR(Dot(atom0, atom1), 0.5, 1e-15);
  state.residule = atom0;
  for (std::size_t i = 0; i < atom0.size(); ++i) state.residule[i] += atom1[i];
  state.approx = Matrix(6, 0.0);
  state.Run(1e-13, 500);
  EXPECT_GT(state.nSteps, 10u);  // far more steps than pairs: pairs were re-chosen
  // The pass stops once a step falls below 1e-11, leaving that much behind.
  EXPECT_NEAR(state.coefficients[0], 0.25 + 1, 1e-10);
  EXPECT_NEAR(state.coefficients[1], -2 + 1, 1e-10);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(state.residule[i], 0.0, 1e-10);
    EXPECT_NEAR(state.approx[i], atom0[i] + atom1[i], 1e-10);
  }
}

// Random pairs on a rectangular image: whatever the pass does, the
// approximation follows the residual and what left the residual is the sum
// of coefficient changes times atoms.
TEST(ProjMP2D, KeepsApproximationPlusResidualAndTheCoefficientsConsistent) {
  std::mt19937 engine(7);
  std::normal_distribution<double> normal;
  const ulng nRows = 5, nColumns = 3, nAtoms = 4;
  auto random = [&](std::size_t n) {
    Matrix m(n);
    for (double& x : m) x = normal(engine);
    return m;
  };
  PassState state{nRows,
                  nColumns,
                  nAtoms,
                  random(nRows * nAtoms),
                  random(nColumns * nAtoms),
                  random(nRows * nColumns),
                  random(nRows * nColumns),
                  random(nAtoms)};
  // Unit-norm factors make unit-norm atoms, for which the step is exact.
  for (Matrix* dict : {&state.dictColumns, &state.dictRows}) {
    const std::size_t length = dict->size() / nAtoms;
    for (ulng k = 0; k < nAtoms; ++k) {
      double norm = 0.0;
      for (std::size_t r = 0; r < length; ++r) norm += std::pow((*dict)[r + k * length], 2);
      for (std::size_t r = 0; r < length; ++r) (*dict)[r + k * length] /= std::sqrt(norm);
    }
  }
  const PassState before = state;
  state.Run(1e-12, 2000);
  Matrix removed(nRows * nColumns, 0.0);
  for (ulng k = 0; k < nAtoms; ++k) {
    const Matrix atom =
        Atom(Column(state.dictColumns, nRows, k), Column(state.dictRows, nColumns, k));
    const double change = state.coefficients[k] - before.coefficients[k];
    for (std::size_t i = 0; i < removed.size(); ++i) removed[i] += change * atom[i];
    // After convergence no chosen pair has anything left to take.
    EXPECT_NEAR(Dot(atom, state.residule), 0.0, 1e-9) << k;
  }
  for (std::size_t i = 0; i < removed.size(); ++i) {
    EXPECT_NEAR(state.approx[i] + state.residule[i], before.approx[i] + before.residule[i], 1e-12);
    EXPECT_NEAR(before.residule[i] - state.residule[i], removed[i], 1e-12);
  }
}

}  // namespace

namespace {

// The pass keeping its pairs' inner products by updates, from the Gram
// matrices of full dictionaries, against the pass that recomputes them: the
// same steps, coefficients and residual to rounding, for every kind of end.
TEST(ProjMP2D, WithUpdatesTakesTheStepsOfTheRecomputingPass) {
  struct Case {
    const char* name;
    double tolerance;
    ulng nIterations;
    bool endsOnTheLimit;
  };
  const Case cases[] = {{"step limit", 0.0, 40, true},
                        {"step tolerance", 1e-2, 5000, false},
                        {"floor", 0.0, 5000, false},
                        {"one step", 0.0, 1, true}};
  const ulng nRows = 6, nColumns = 5, nAtomsColumn = 9, nAtomsRow = 7, nAtoms = 8;
  std::mt19937 engine(21);
  std::normal_distribution<double> normal;
  auto random = [&](std::size_t n) {
    Matrix m(n);
    for (double& x : m) x = normal(engine);
    return m;
  };
  Matrix dictColumns = random(nRows * nAtomsColumn), dictRows = random(nColumns * nAtomsRow);
  // Factors of norm 0.8 to 1, so that the step rule for unit-norm atoms converges.
  for (auto [dict, length] : {std::pair{&dictColumns, nRows}, std::pair{&dictRows, nColumns}}) {
    const std::size_t n = dict->size() / length;
    for (std::size_t k = 0; k < n; ++k) {
      double norm = 0.0;
      for (std::size_t r = 0; r < length; ++r) norm += std::pow((*dict)[r + k * length], 2);
      for (std::size_t r = 0; r < length; ++r)
        (*dict)[r + k * length] *= (0.8 + 0.2 * k / n) / std::sqrt(norm);
    }
  }
  // Pairs drawn from the full dictionaries, one of them twice over in its row factor.
  const std::vector<std::size_t> vIColumn{0, 3, 8, 2, 5, 5, 1, 7}, vIRow{6, 1, 0, 4, 2, 3, 1, 5};
  Matrix compactColumns, compactRows;
  for (ulng k = 0; k < nAtoms; ++k) {
    const Matrix c = Column(dictColumns, nRows, vIColumn[k]);
    const Matrix r = Column(dictRows, nColumns, vIRow[k]);
    compactColumns.insert(compactColumns.end(), c.begin(), c.end());
    compactRows.insert(compactRows.end(), r.begin(), r.end());
  }
  Matrix gramColumns(nAtomsColumn * nAtomsColumn), gramRows(nAtomsRow * nAtomsRow);
  FormGram(dictColumns.data(), nRows, nAtomsColumn, gramColumns.data());
  FormGram(dictRows.data(), nColumns, nAtomsRow, gramRows.data());
  const double largest = std::sqrt(LargestGramDiagonal(gramColumns.data(), nAtomsColumn) *
                                   LargestGramDiagonal(gramRows.data(), nAtomsRow));
  const PairGrams grams{gramColumns.data(), gramRows.data(), nAtomsColumn, nAtomsRow,
                        vIColumn.data(),    vIRow.data(),    largest};
  const Matrix residule = random(nRows * nColumns);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassState recomputed{nRows, nColumns, nAtoms, compactColumns, compactRows,
                         residule, Matrix(nRows * nColumns, 0.0), Matrix(nAtoms, 0.0)};
    PassState updated = recomputed;
    recomputed.Run(c.tolerance, c.nIterations);
    Matrix residuleIn(nRows * nColumns), innerProducts(nAtoms), projected(nColumns * nAtoms);
    QuenloStatistics statistics;
    const ProjectionWork work{residuleIn.data(), innerProducts.data(), projected.data(), &grams,
                              QuenloTuning{}, &statistics};
    ProjMP2D(updated.residule.data(), updated.approx.data(), updated.dictColumns.data(),
             updated.dictRows.data(), updated.coefficients.data(), c.tolerance, c.nIterations,
             nRows, nColumns, nAtoms, updated.nSteps, work, StopPoll{});
    EXPECT_EQ(statistics.nPassSyncs, 1u);
    EXPECT_EQ(updated.nSteps, recomputed.nSteps);
    EXPECT_EQ(recomputed.nSteps == c.nIterations, c.endsOnTheLimit);
    for (ulng k = 0; k < nAtoms; ++k)
      EXPECT_NEAR(updated.coefficients[k], recomputed.coefficients[k], 1e-12) << k;
    for (std::size_t i = 0; i < residule.size(); ++i) {
      EXPECT_NEAR(updated.residule[i], recomputed.residule[i], 1e-12) << i;
      EXPECT_NEAR(updated.approx[i], recomputed.approx[i], 1e-12) << i;
    }
  }
}

}  // namespace
