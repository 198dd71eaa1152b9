// Moving and removing rows and columns, swapping, and plane rotations.
#include <gtest/gtest.h>

#include <vector>

#include "MatrixOperations.h"

namespace {

using Matrix = std::vector<double>;

// Element (i, j) holds 10*j + i, so every column is recognisable.
Matrix Labelled(lng m, lng n) {
  // A 2x3 matrix holds 0, 1, 10, 11, 20, 21. The labels stay distinct only up to ten rows, since
  // row 10 of one column would equal row 0 of the next.
  Matrix matrix(static_cast<std::size_t>(m * n));
  for (lng j = 0; j < n; ++j)
    for (lng i = 0; i < m; ++i) matrix[static_cast<std::size_t>(i + j * m)] = 10.0 * j + i;
  return matrix;
}

// The labelled matrix with columns in the given order.
Matrix WithColumns(lng m, const std::vector<lng>& order) {
  // Uses the same labels as Labelled and appends whole columns, which gives column-major order. An
  // index may appear twice, which the stale column after a removal needs.
  Matrix matrix;
  for (lng j : order)
    for (lng i = 0; i < m; ++i) matrix.push_back(10.0 * j + i);
  return matrix;
}

// The labelled square matrix with its rows in the given order in every column.
Matrix WithRows(lng order, const std::vector<lng>& rows) {
  // The row list is repeated for every column, so it must name as many rows as the order of the
  // matrix.
  Matrix matrix;
  for (lng j = 0; j < order; ++j)
    for (lng i : rows) matrix.push_back(10.0 * j + i);
  return matrix;
}

TEST(MoveColumnToEnd, TheOthersMoveLeft) {
  struct Case {
    lng m, n, iMove;
    std::vector<lng> order;
  };
  // Moving column 0 of the 2x3 matrix turns 0, 1, 10, 11, 20, 21 into 10, 11, 20, 21, 0, 1. Moving
  // the last or the only column changes nothing.
  const Case cases[] = {
      {2, 3, 0, {1, 2, 0}},
      {2, 3, 2, {0, 1, 2}},
      {3, 4, 1, {0, 2, 3, 1}},
      {1, 3, 1, {0, 2, 1}},
      {3, 1, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << "x" << c.n << " move " << c.iMove);
    Matrix matrix = Labelled(c.m, c.n);
    MoveColumnToEnd(matrix.data(), c.m, c.n, c.iMove);
    EXPECT_EQ(matrix, WithColumns(c.m, c.order));
  }
}

// The index comes before the sizes; the storage of the old last column keeps
// what it held.
TEST(RemoveColumn, ClosesTheGapAndLeavesTheLastColumnStale) {
  struct Case {
    lng iRemove, m, n;
    std::vector<lng> order;
  };
  // Removing column 1 of four gives 0, 2, 3, 3: columns 2 and 3 move left and the last one stays
  // as a duplicate. The whole buffer is compared, so clearing that column would fail the test.
  const Case cases[] = {
      {0, 2, 3, {1, 2, 2}},
      {2, 2, 3, {0, 1, 2}},
      {1, 3, 4, {0, 2, 3, 3}},
      {0, 1, 2, {1, 1}},
      {0, 4, 1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << "x" << c.n << " remove " << c.iRemove);
    Matrix matrix = Labelled(c.m, c.n);
    RemoveColumn(matrix.data(), c.iRemove, c.m, c.n);
    EXPECT_EQ(matrix, WithColumns(c.m, c.order));
  }
}

TEST(MoveRowToEnd, RotatesTheRowsAtAndBelowToTheBottom) {
  struct Case {
    lng row, nRows;
    std::vector<lng> rows;
  };
  // nRows counts the rows below the moved one, 3 - 1 - row, so the bottom row comes with 0 and
  // nothing moves.
  const Case cases[] = {
      {0, 2, {1, 2, 0}},
      {1, 1, {0, 2, 1}},
      {2, 0, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row);
    Matrix matrix = Labelled(3, 3);
    // The first pointer is the row below, the second the row to move, both in column 0. For row 2
    // the first already points to the top of the next column, so a count of zero must keep it from
    // being read as a row.
    MoveRowToEnd(matrix.data() + c.row + 1, matrix.data() + c.row, c.nRows, 3);
    EXPECT_EQ(matrix, WithRows(3, c.rows));
  }
}

TEST(MoveRowToEnd, FourByFourMiddleRow) {
  Matrix matrix = Labelled(4, 4);
  MoveRowToEnd(matrix.data() + 2, matrix.data() + 1, 2, 4);
  EXPECT_EQ(matrix, WithRows(4, {0, 2, 3, 1}));
}

TEST(SwapElements, ExchangesTheCountGiven) {
  struct Case {
    lng nRows;
    Matrix a, b;
  };
  // With a count of 2 the third elements, 3 and 6, stay in their own vectors.
  const Case cases[] = {{0, {1, 2, 3}, {4, 5, 6}}, {2, {4, 5, 3}, {1, 2, 6}}, {3, {4, 5, 6}, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nRows);
    Matrix a = {1, 2, 3}, b = {4, 5, 6};
    SwapElements(a.data(), b.data(), c.nRows);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(PlaneRotate, ZeroesTheSecondValueAgainstTheFirst) {
  struct Case {
    double a, b, c, s, r;
  };
  // The cosine is a / r and the sine b / r. For (-3, 4) r is +5, since -0.6 * -3 + 0.8 * 4 = 5: it
  // takes the sign of the value with the larger magnitude. A zero second value gives the identity
  // rotation.
  const Case cases[] = {
      {3, 4, 0.6, 0.8, 5},
      {4, 3, 0.8, 0.6, 5},
      {-3, 4, -0.6, 0.8, 5},
      {2, 0, 1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    // -9 cannot be a cosine or a sine, so an output left unwritten shows. The call overwrites da
    // and db, which is why the checks below go back to c.a and c.b.
    double da = c.a, db = c.b, dc = -9, ds = -9;
    PlaneRotate(&da, &db, &dc, &ds);
    EXPECT_NEAR(dc, c.c, 1e-15);
    EXPECT_NEAR(ds, c.s, 1e-15);
    EXPECT_NEAR(da, c.r, 1e-15);
    // The rotation maps (a, b) to (r, 0).
    EXPECT_NEAR(dc * c.a + ds * c.b, da, 1e-14);
    EXPECT_NEAR(dc * c.b - ds * c.a, 0.0, 1e-14);
  }
}

TEST(PlaneRotate, OverwritesMatrixElementsWithRAndZ) {
  // 2x2 column-major; rotate against column 0: a = (0, 0) = 3, b = (1, 0) = 4.
  Matrix matrix = {3, 4, 7, 8};
  double dc = 0, ds = 0;
  // Only the two elements passed in change. The second column keeps 7 and 8 until the rotation is
  // applied to it separately.
  PlaneRotate(&matrix[0], &matrix[1], &dc, &ds);
  EXPECT_NEAR(matrix[0], 5.0, 1e-15);
  EXPECT_NEAR(matrix[1], 1.0 / 0.6, 1e-14);  // |a| < |b|: z = 1/c
  EXPECT_EQ(matrix[2], 7.0);
  EXPECT_EQ(matrix[3], 8.0);
}

TEST(ApplyPlaneRotate, RotatesEveryPairUsingTheOldValues) {
  struct Case {
    lng n;
    Matrix v1, v2, expected1, expected2;
  };
  // Each pair becomes 0.6 * v1 + 0.8 * v2 and 0.6 * v2 - 0.8 * v1. For (3, 4) that is 5 and 2.4 -
  // 2.4 = 0, whereas using the new first value would give 2.4 - 4 = -1.6. The 7 and 9 lie beyond n
  // = 2 and must stay.
  const Case cases[] = {
      {1, {3}, {4}, {5}, {0}},
      {2, {1, 0, 7}, {0, 1, 9}, {0.6, 0.8, 7}, {-0.8, 0.6, 9}},
      {0, {1}, {2}, {1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Matrix v1 = c.v1, v2 = c.v2;
    ApplyPlaneRotate(v1.data(), v2.data(), c.n, 0.6, 0.8);
    for (std::size_t i = 0; i < v1.size(); ++i) {
      EXPECT_NEAR(v1[i], c.expected1[i], 1e-15) << i;
      EXPECT_NEAR(v2[i], c.expected2[i], 1e-15) << i;
    }
  }
}

}  // namespace
