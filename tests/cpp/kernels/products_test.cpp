// Matrix products, rank-one updates, three-factor products, bilinear forms
// and the diagonal search, against direct loops. Shapes are not square, so a
// wrong leading dimension or a transposed read changes the values, and result
// buffers start as NaN, so an element left unwritten shows.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "MatrixOperations.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Matrix = std::vector<double>;

// Distinct, non-symmetric values, so that a transposed or shifted read shows.
Matrix Filled(std::size_t rows, std::size_t columns, double seed) {
  Matrix m(rows * columns);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = seed + static_cast<double>(i * i % 7) - 0.25 * i;
  return m;
}

// op(M)(i, j) for M stored with the given row count.
double At(const Matrix& m, std::size_t rows, char flag, std::size_t i, std::size_t j) {
  return flag == 'T' ? m[j + i * rows] : m[i + j * rows];
}

struct Operand {
  const Matrix* data;
  std::size_t rows;  // as stored
  char flag;
};

// op(A) * op(B) by the definition, p x s with inner dimension q.
Matrix Product(const Operand& a, const Operand& b, std::size_t p, std::size_t q, std::size_t s) {
  Matrix result(p * s, 0.0);
  for (std::size_t i = 0; i < p; ++i)
    for (std::size_t j = 0; j < s; ++j)
      for (std::size_t l = 0; l < q; ++l)
        result[i + j * p] += At(*a.data, a.rows, a.flag, i, l) * At(*b.data, b.rows, b.flag, l, j);
  return result;
}

void ExpectNear(const Matrix& actual, const Matrix& expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

TEST(MultiplyMatrixVector, SizesFollowTheFlagAndTheOldResultIsIgnored) {
  // 3x2: columns (1, 2, 3) and (4, 5, 6).
  Matrix m = {1, 2, 3, 4, 5, 6};
  Matrix x2 = {1, -1};
  Matrix y3(3, kNaN);
  MultiplyMatrixVector(m.data(), x2.data(), y3.data(), 3, 2, 'N');
  EXPECT_EQ(y3, (Matrix{-3, -3, -3}));

  Matrix x3 = {1, 0, -1};
  Matrix y2(2, kNaN);
  MultiplyMatrixVector(m.data(), x3.data(), y2.data(), 3, 2, 'T');
  EXPECT_EQ(y2, (Matrix{-2, -2}));
}

// A combination of no columns is the zero vector, whatever the buffer held.
TEST(MultiplyMatrixVector, NoColumnsGiveZeros) {
  Matrix m = {1, 2, 3};
  Matrix y3(3, kNaN);
  MultiplyMatrixVector(m.data(), nullptr, y3.data(), 3, 0, 'N');
  EXPECT_EQ(y3, (Matrix{0, 0, 0}));
}

// A is described by its stored shape; B and the result follow from the flags
// and the result's column count k.
TEST(MatrixMultiply, SizesEveryFlagCombinationFromTheStoredShapeOfA) {
  struct Case {
    char chn1, chn2;
    int m, n, k;
  };
  const Case cases[] = {
      {'T', 'N', 4, 3, 2},  // A' (3x4) times B stored 4x2: result 3x2
      {'N', 'T', 2, 3, 4},  // A (2x3) times B' with B stored 4x3: result 2x4
      {'N', 'N', 2, 3, 4},  // B stored 3x4
      {'T', 'T', 3, 2, 5},  // A' (2x3) times B' with B stored 5x3: result 2x5
      {'N', 'N', 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chn1 << c.chn2 << " A " << c.m << "x" << c.n << " k " << c.k);
    const std::size_t p = c.chn1 == 'T' ? c.n : c.m;
    const std::size_t q = c.chn1 == 'T' ? c.m : c.n;
    const std::size_t k = c.k;
    const std::size_t bRows = c.chn2 == 'T' ? k : q;
    Matrix a = Filled(c.m, c.n, 1.0);
    Matrix b = Filled(q, k, -2.0);
    Matrix result(p * k, kNaN);
    MatrixMultiply(a.data(), b.data(), result.data(), c.m, c.n, c.k, c.chn1, c.chn2);
    const Matrix expected = Product({&a, static_cast<std::size_t>(c.m), c.chn1}, {&b, bRows, c.chn2}, p, q, k);
    ExpectNear(result, expected, 1e-12);
  }
}

TEST(MatrixMultiply, KnownProductOfATransposedWithB) {
  // A stored 3x2, columns (1, 0, 2), (0, 1, 1); B stored 3x1 = (1, 2, 3).
  Matrix a = {1, 0, 2, 0, 1, 1};
  Matrix b = {1, 2, 3};
  Matrix result(2, kNaN);
  MatrixMultiply(a.data(), b.data(), result.data(), 3, 2, 1, 'T', 'N');
  EXPECT_EQ(result, (Matrix{7, 5}));
}

TEST(OuterProduct, SubtractsAndOuterAddsWithItsScale) {
  Matrix x = {1, 2}, y = {3, 4};
  Matrix down(4, 0.0), up(4, 0.0);
  OuterProduct(down.data(), x.data(), y.data(), 2, 2);
  Outer(up.data(), x.data(), y.data(), 2, 2, 0.5);
  EXPECT_EQ(down, (Matrix{-3, -6, -4, -8}));
  EXPECT_EQ(up, (Matrix{1.5, 3, 2, 4}));
}

TEST(OuterProduct, NonSquareMatrixUsesItsRowCount) {
  Matrix x = {1, 2}, y = {1, 10, 100};
  Matrix matrix = {1, 1, 1, 1, 1, 1};
  OuterProduct(matrix.data(), x.data(), y.data(), 2, 3);
  EXPECT_EQ(matrix, (Matrix{0, -1, -9, -19, -99, -199}));
  Outer(matrix.data(), x.data(), y.data(), 2, 3, 2.0);
  EXPECT_EQ(matrix, (Matrix{2, 3, 11, 21, 101, 201}));
}

// op1(A) * op2(B) * op3(C) with B's stored shape implied by the others.
struct TripleCase {
  const char* name;
  char chn1, chn2, chn3;
  std::size_t rowsM1, columnsM1, rowsM3, columnsM3;
};

const TripleCase kTripleCases[] = {
    {"AB first (64 vs 90)", 'T', 'N', 'N', 3, 2, 4, 5},
    {"BC first (32 vs 18)", 'T', 'N', 'N', 3, 2, 4, 1},
    {"tie", 'T', 'N', 'N', 2, 1, 2, 1},
    {"B transposed, AB first", 'T', 'T', 'N', 3, 2, 4, 5},
    {"B transposed, BC first", 'N', 'T', 'N', 2, 3, 4, 1},
    {"C transposed", 'N', 'N', 'T', 2, 3, 5, 4},
    {"all transposed", 'T', 'T', 'T', 3, 2, 1, 4},
};

struct TripleShape {
  std::size_t p, q, r, s, bRows, bColumns;
};

TripleShape ShapeOf(const TripleCase& c) {
  TripleShape shape{};
  shape.p = c.chn1 == 'T' ? c.columnsM1 : c.rowsM1;
  shape.q = c.chn1 == 'T' ? c.rowsM1 : c.columnsM1;
  shape.r = c.chn3 == 'T' ? c.columnsM3 : c.rowsM3;
  shape.s = c.chn3 == 'T' ? c.rowsM3 : c.columnsM3;
  shape.bRows = c.chn2 == 'T' ? shape.r : shape.q;
  shape.bColumns = c.chn2 == 'T' ? shape.q : shape.r;
  return shape;
}

TEST(MatrixMultiplyABC, EqualsTheProductByDefinitionAndTheOtherAssociation) {
  for (const TripleCase& c : kTripleCases) {
    SCOPED_TRACE(c.name);
    const TripleShape t = ShapeOf(c);
    Matrix a = Filled(c.rowsM1, c.columnsM1, 0.5);
    Matrix b = Filled(t.bRows, t.bColumns, -1.0);
    Matrix cm = Filled(c.rowsM3, c.columnsM3, 2.0);
    Matrix result(t.p * t.s, kNaN);
    MatrixMultiplyABC(a.data(), b.data(), cm.data(), result.data(), static_cast<ulng>(c.rowsM1),
                      static_cast<ulng>(c.columnsM1), static_cast<ulng>(c.rowsM3),
                      static_cast<ulng>(c.columnsM3), c.chn1, c.chn2, c.chn3);

    const Operand opA{&a, c.rowsM1, c.chn1}, opB{&b, t.bRows, c.chn2}, opC{&cm, c.rowsM3, c.chn3};
    const Matrix ab = Product(opA, opB, t.p, t.q, t.r);
    const Matrix abThenC = Product({&ab, t.p, 'N'}, opC, t.p, t.r, t.s);
    const Matrix bc = Product(opB, opC, t.q, t.r, t.s);
    const Matrix aThenBC = Product(opA, {&bc, t.q, 'N'}, t.p, t.q, t.s);
    ExpectNear(abThenC, aThenBC, 1e-10);
    ExpectNear(result, abThenC, 1e-10);
  }
}

TEST(MatrixMultiplyABC, InnerProductsOfAResidualWithEveryAtomPair) {
  // Dictionary Y (2x2 identity), residual 2x3, dictionary X (3x1 = (1, 1, 0)).
  Matrix dictionaryY = {1, 0, 0, 1};
  Matrix residual = {1, 2, 3, 4, 5, 6};
  Matrix dictionaryX = {1, 1, 0};
  Matrix grid(2, kNaN);
  MatrixMultiplyABC(dictionaryY.data(), residual.data(), dictionaryX.data(), grid.data(), 2, 2, 3, 1,
                    'T', 'N', 'N');
  EXPECT_EQ(grid, (Matrix{4, 6}));
}

TEST(VectorMatrixVector, EveryShapeGivesTheBilinearForm) {
  struct Case {
    ulng nRows, nColumns;
  };
  const Case cases[] = {{2, 3}, {3, 2}, {2, 2}, {1, 4}, {4, 1}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nRows << "x" << c.nColumns);
    Matrix m = Filled(c.nRows, c.nColumns, 1.5);
    Matrix vColumns = Filled(c.nRows, 1, -0.5);
    Matrix vRows = Filled(c.nColumns, 1, 3.0);
    double expected = 0.0;
    for (ulng i = 0; i < c.nRows; ++i)
      for (ulng j = 0; j < c.nColumns; ++j) expected += vColumns[i] * m[i + j * c.nRows] * vRows[j];
    EXPECT_NEAR(VectorMatrixVector(vColumns.data(), m.data(), vRows.data(), c.nRows, c.nColumns),
                expected, 1e-12);
  }
}

TEST(MaxAbsDiag, LooksOnlyAtTheDiagonalAndTheFirstMaximumWins) {
  struct Case {
    const char* name;
    ulng nRows;
    Matrix v;
    ulng expected;
  };
  const Case cases[] = {
      // Diagonal (1, -7, 7); a step of nRows would find the 100 at (0, 2) and
      // a step of 1 the -50 at (2, 0).
      {"3x3", 3, {1, 0, -50, 0, -7, 0, 100, 0, 7}, 1},
      {"4x4 last", 4, {1, 80, 0, 0, 0, 2, 0, 0, 0, 0, -3, 0, 0, 0, 90, 4}, 3},
      {"2x2 tie", 2, {-5, 9, 9, 5}, 0},
      {"1x1", 1, {-2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix v = c.v;
    EXPECT_EQ(MaxAbsDiag(v.data(), c.nRows), c.expected);
  }
}

}  // namespace
