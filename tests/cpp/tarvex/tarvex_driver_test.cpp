// The pursuit driver through our host layer: what it refuses and prints, when
// it stops, and what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "Tarvex/Source/Tarvex.h"

namespace {

using Matrix = std::vector<double>;  // column-major
constexpr double kUnwritten = std::numeric_limits<double>::quiet_NaN();
constexpr ulng kUnsetCount = 12345;

struct Problem {
  ulng szSpaceY, szSpaceX, nAtomsY, nAtomsX;
  Matrix image, Y, X;
  ulng SizeYX() const { return szSpaceY * szSpaceX; }
  ulng Limit() const { return std::min(SizeYX(), nAtomsY * nAtomsX); }
};

Problem RandomProblem(ulng szSpaceY, ulng szSpaceX, ulng nAtomsY, ulng nAtomsX, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  auto random = [&](std::size_t n) {
    Matrix values(n);
    for (double& value : values) value = uniform(generator);
    return values;
  };
  return {szSpaceY,
          szSpaceX,
          nAtomsY,
          nAtomsX,
          random(szSpaceY * szSpaceX),
          random(szSpaceY * nAtomsY),
          random(szSpaceX * nAtomsX)};
}

// The atom (iY, iX), 0-based, as a column-major image.
Matrix AtomImage(const Problem& p, ulng iY, ulng iX) {
  Matrix atom(p.SizeYX());
  for (ulng c = 0; c < p.szSpaceX; ++c)
    for (ulng r = 0; r < p.szSpaceY; ++r)
      atom[r + c * p.szSpaceY] = p.Y[r + iY * p.szSpaceY] * p.X[c + iX * p.szSpaceX];
  return atom;
}

// Everything one call of the driver leaves behind. The buffers hold the most
// atoms the call may take and start as NaN, so untouched entries show.
struct PursuitRun {
  int fail = -1;
  ulng nChosen = kUnsetCount;
  std::string console;
  Matrix approx, vIY, vIX, vIXY, beta, cn, orth;
};

PursuitRun RunTarvex(Problem& p, double tolerance1, ulng No, std::vector<double> indY = {},
                     std::vector<double> indX = {}, bool bigIndex = true) {
  const ulng atoms = p.Limit();
  PursuitRun run;
  run.approx.assign(p.SizeYX(), kUnwritten);
  run.vIY.assign(atoms, kUnwritten);
  run.vIX.assign(atoms, kUnwritten);
  run.vIXY.assign(atoms, kUnwritten);
  run.cn.assign(atoms, kUnwritten);
  run.beta.assign(std::size_t{atoms} * p.SizeYX(), kUnwritten);
  run.orth.assign(std::size_t{atoms} * p.SizeYX(), kUnwritten);
  ConsoleCapture capture;
  run.fail = Tarvex(run.approx.data(), p.image.data(), p.Y.data(), p.X.data(), tolerance1,
                    p.szSpaceX, p.szSpaceY, p.nAtomsX, p.nAtomsY, run.vIY.data(), run.vIX.data(),
                    run.vIXY.data(), bigIndex, run.beta.data(), run.cn.data(), run.orth.data(), No,
                    indY.data(), indX.data(), static_cast<ulng>(indY.size()), run.nChosen);
  run.console = capture.Text();
  return run;
}

bool AllUnwritten(const Matrix& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

// A refused call writes nothing and validates no index: the 99 below would
// otherwise end it with the host error.
TEST(TarvexDriver, RefusesBudgetAndToleranceBeforeAnythingElse) {
  struct Case {
    ulng No;
    double tolerance1;
    const char* console;
  };
  const Case cases[] = {
      {7, 1, "The minimum number of atoms 7 must be greater than 0 and less than 6!\n"},
      {4294967295u, 1, "The minimum number of atoms -1 must be greater than 0 and less than 6!\n"},
      {7, -1, "The minimum number of atoms 7 must be greater than 0 and less than 6!\n"},
      {0, -1, "Tol is -1 is should be positive!\n"},
      {6, -0.25, "Tol is -0.25 is should be positive!\n"},
  };
  // 6 = min(3 * 2 image elements, 3 * 4 atom pairs).
  Problem p = RandomProblem(3, 2, 3, 4, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.console);
    const PursuitRun run = RunTarvex(p, c.tolerance1, c.No, {1, 99}, {1, 2});
    EXPECT_EQ(run.fail, 1);
    EXPECT_EQ(run.console, c.console);
    EXPECT_EQ(run.nChosen, kUnsetCount);
    EXPECT_TRUE(AllUnwritten(run.approx) && AllUnwritten(run.vIY) && AllUnwritten(run.beta));
  }
}

// With tolerance 0 only the budget or the dimension limit stops a pursuit of
// a random image; the budget does not change which atoms come first.
TEST(TarvexDriver, TakesBudgetOrDimensionLimitManyAtoms) {
  struct Case {
    ulng szSpaceY, szSpaceX, nAtomsY, nAtomsX, No, nChosen;
  };
  const Case cases[] = {
      {3, 2, 3, 3, 0, 6},  // limit from the image: 6 < 9 pairs
      {3, 2, 3, 3, 6, 6},  // budget equal to the limit
      {3, 2, 3, 3, 2, 2}, {3, 2, 3, 3, 1, 1},
      {4, 4, 2, 3, 0, 6},  // limit from the pairs: 6 < 16 elements
      {4, 4, 2, 3, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.szSpaceY << "x" << c.szSpaceX << " No " << c.No);
    Problem p = RandomProblem(c.szSpaceY, c.szSpaceX, c.nAtomsY, c.nAtomsX, 5);
    const PursuitRun unlimited = RunTarvex(p, 0, 0);
    const PursuitRun run = RunTarvex(p, 0, c.No);
    ASSERT_EQ(run.fail, 0);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.nChosen, c.nChosen);
    for (ulng i = 0; i < c.nChosen; ++i) {
      EXPECT_EQ(run.vIY[i], unlimited.vIY[i]);
      EXPECT_EQ(run.vIX[i], unlimited.vIX[i]);
    }
    if (c.nChosen < p.Limit()) {
      EXPECT_TRUE(std::isnan(run.vIY[c.nChosen]));
    }
  }
  // Six atoms span the whole space of a 3-by-2 image.
  Problem full = RandomProblem(3, 2, 3, 3, 5);
  const PursuitRun run = RunTarvex(full, 0, 0);
  for (ulng i = 0; i < full.SizeYX(); ++i) EXPECT_NEAR(run.approx[i], full.image[i], 1e-12);
}

// Y column 3 is twice column 1 and X column 7 is column 5 minus column 6
// (1-based), so atom (3, 7) = 2 (1, 5) - 2 (1, 6); Y column 4 is zero.
Problem DependentProblem() {
  Problem p = RandomProblem(4, 8, 4, 8, 9);
  for (ulng r = 0; r < 4; ++r) {
    p.Y[r + 2 * 4] = 2 * p.Y[r];
    p.Y[r + 3 * 4] = 0;
  }
  for (ulng c = 0; c < 8; ++c) p.X[c + 6 * 8] = p.X[c + 4 * 8] - p.X[c + 5 * 8];
  return p;
}

TEST(TarvexDriver, RefusesDuplicatesInInitialSubspace) {
  struct Case {
    const char* name;
    std::vector<double> indY, indX;
    bool duplicate;
  };
  const Case cases[] = {
      {"neighbours share Y", {2, 2}, {5, 7}, true},
      {"neighbours share X", {2, 3}, {5, 5}, true},
      {"neighbours share Y after truncation", {2, 2.7}, {5, 6}, true},
      {"same pair again, apart", {2, 3, 2}, {5, 6, 5}, true},
      {"scaled copy of an earlier atom", {1, 2, 3}, {5, 8, 5}, true},
      {"combination of earlier atoms", {1, 2, 1, 3}, {5, 8, 6, 7}, true},
      {"zero atom first", {4, 1}, {1, 2}, true},
      {"distinct atoms", {2, 3, 2}, {5, 6, 8}, false},
      {"a column of the combination alone", {3, 2}, {7, 8}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p = DependentProblem();
    const PursuitRun run = RunTarvex(p, 0, 0, c.indY, c.indX);
    if (c.duplicate) {
      EXPECT_EQ(run.fail, 1);
      EXPECT_EQ(run.console, "Duplicate entry in initial subspace indices!\n");
      EXPECT_EQ(run.nChosen, kUnsetCount);
    } else {
      EXPECT_EQ(run.fail, 0);
      EXPECT_EQ(run.console, "");
      for (std::size_t i = 0; i < c.indY.size(); ++i) {
        EXPECT_EQ(run.vIY[i], std::trunc(c.indY[i]));
        EXPECT_EQ(run.vIX[i], std::trunc(c.indX[i]));
      }
    }
  }
}

// Sizes X before Y and index vectors Y before X: an image made of two known
// atoms of a non-square problem is recovered with its coefficients.
TEST(TarvexDriver, PrescribedAtomsGiveTheirCoefficientsAndLinearIndices) {
  Problem p = RandomProblem(3, 2, 4, 5, 13);
  const Matrix a = AtomImage(p, 0, 1), b = AtomImage(p, 3, 0);
  for (ulng i = 0; i < p.SizeYX(); ++i) p.image[i] = 3 * a[i] - 2 * b[i];
  const PursuitRun run = RunTarvex(p, 1e-20, 0, {1, 4}, {2, 1});
  ASSERT_EQ(run.fail, 0);
  ASSERT_EQ(run.nChosen, 2u);
  EXPECT_NEAR(run.cn[0], 3, 1e-12);
  EXPECT_NEAR(run.cn[1], -2, 1e-12);
  EXPECT_EQ(run.vIXY[0], 1 * 4 + 0 + 1);
  EXPECT_EQ(run.vIXY[1], 0 * 4 + 3 + 1);
  for (ulng i = 0; i < p.SizeYX(); ++i) EXPECT_NEAR(run.approx[i], p.image[i], 1e-12);
}

// The remaining entries are neither taken nor compared: entries 2 and 3
// below would be refused as neighbours.
TEST(TarvexDriver, StopsInsideInitialSubspaceOnceToleranceIsReached) {
  Problem p = RandomProblem(4, 3, 3, 4, 17);
  p.image = AtomImage(p, 1, 2);
  for (double& value : p.image) value *= 5;
  const PursuitRun run = RunTarvex(p, 1e-12, 0, {2, 1, 1}, {3, 1, 1});
  EXPECT_EQ(run.fail, 0);
  EXPECT_EQ(run.console, "");
  ASSERT_EQ(run.nChosen, 1u);
  EXPECT_NEAR(run.cn[0], 5, 1e-12);
  EXPECT_TRUE(std::isnan(run.vIY[1]));
}

// All entries are validated even when the budget takes fewer of them.
TEST(TarvexDriver, ValidatesWholeInitialSubspaceButTakesOnlyBudget) {
  Problem p = RandomProblem(3, 3, 3, 3, 19);
  const PursuitRun run = RunTarvex(p, 0, 2, {1, 2, 3}, {1, 2, 3});
  EXPECT_EQ(run.fail, 0);
  ASSERT_EQ(run.nChosen, 2u);
  EXPECT_EQ(run.vIY[1], 2);
  EXPECT_TRUE(std::isnan(run.vIY[2]));
  struct Invalid {
    std::vector<double> indY, indX;
  };
  const Invalid invalid[] = {{{1, 2, 4}, {1, 2, 3}}, {{1, 2, 3}, {1, 2, 0}}};
  for (const Invalid& c : invalid) {
    std::string message;
    try {
      RunTarvex(p, 0, 2, c.indY, c.indX);
    } catch (const HostError& error) {
      message = error.what();
    }
    EXPECT_EQ(message, "Demanded index's are out of dictionary!!\n");
  }
}

// An exactly zero residual does not stop a pursuit with tolerance 0: the
// second prescribed atom is still taken. Any positive tolerance stops it.
TEST(TarvexDriver, ZeroToleranceNeverStopsOnResidual) {
  struct Case {
    double tolerance1;
    ulng nChosen;
  };
  for (const Case& c : {Case{0, 2}, Case{1e-300, 1}}) {
    SCOPED_TRACE(c.tolerance1);
    Problem p{3, 2, 3, 2, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 1}};
    p.image[0] = 4;  // atom (1, 1) exactly, so the residual becomes exactly 0
    const PursuitRun run = RunTarvex(p, c.tolerance1, 0, {1, 2}, {1, 2});
    EXPECT_EQ(run.fail, 0);
    EXPECT_EQ(run.nChosen, c.nChosen);
  }
}

// Nearly parallel prescribed atoms (condition number about 1e7) still give an
// orthonormal basis: a single Gram-Schmidt sweep would not.
TEST(TarvexDriver, BasisStaysOrthonormalForNearlyParallelAtoms) {
  Problem p = RandomProblem(5, 4, 5, 5, 31);
  for (ulng k = 1; k < 5; ++k) {
    for (ulng r = 0; r < 5; ++r) p.Y[r + k * 5] = p.Y[r] + 1e-4 * p.Y[r + k * 5];
    for (ulng c = 0; c < 4; ++c) p.X[c + k * 4] = p.X[c] + 1e-4 * p.X[c + k * 4];
  }
  const PursuitRun run = RunTarvex(p, 0, 5, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
  ASSERT_EQ(run.fail, 0);
  ASSERT_EQ(run.nChosen, 5u);
  const ulng n = p.SizeYX();
  for (ulng i = 0; i < 5; ++i) {
    const Matrix atom = AtomImage(p, i, i);
    for (ulng j = 0; j < 5; ++j) {
      double qq = 0, ba = 0;
      for (ulng r = 0; r < n; ++r) {
        qq += run.orth[i * n + r] * run.orth[j * n + r];
        ba += run.beta[j * n + r] * atom[r];
      }
      EXPECT_NEAR(qq, i == j ? 1.0 : 0.0, 1e-12) << i << ", " << j;
      EXPECT_NEAR(ba, i == j ? 1.0 : 0.0, 1e-6) << "beta " << j << ", atom " << i;
    }
  }
}

TEST(TarvexDriver, AllZeroImageGivesPlaceholderAtom) {
  for (bool bigIndex : {true, false}) {
    SCOPED_TRACE(bigIndex ? "with linear indices" : "without linear indices");
    Problem p = RandomProblem(3, 4, 2, 5, 23);
    std::fill(p.image.begin(), p.image.end(), 0.0);
    const PursuitRun run = RunTarvex(p, 0, 0, {}, {}, bigIndex);
    EXPECT_EQ(run.fail, 0);
    EXPECT_EQ(run.console, "");
    ASSERT_EQ(run.nChosen, 1u);
    EXPECT_EQ(run.vIY[0], 1);
    EXPECT_EQ(run.vIX[0], 1);
    EXPECT_EQ(run.cn[0], 0);
    if (bigIndex) {
      EXPECT_EQ(run.vIXY[0], 1);
    } else {
      EXPECT_TRUE(std::isnan(run.vIXY[0]));
    }
    for (ulng i = 0; i < p.SizeYX(); ++i) {
      EXPECT_EQ(run.approx[i], 0);
      EXPECT_EQ(run.orth[i], 0);  // first columns
      EXPECT_EQ(run.beta[i], 0);
    }
    EXPECT_TRUE(std::isnan(run.vIY[1]));
  }
}

// A prescribed atom is taken although nothing correlates with it; the greedy
// step after it then finds nothing.
TEST(TarvexDriver, PrescribedAtomIsTakenWithoutCorrelation) {
  Problem p = RandomProblem(3, 4, 2, 5, 29);
  std::fill(p.image.begin(), p.image.end(), 0.0);
  const PursuitRun run = RunTarvex(p, 0, 0, {2}, {3});
  EXPECT_EQ(run.fail, 0);
  ASSERT_EQ(run.nChosen, 1u);
  EXPECT_EQ(run.vIY[0], 2);
  EXPECT_EQ(run.vIX[0], 3);
  EXPECT_EQ(run.vIXY[0], 2 * 2 + 1 + 1);
  EXPECT_EQ(run.cn[0], 0);
  const Matrix atom = AtomImage(p, 1, 2);
  double norm = 0;
  for (double value : atom) norm += value * value;
  norm = std::sqrt(norm);
  for (ulng i = 0; i < p.SizeYX(); ++i) EXPECT_NEAR(run.orth[i], atom[i] / norm, 1e-14);
}

}  // namespace
