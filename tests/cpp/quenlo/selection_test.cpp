// Selection with signed inner products: the full search over every pair and
// the two searches restricted to given pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "PursuitFunctions.h"

namespace {

using Matrix = std::vector<double>;

// Entries are independent standard normal draws in column-major order, and the same seed gives the
// same matrix again. Columns are not scaled to unit norm, so the searches are compared on raw
// inner products of atoms with differing norms.
Matrix RandomMatrix(std::size_t m, std::size_t n, unsigned seed) {
  std::mt19937 engine(seed);
  std::normal_distribution<double> normal;
  Matrix matrix(m * n);
  for (double& x : matrix) x = normal(engine);
  return matrix;
}

// sum over r, c of dictColumns(r, i) * R(r, c) * dictRows(c, j), element by element.
double PairInnerProduct(const Matrix& dictColumns, const Matrix& dictRows, const Matrix& residule,
                        ulng nRows, ulng nColumns, ulng i, ulng j) {
  // Both dictionaries hold one atom per column: atom i starts at i * nRows and atom j at j *
  // nColumns. Summing the scalar terms directly keeps this reference independent of any matrix
  // product.
  double sum = 0.0;
  for (ulng c = 0; c < nColumns; ++c)
    for (ulng r = 0; r < nRows; ++r)
      sum += dictColumns[r + i * nRows] * residule[r + c * nRows] * dictRows[c + j * nColumns];
  return sum;
}

// The index defaults of 99 lie beyond every position the tests can expect (the largest grid has 2
// * 9 = 18 pairs), so an output left unwritten fails the comparison instead of passing as 0.
struct FullChoice {
  double value = -1.0;
  std::size_t iAtomColumn = 99, iAtomRow = 99, iAtomColumnRow = 99;
};

// The matrices are taken by value, so the search gets pointers to copies and the callers' const
// data stays as it was.
FullChoice ChooseFull(Matrix dictColumns, Matrix dictRows, Matrix residule, ulng nRows,
                      ulng nColumns, ulng nAtomsColumn, ulng nAtomsRow) {
  FullChoice choice;
  ChooseAtomQuenlo(dictColumns.data(), dictRows.data(), residule.data(), nRows, nColumns,
                   nAtomsColumn, nAtomsRow, choice.value, choice.iAtomColumn, choice.iAtomRow,
                   choice.iAtomColumnRow);
  return choice;
}

// The full search uses all four sizes. The restricted searches read nAtomsColumn as the number of
// pairs and ignore nAtomsRow.
struct Shape {
  ulng nRows, nColumns, nAtomsColumn, nAtomsRow;
};

// Wide and tall images, redundant and undercomplete dictionaries, so that both
// association orders of the three-factor product are taken.
const Shape kShapes[] = {{5, 3, 7, 2}, {3, 6, 2, 9}, {4, 4, 4, 4},
                         {1, 5, 1, 3}, {6, 1, 8, 1}, {2, 7, 5, 1}};

TEST(ChooseAtomQuenlo, AgreesWithTheElementwiseMaximumOverEveryPair) {
  // The seed advances with every matrix, so adding a shape in the middle changes the draws of all
  // the shapes after it.
  unsigned seed = 1;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(testing::Message() << s.nRows << "x" << s.nColumns << " atoms " << s.nAtomsColumn
                                    << "x" << s.nAtomsRow);
    const Matrix dictColumns = RandomMatrix(s.nRows, s.nAtomsColumn, seed++);
    const Matrix dictRows = RandomMatrix(s.nColumns, s.nAtomsRow, seed++);
    const Matrix residule = RandomMatrix(s.nRows, s.nColumns, seed++);
    double best = 0.0;
    ulng bestI = 0, bestJ = 0;
    // Row atoms run in the outer loop so that pairs are visited in increasing i + j *
    // nAtomsColumn. With the strict comparison below, the first position wins a tie, as the search
    // is expected to do.
    for (ulng j = 0; j < s.nAtomsRow; ++j)
      for (ulng i = 0; i < s.nAtomsColumn; ++i) {
        const double value =
            PairInnerProduct(dictColumns, dictRows, residule, s.nRows, s.nColumns, i, j);
        if (std::fabs(value) > std::fabs(best)) best = value, bestI = i, bestJ = j;
      }
    const FullChoice choice = ChooseFull(dictColumns, dictRows, residule, s.nRows, s.nColumns,
                                         s.nAtomsColumn, s.nAtomsRow);
    EXPECT_EQ(choice.iAtomColumn, bestI);
    EXPECT_EQ(choice.iAtomRow, bestJ);
    // The combined position counts down the column atoms first: with 7 column atoms, pair (3, 1)
    // is 3 + 1 * 7 = 10.
    EXPECT_EQ(choice.iAtomColumnRow, bestI + bestJ * s.nAtomsColumn);
    // The order of multiplication changes the rounding, so the bound is absolute near zero and
    // relative for large values: a best of 9 allows 1e-11.
    EXPECT_NEAR(choice.value, best, 1e-12 * (1 + std::fabs(best)));
  }
}

// With identity dictionaries the grid of inner products is the residual
// itself, so every position, sign and tie can be placed by hand.
TEST(ChooseAtomQuenlo, KeepsTheSignSplitsThePositionAndBreaksTiesByFirstPosition) {
  struct Case {
    const char* name;
    Matrix residule;  // 3 x 2, column-major
    double value;
    ulng iAtomColumn, iAtomRow, iAtomColumnRow;
  };
  // Positions split by the 3 column atoms: position 4 gives 4 % 3 = 1 and 4 / 3 = 1. In the first
  // tie, -4 at position 2 and 4 at position 3 have equal magnitude, so position 2 wins and its
  // negative sign is kept.
  const Case cases[] = {
      {"position 4", {1, 0, 0, 0, -9, 2}, -9, 1, 1, 4},
      {"position 2", {1, 0, 6, 0, 5, 2}, 6, 2, 0, 2},
      {"negative wins over smaller positive", {0, 0, 0, 3, 0, -3.5}, -3.5, 2, 1, 5},
      {"tie: earlier position wins across columns", {0, 0, -4, 4, 0, 0}, -4, 2, 0, 2},
      {"tie: smaller column index within a row atom", {0, 0, 0, 0, 7, -7}, 7, 1, 1, 4},
      {"zero residual", {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
  };
  const Matrix identity3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Matrix identity2 = {1, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FullChoice choice = ChooseFull(identity3, identity2, c.residule, 3, 2, 3, 2);
    // Exact equality holds because the factors are only zeros and ones and the entries are exactly
    // representable.
    EXPECT_EQ(choice.value, c.value);
    EXPECT_EQ(choice.iAtomColumn, c.iAtomColumn);
    EXPECT_EQ(choice.iAtomRow, c.iAtomRow);
    EXPECT_EQ(choice.iAtomColumnRow, c.iAtomColumnRow);
  }
}

// Both restricted searches must give the same answers; they are run from one
// table of cases.
using ProjectedChooser = void (*)(double*, double*, double*, std::size_t, std::size_t, std::size_t,
                                  double&, std::size_t&);
struct NamedChooser {
  const char* name;
  ProjectedChooser choose;
};
const NamedChooser kChoosers[] = {{"matrix product", ChooseAtomProjMP2D},
                                  {"loop", ChooseAtomProjMP2DLoop}};

TEST(ChooseAtomProjected, AgreesWithThePairwiseMaximumOnRandomPairs) {
  const Shape shapes[] = {{5, 3, 4, 4}, {3, 6, 7, 7}, {4, 4, 1, 1}, {7, 2, 3, 3}};
  for (const NamedChooser& chooser : kChoosers) {
    // Restarting the seed for each chooser gives both searches the same matrices.
    unsigned seed = 40;
    for (const Shape& s : shapes) {
      SCOPED_TRACE(testing::Message() << chooser.name << " " << s.nRows << "x" << s.nColumns
                                      << " pairs " << s.nAtomsColumn);
      // Both dictionaries get nAtomsColumn columns, since column k of one is paired only with
      // column k of the other.
      Matrix dictColumns = RandomMatrix(s.nRows, s.nAtomsColumn, seed++);
      Matrix dictRows = RandomMatrix(s.nColumns, s.nAtomsColumn, seed++);
      Matrix residule = RandomMatrix(s.nRows, s.nColumns, seed++);
      double best = 0.0;
      ulng bestK = 0;
      for (ulng k = 0; k < s.nAtomsColumn; ++k) {
        const double value =
            PairInnerProduct(dictColumns, dictRows, residule, s.nRows, s.nColumns, k, k);
        if (std::fabs(value) > std::fabs(best)) best = value, bestK = k;
      }
      double value = -1.0;
      std::size_t k = 99;
      chooser.choose(dictColumns.data(), dictRows.data(), residule.data(), s.nRows, s.nColumns,
                     s.nAtomsColumn, value, k);
      EXPECT_EQ(k, bestK);
      EXPECT_NEAR(value, best, 1e-12 * (1 + std::fabs(best)));
    }
  }
}

// Residual 3 x 3 against the pairs (e_k, e_k) of identity factors: pair k
// sees only the diagonal element (k, k), never an off-diagonal one.
TEST(ChooseAtomProjected, ReadsOnlyTheDiagonalKeepsTheSignAndTakesTheFirstOfEqualMagnitudes) {
  struct Case {
    const char* name;
    Matrix residule;
    double value;
    ulng iAtom;
  };
  // In a column-major 3 x 3 residual the diagonal sits at indices 0, 4 and 8. The first case
  // therefore offers 1, -7 and 2, and the 50 at index 1 must not be chosen.
  const Case cases[] = {
      {"negative diagonal wins", {1, 50, 0, 0, -7, 0, 0, 0, 2}, -7, 1},
      {"tie goes to the smaller k", {0, 0, 0, 0, -7, 0, 0, 90, 7}, -7, 1},
      {"off-diagonal ignored", {0.5, 100, 100, 100, 0.25, 100, 100, 100, 0}, 0.5, 0},
      {"zero residual", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
  };
  // Not const, because the choosers take pointers to mutable doubles; the residual is copied out
  // of its const case for the same reason.
  Matrix identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const NamedChooser& chooser : kChoosers)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << chooser.name << ": " << c.name);
      Matrix residule = c.residule;
      double value = -1.0;
      std::size_t k = 99;
      chooser.choose(identity.data(), identity.data(), residule.data(), 3, 3, 3, value, k);
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(k, c.iAtom);
    }
}

}  // namespace
