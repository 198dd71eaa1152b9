// The three-way pursuit against its oracles: with Z = [1] it is the two-way
// Gram-Schmidt loop bit for bit; over any Z its atoms are the two-way
// pursuit's over (Y, kron(Z, X)) on the unfolded cube; and it is plain OMP
// over the dense Kronecker dictionary, formed here only. Then the masked
// form, and the batch: the same bits for every thread count.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Tarvex/Source/MaskedTarvex.h"
#include "Tarvex/Source/TarvexHostForms.h"
#include "Tarvex/Source/TarvexPursuit.h"
#include "Tarvex3/Source/MaskedTarvex3.h"
#include "Tarvex3/Source/Tarvex3Blocks.h"

namespace {

using Values = std::vector<double>;
// Output buffers are filled with this before a solve. NaN compares unequal to everything, itself
// included, so an element the solver leaves unwritten fails the later comparisons instead of
// passing by chance.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Normal draws fixed by the seed, times scale. The tests give each matrix and signal its own seed,
// so the factors are not correlated with each other or with the data.
Values Random(std::size_t n, unsigned seed, double scale = 1.0) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal;
  Values v(n);
  for (double& x : v) x = scale * normal(generator);
  return v;
}

// A matrix with its storage.
struct Matrix {
  // Values are stored column by column: element (i, j) is values[j * rows + i].
  std::size_t rows, columns;
  Values values;
  // The view points into values and owns nothing, so the matrix has to outlive it and keep its
  // storage unresized.
  MatrixView View() { return {values.data(), rows, columns}; }
};

Matrix RandomMatrix(std::size_t rows, std::size_t columns, unsigned seed) {
  return {rows, columns, Random(rows * columns, seed)};
}

// kron(a, b) as the two-way pursuit's second factor.
Matrix Kron(const Matrix& a, const Matrix& b) {
  // The indices of b run fastest in both rows and columns. For Kron(z, x) with x 4 x 6 and z 3 x 3
  // the result is 12 x 18, and column 5 of x with column 2 of z lands in column 2 * 6 + 5 = 17.
  Matrix k{a.rows * b.rows, a.columns * b.columns, {}};
  k.values.resize(k.rows * k.columns);
  for (std::size_t ja = 0; ja < a.columns; ++ja)
    for (std::size_t jb = 0; jb < b.columns; ++jb)
      for (std::size_t ia = 0; ia < a.rows; ++ia)
        for (std::size_t ib = 0; ib < b.rows; ++ib)
          k.values[(ja * b.columns + jb) * k.rows + ia * b.rows + ib] =
              a.values[ja * a.rows + ia] * b.values[jb * b.rows + ib];
  return k;
}

// The common form both pursuits are reduced to, so that their results can be compared member by
// member.
struct Coded {
  std::vector<std::size_t> rows;  // linear atom indices, in the order taken
  Values coefficients, approx;
  Stop stop;
};

// Runs one cube with a workspace of its own, so no state carries over from one call to the next.
// The matrices are taken by non-const reference because View needs mutable storage.
Coded CodeThreeWay(Values& cube, Matrix& y, Matrix& x, Matrix& z, double tolerance,
                   std::size_t budget, const double* mask = nullptr) {
  Tarvex3Workspace w;
  Omp3Problem problem;
  problem.cube = cube.data();
  problem.dictionary = {y.View(), x.View(), z.View()};
  problem.tolerance = tolerance;
  problem.budget = budget;
  problem.mask = mask;
  // The approximation starts as NaN for the solver to overwrite; the stop reason here is a
  // placeholder until the result is known.
  Coded coded{{}, {}, Values(cube.size(), kNaN), Stop::kTolerance};
  const Omp3Result result = SolveOmp3(problem, coded.approx.data(), w);
  for (std::size_t k = 0; k < result.nTaken; ++k) {
    // Folds the atom's indices into one number with the index in Y running fastest, stride
    // y.columns. This is the column order of kron(Z, kron(X, Y)), so the numbers can be compared
    // with columns of the dense dictionary.
    coded.rows.push_back(result.atoms.LinearIndex(k, y.columns));
    coded.coefficients.push_back(result.atoms.vCoefficients[k]);
  }
  coded.stop = result.stop;
  return coded;
}

// For a cube, x is kron(Z, X) and the image is the same buffer read as y.rows by columns * depth.
// No data moves, because the slices of the cube already lie one after another.
Coded CodeTwoWay(Values& image, Matrix& y, Matrix& x, double tolerance, std::size_t budget,
                 const double* mask = nullptr) {
  TarvexWorkspace w;
  MaskedTarvexWorkspace masked;
  OmpProblem problem = OmpProblemOf(image.data(), y.values.data(), x.values.data(),
                                    static_cast<ulng>(y.rows), static_cast<ulng>(x.rows),
                                    static_cast<ulng>(y.columns), static_cast<ulng>(x.columns),
                                    tolerance, static_cast<ulng>(budget));
  // Pins the engine to the loop the three-way pursuit is compared with. Another engine could round
  // differently and break the exact comparisons.
  problem.engine = TarvexEngine::kGramSchmidt;
  Coded coded{{}, {}, Values(image.size(), kNaN), Stop::kTolerance};
  // The solver writes through this view straight into coded.approx, which must therefore keep its
  // storage until the solve is done.
  const MatrixView approx(coded.approx.data(), y.rows, x.rows);
  OmpResult result;
  if (mask != nullptr) {
    // The masked workspace is prepared with the same four sizes as the problem before the solve
    // uses it.
    masked.Prepare(static_cast<ulng>(y.rows), static_cast<ulng>(x.rows),
                   static_cast<ulng>(y.columns), static_cast<ulng>(x.columns));
    result = SolveMaskedOmp({problem, {mask, y.rows, x.rows}}, approx, w, masked).omp;
  } else {
    result = SolveOmp(problem, approx, w);
  }
  for (std::size_t k = 0; k < result.nTaken; ++k) {
    coded.rows.push_back(result.atoms.LinearIndex(k, y.columns));
    coded.coefficients.push_back(result.atoms.vCoefficients[k]);
  }
  coded.stop = result.stop;
  return coded;
}

// The cube is rows x columns x depth, and nY, nX and nZ are the column counts of its three
// factors. A tolerance of 0 leaves the end of the run to the budget or the atom limit; a budget of
// 0 sets no cap of its own.
struct Shape {
  const char* name;
  std::size_t rows, columns, depth, nY, nX, nZ;
  double tolerance;
  std::size_t budget;
};

// Shapes of cubes and factors: square and not, a third factor redundant or
// complete, runs ended by the tolerance, the budget and the atom limit.
const Shape kShapes[] = {
    {"8x8x3 colour, redundant", 8, 8, 3, 16, 16, 4, 1.0, 0},
    {"5x7x2, budget 9", 5, 7, 2, 9, 11, 3, 0, 9},
    {"4x4x4 to the atom limit", 4, 4, 4, 5, 6, 4, 0, 0},
    {"6x3x5, loose tolerance", 6, 3, 5, 8, 4, 5, 20.0, 0},
};

// The depth and nZ of each shape are not used here, since the third factor is 1 x 1. Equality is
// exact, with no allowance for rounding.
TEST(ThreeWayPursuit, AThirdFactorOfOneIsTheTwoWayPursuitBitForBit) {
  unsigned seed = 1;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    // Declarators are evaluated left to right, so y takes the first seed and x the next. The
    // counter runs on across shapes: the first uses 1, 2 and 3, the second starts at 4.
    Matrix y = RandomMatrix(s.rows, s.nY, seed++), x = RandomMatrix(s.columns, s.nX, seed++);
    Matrix one{1, 1, {1.0}};
    Values image = Random(s.rows * s.columns, seed++, 3.0);
    const Coded three = CodeThreeWay(image, y, x, one, s.tolerance, s.budget);
    const Coded two = CodeTwoWay(image, y, x, s.tolerance, s.budget);
    EXPECT_EQ(three.rows, two.rows);
    EXPECT_EQ(three.coefficients, two.coefficients);
    EXPECT_EQ(three.approx, two.approx);
    EXPECT_EQ(three.stop, two.stop);
  }
}

TEST(ThreeWayPursuit, TakesTheTwoWayAtomsOverYAndKronZX) {
  unsigned seed = 20;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Matrix y = RandomMatrix(s.rows, s.nY, seed++), x = RandomMatrix(s.columns, s.nX, seed++);
    Matrix z = RandomMatrix(s.depth, s.nZ, seed++);
    // For the first shape this is 24 x 64: 3 * 8 rows and 4 * 16 columns.
    Matrix zx = Kron(z, x);
    Values cube = Random(s.rows * s.columns * s.depth, seed++, 3.0);
    const Coded three = CodeThreeWay(cube, y, x, z, s.tolerance, s.budget);
    const Coded two = CodeTwoWay(cube, y, zx, s.tolerance, s.budget);
    // Has to stop the test on a mismatch, because the loop below indexes both coefficient lists by
    // the length of one. The values are then compared within 1e-9, as working with Z and X
    // separately need not round like working with their product.
    ASSERT_EQ(three.rows, two.rows);
    EXPECT_EQ(three.stop, two.stop);
    for (std::size_t k = 0; k < three.rows.size(); ++k)
      EXPECT_NEAR(three.coefficients[k], two.coefficients[k], 1e-9);
    for (std::size_t i = 0; i < cube.size(); ++i) EXPECT_NEAR(three.approx[i], two.approx[i], 1e-9);
  }
}

// Plain OMP over the columns of the dense dictionary D (n x K): the largest
// |D' r|, then least squares on the atoms taken by the normal equations
// (Gaussian elimination), nAtoms steps.
struct DenseOmp {
  std::vector<std::size_t> rows;
  Values coefficients;
};

// Everything is recomputed at each step, slow but simple, so that it shares no code with the
// pursuits under test. Correlations are not divided by the atoms' norms.
DenseOmp ReferenceOmp(const Matrix& d, const Values& signal, std::size_t nAtoms) {
  DenseOmp out;
  Values residual = signal;
  for (std::size_t step = 0; step < nAtoms; ++step) {
    std::size_t best = 0;
    // Starting below zero lets column 0 be taken even when the residual is zero. The strict
    // comparison in the scan keeps the lowest index on a tie.
    double bestValue = -1;
    for (std::size_t j = 0; j < d.columns; ++j) {
      double dot = 0;
      for (std::size_t i = 0; i < d.rows; ++i) dot += d.values[j * d.rows + i] * residual[i];
      if (std::fabs(dot) > bestValue) bestValue = std::fabs(dot), best = j;
    }
    out.rows.push_back(best);
    const std::size_t k = out.rows.size();
    // Both start at zero and are rebuilt with the grown size k. The matrix g holds the inner
    // products of the atoms taken, row by row.
    Values g(k * k), b(k);
    for (std::size_t p = 0; p < k; ++p) {
      for (std::size_t q = 0; q < k; ++q)
        for (std::size_t i = 0; i < d.rows; ++i)
          g[p * k + q] += d.values[out.rows[p] * d.rows + i] * d.values[out.rows[q] * d.rows + i];
      // The right-hand side uses the signal, not the residual, so the solution gives all
      // coefficients afresh rather than a correction to the earlier ones.
      for (std::size_t i = 0; i < d.rows; ++i) b[p] += d.values[out.rows[p] * d.rows + i] * signal[i];
    }
    for (std::size_t p = 0; p < k; ++p)
      for (std::size_t r = p + 1; r < k; ++r) {
        // No pivoting is needed while the atoms taken are linearly independent: their Gram matrix
        // is then positive definite and its pivots stay positive. The factor is held in a constant
        // because the first pass of the next loop overwrites the element it comes from.
        const double f = g[r * k + p] / g[p * k + p];
        for (std::size_t q = p; q < k; ++q) g[r * k + q] -= f * g[p * k + q];
        b[r] -= f * b[p];
      }
    out.coefficients.assign(k, 0);
    // Back substitution from the last row up. The test before the decrement suits an unsigned
    // index: for k = 3 it visits 2, 1, 0 and ends without wrapping.
    for (std::size_t p = k; p-- > 0;) {
      double sum = b[p];
      for (std::size_t q = p + 1; q < k; ++q) sum -= g[p * k + q] * out.coefficients[q];
      out.coefficients[p] = sum / g[p * k + p];
    }
    // Formed anew from the signal, so rounding does not build up over the steps. It is orthogonal
    // to the atoms taken up to rounding, which keeps them from being picked again.
    residual = signal;
    for (std::size_t p = 0; p < k; ++p)
      for (std::size_t i = 0; i < d.rows; ++i)
        residual[i] -= out.coefficients[p] * d.values[out.rows[p] * d.rows + i];
  }
  return out;
}

TEST(ThreeWayPursuit, IsOmpOverTheDenseKroneckerDictionary) {
  unsigned seed = 40;
  for (std::size_t budget : {1u, 4u, 12u}) {
    SCOPED_TRACE(budget);
    Matrix y = RandomMatrix(5, 7, seed++), x = RandomMatrix(4, 6, seed++);
    Matrix z = RandomMatrix(3, 3, seed++);
    // Column iY + 7 * (iX + 6 * iZ) is the atom of those three indices. For iY = 2, iX = 3, iZ = 1
    // that is 2 + 7 * 9 = 65, out of 126 columns.
    Matrix dense = Kron(z, Kron(x, y));
    Values cube = Random(5 * 4 * 3, seed++);
    const Coded three = CodeThreeWay(cube, y, x, z, 0, budget);
    // The reference takes exactly budget atoms, so the tolerance of 0 above matters: a run ended
    // early by its tolerance would give a shorter list.
    const DenseOmp reference = ReferenceOmp(dense, cube, budget);
    ASSERT_EQ(three.rows, reference.rows);
    for (std::size_t k = 0; k < budget; ++k)
      EXPECT_NEAR(three.coefficients[k], reference.coefficients[k], 1e-8);
  }
}

TEST(ThreeWayPursuit, MasksAreTheTwoWayMaskedPursuitOverKronZX) {
  Matrix y = RandomMatrix(6, 10, 60), x = RandomMatrix(5, 8, 61), z = RandomMatrix(3, 3, 62);
  Matrix zx = Kron(z, x);
  Values cube = Random(6 * 5 * 3, 63, 3.0);
  std::mt19937 generator(64);
  Values some(cube.size()), all(cube.size(), 1.0), none(cube.size(), 0.0);
  // Keeps about two elements in three; 1 marks a known element and 0 an unknown one.
  for (double& m : some) m = generator() % 3 != 0 ? 1.0 : 0.0;

  const Coded masked = CodeThreeWay(cube, y, x, z, 0.5, 0, some.data());
  const Coded reference = CodeTwoWay(cube, y, zx, 0.5, 0, some.data());
  ASSERT_EQ(masked.rows, reference.rows);
  // Compared on every element, the unknown ones included, so the values filled in under the mask
  // have to agree too.
  for (std::size_t i = 0; i < cube.size(); ++i) EXPECT_NEAR(masked.approx[i], reference.approx[i], 1e-8);

  const Coded unmasked = CodeThreeWay(cube, y, x, z, 0.5, 0);
  const Coded ones = CodeThreeWay(cube, y, x, z, 0.5, 0, all.data());
  // A mask of all ones must not change a single value, so these comparisons are exact.
  EXPECT_EQ(ones.rows, unmasked.rows);
  EXPECT_EQ(ones.coefficients, unmasked.coefficients);
  EXPECT_EQ(ones.approx, unmasked.approx);

  // With no known element there is nothing to correlate, so no atom is taken. The approximation
  // must still be written as zeros over its initial NaN.
  const Coded blind = CodeThreeWay(cube, y, x, z, 0.5, 0, none.data());
  EXPECT_TRUE(blind.rows.empty());
  EXPECT_EQ(blind.approx, Values(cube.size(), 0.0));
}

// Initial atoms are taken first, as the two-way pursuit over (Y, kron(Z, X))
// takes them, and one that repeats an index of the next refuses the cube.
TEST(ThreeWayPursuit, TakesInitialAtomsFirstAsTheTwoWayPursuit) {
  Matrix y = RandomMatrix(5, 8, 70), x = RandomMatrix(4, 6, 71), z = RandomMatrix(3, 3, 72);
  Matrix zx = Kron(z, x);
  Values cube = Random(5 * 4 * 3, 73, 3.0);
  const ThreeWayDictionaryView d(y.View(), x.View(), z.View());
  // Each X and Z pair is folded into one column index of kron(Z, X), so the same vector serves
  // both pursuits. With 6 columns in X the three are 17, 0 and 8.
  const std::vector<std::size_t> vY{6, 1, 3}, vXZ{d.RowAtom(5, 2), d.RowAtom(0, 0), d.RowAtom(2, 1)};
  Tarvex3Workspace w3;
  Omp3Problem three;
  three.cube = cube.data();
  three.dictionary = d;
  three.tolerance = 0.5;
  three.budget = 10;
  three.vInitialY = vY;
  three.vInitialX = vXZ;
  Values approx3(cube.size(), kNaN), approx2(cube.size(), kNaN);
  const Omp3Result r3 = SolveOmp3(three, approx3.data(), w3);
  // Handed to the two-way problem by pointer, so it has to live until SolveOmp returns.
  const InitialAtoms initial{vY, vXZ};
  OmpProblem two = OmpProblemOf(cube.data(), y.values.data(), zx.values.data(),
                                static_cast<ulng>(y.rows), static_cast<ulng>(zx.rows),
                                static_cast<ulng>(y.columns), static_cast<ulng>(zx.columns), 0.5,
                                10, &initial);
  two.engine = TarvexEngine::kGramSchmidt;
  TarvexWorkspace w2;
  const OmpResult r2 = SolveOmp(two, MatrixView(approx2.data(), y.rows, zx.rows), w2);
  ASSERT_EQ(r3.stop, r2.stop);
  ASSERT_EQ(r3.nTaken, r2.nTaken);
  // Guards the later loop that reads the first three atoms and expects them in the order given.
  ASSERT_GE(r3.nTaken, vY.size());
  for (std::size_t k = 0; k < r3.nTaken; ++k) {
    EXPECT_EQ(r3.atoms.vIY[k], r2.atoms.vIY[k]);
    EXPECT_EQ(r3.atoms.vIX[k], r2.atoms.vIX[k]);
    EXPECT_NEAR(r3.atoms.vCoefficients[k], r2.atoms.vCoefficients[k], 1e-9);
  }
  for (std::size_t k = 0; k < vY.size(); ++k) EXPECT_EQ(r3.atoms.vIY[k], vY[k]);
  for (std::size_t i = 0; i < cube.size(); ++i) EXPECT_NEAR(approx3[i], approx2[i], 1e-9);

  // The two initial atoms differ, (6, 17) and (6, 0), but share the index 6 in Y, and that alone
  // is enough for a refusal. A refused cube leaves its output unwritten, hence the check for NaN
  // below.
  const std::vector<std::size_t> vRepeated{6, 6};
  three.vInitialY = vRepeated;
  three.vInitialX = std::span<const std::size_t>(vXZ).first(2);
  Values untouched(cube.size(), kNaN);
  const Omp3Result refused = SolveOmp3(three, untouched.data(), w3);
  EXPECT_EQ(refused.stop, Stop::kDuplicate);
  EXPECT_TRUE(std::isnan(untouched[0]));
}

// n unit columns of length m, column j > 0 column 0 plus separation times a
// random vector: atoms whose biorthogonal basis carries their conditioning.
Matrix NearlyParallel(std::size_t m, std::size_t n, double separation, unsigned seed) {
  Matrix d = RandomMatrix(m, n, seed);
  // Runs before the columns are normalised, so that each one is built from the same unscaled
  // column 0.
  for (std::size_t j = 1; j < n; ++j)
    for (std::size_t i = 0; i < m; ++i) d.values[j * m + i] = d.values[i] + separation * d.values[j * m + i];
  for (std::size_t j = 0; j < n; ++j) {
    double norm = 0;
    for (std::size_t i = 0; i < m; ++i) norm += d.values[j * m + i] * d.values[j * m + i];
    for (std::size_t i = 0; i < m; ++i) d.values[j * m + i] /= std::sqrt(norm);
  }
  return d;
}

// The coefficients add up to the approximation as the two-way pursuit's
// do (AtomSums.h): over a third factor of nearly parallel columns, where
// B' * I misses, they are solved from the factor; the sum of the atoms,
// formed densely here, then misses the approximation (on the known
// elements, with a mask) by rounding of the atoms' magnitudes only.
TEST(ThreeWayPursuit, CoefficientsAddUpOverNearlyParallelAtoms) {
  // The smaller the separation, the larger the coefficients that cancel each other, and the harder
  // it is for them to add up to the approximation.
  struct Case {
    const char* name;
    double separation;
    bool masked;
  };
  const Case kCases[] = {{"1e-6 apart", 1e-6, false},
                         {"1e-8 apart", 1e-8, false},
                         {"1e-6 apart, masked", 1e-6, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Matrix y = RandomMatrix(2, 3, 90), x = RandomMatrix(2, 2, 91);
    Matrix z = NearlyParallel(6, 10, c.separation, 92);
    Matrix dense = Kron(z, Kron(x, y));
    Values cube = Random(dense.rows, 93, 5.0);
    Values mask(cube.size(), 1.0);
    // Drops elements 0, 5, 10, 15 and 20 of 24. The 19 left are still more than the 14 atoms asked
    // for.
    if (c.masked)
      for (std::size_t i = 0; i < mask.size(); i += 5) mask[i] = 0;
    Tarvex3Workspace w;
    Omp3Problem problem;
    problem.cube = cube.data();
    problem.dictionary = {y.View(), x.View(), z.View()};
    problem.budget = 14;
    problem.mask = c.masked ? mask.data() : nullptr;
    Values approx(cube.size(), kNaN);
    const Omp3Result result = SolveOmp3(problem, approx.data(), w);
    ASSERT_EQ(result.nTaken, 14u);
    // Shows that the coefficients really were solved from the factor at least once. Without this
    // the bound below could hold with that path never run.
    EXPECT_GT(w.omp.nAtomSumsSolved, 0u);
    Values sum(cube.size(), 0.0);
    double scale = 0, miss = 0, approxNorm = 0;
    for (std::size_t k = 0; k < result.nTaken; ++k) {
      const std::size_t row = result.atoms.LinearIndex(k, y.columns);
      // Hides the test case c inside this loop only; after the loop c.masked refers to the case
      // again.
      const double c = result.atoms.vCoefficients[k];
      double atomNorm = 0;
      for (std::size_t i = 0; i < dense.rows; ++i) {
        sum[i] += c * dense.values[row * dense.rows + i];
        atomNorm += dense.values[row * dense.rows + i] * dense.values[row * dense.rows + i];
      }
      // Sums the magnitudes of the terms, not of their total. Nearly parallel atoms can have huge
      // terms that cancel, and the rounding error grows with the terms.
      scale += std::fabs(c) * std::sqrt(atomNorm);
    }
    for (std::size_t i = 0; i < cube.size(); ++i) {
      // With a mask, the approximation on the known elements against the
      // cube there less the residual.
      const double target = c.masked ? mask[i] * approx[i] : approx[i];
      // Without a mask the mask values are all 1, so the same expression serves both cases.
      miss += std::pow(target - mask[i] * sum[i], 2);
      approxNorm += target * target;
    }
    scale += std::sqrt(approxNorm);
    // The miss is measured in units of rounding: for 14 atoms, 15 * DBL_EPSILON times the scale.
    EXPECT_LE(std::sqrt(miss) / (double(result.nTaken + 1) * DBL_EPSILON * scale),
              16 * kAtomSumAllowance);
  }
}

// In either loop the same bits for every thread count; cube by cube each
// cube's bits are those of its pursuit alone (the lock step's are within
// rounding of them: three_way_lock_step_test.cpp).
TEST(ThreeWayBatch, SameBitsForEveryThreadCountAndAsEachCubeAlone) {
  Matrix y = RandomMatrix(8, 16, 80), x = RandomMatrix(8, 16, 81), z = RandomMatrix(3, 4, 82);
  const std::size_t nCubes = 37, szCube = 8 * 8 * 3;
  Values cubes = Random(nCubes * szCube, 83, 10.0);
  Values tolerances(nCubes);
  std::vector<ulng> budgets(nCubes);
  // Tolerances cycle through 0 to 60 in tens and budgets through 0, 4, 8, 12 and 16. As 7 and 5
  // share no factor, the first 35 cubes meet each pairing once; cube 9, for example, has tolerance
  // 20 and budget 16.
  for (std::size_t b = 0; b < nCubes; ++b) tolerances[b] = 10.0 * static_cast<double>(b % 7), budgets[b] = b % 5 * 4;
  Tarvex3BlockProblem p;
  p.mBlocks = cubes.data();
  p.nBlocks = nCubes;
  p.vTolerance = tolerances.data();
  p.tolerancePerBlock = true;
  p.vBudget = budgets.data();
  p.dictionary = ThreeWayDictionaryView(y.View(), x.View(), z.View());
  // Computed from the very dictionary set just above; a change of factors has to refresh it too.
  p.largestAtomNorm = p.dictionary.LargestAtomNorm();
  for (TarvexBatchLoop loop : {TarvexBatchLoop::kPerBlock, TarvexBatchLoop::kByCost}) {
    SCOPED_TRACE(loop == TarvexBatchLoop::kPerBlock ? "cube by cube" : "by the cost rule");
    p.loop = loop;
    std::vector<Values> approxes;
    std::vector<std::vector<std::pair<std::size_t, double>>> entries;
    // The 37 cubes do not divide evenly among 3 or 8 workers, so the shares are uneven.
    for (std::size_t nWorkers : {1u, 3u, 8u}) {
      Values approx(nCubes * szCube, kNaN), counts(nCubes, kNaN);
      // Built for the same number of workers as the call that fills it.
      BlockColumns columns(nCubes, nWorkers);
      StopSource stop;
      Tarvex3Blocks(p, {approx.data(), counts.data(), &columns}, nWorkers, stop);
      // The entry count is known only after the batch has run, so the arrays are sized here and
      // then filled by Write.
      std::vector<std::size_t> jc(nCubes + 1), ir(columns.Entries());
      Values pr(columns.Entries());
      columns.Write(jc.data(), ir.data(), pr.data());
      std::vector<std::pair<std::size_t, double>> e;
      for (std::size_t i = 0; i < ir.size(); ++i) e.emplace_back(ir[i], pr[i]);
      approxes.push_back(approx);
      entries.push_back(e);
      // Checking one worker is enough: the comparisons after the loop carry the result over to 3
      // and 8 workers.
      if (nWorkers == 1 && loop == TarvexBatchLoop::kPerBlock) {
        for (std::size_t b = 0; b < nCubes; ++b) {
          Values cube(cubes.begin() + static_cast<long>(b * szCube),
                      cubes.begin() + static_cast<long>((b + 1) * szCube));
          const Coded alone = CodeThreeWay(cube, y, x, z, tolerances[b], budgets[b]);
          EXPECT_EQ(counts[b], static_cast<double>(alone.rows.size()));
          EXPECT_EQ(Values(approx.begin() + static_cast<long>(b * szCube),
                           approx.begin() + static_cast<long>((b + 1) * szCube)),
                    alone.approx);
        }
      }
    }
    // Index 0 is the run with one worker, 1 with three and 2 with eight. The lists are new for
    // each loop, so the two loops are not compared with each other.
    EXPECT_EQ(approxes[1], approxes[0]);
    EXPECT_EQ(approxes[2], approxes[0]);
    EXPECT_EQ(entries[1], entries[0]);
    EXPECT_EQ(entries[2], entries[0]);
  }
}

}  // namespace
