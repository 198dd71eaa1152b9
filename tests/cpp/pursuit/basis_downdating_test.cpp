// Downdating by plane rotations: after dropping chosen atom j, the working
// matrix must be exactly what a fresh Gram-Schmidt of the remaining atoms and
// a fresh projection of the candidates would give.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HostConsole.h"
#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;
using reference::WorkingMatrix;

struct DropCase {
  std::size_t m, n;
  long kb, j;
  unsigned seed;
};
const DropCase kDropCases[] = {
    {8, 12, 5, 0, 91},  {8, 12, 5, 2, 92}, {8, 12, 5, 4, 93},  // first, middle, last chosen
    {10, 16, 1, 0, 94},                                         // the only chosen atom
    {6, 6, 4, 1, 95},   {20, 24, 9, 6, 97},
    {6, 5, 5, 3, 96},                                           // every atom chosen: no candidate
};

TEST(UpdateQjTokb, RotatesOnlyTheBasisFromJOnSoThatAtomJComesLast) {
  for (const DropCase& c : kDropCases) {
    SCOPED_TRACE(::testing::Message() << "drop " << c.j << " of " << c.kb << ", seed " << c.seed);
    Matrix d = reference::RandomMatrix(c.m, c.n, c.seed);
    Matrix w = WorkingMatrix(d, c.kb);
    const Matrix before = w;
    UpdateQjTokb(w.Ptr(), d.Ptr(), c.m, c.j, c.kb);
    for (std::size_t col = 0; col < c.n; ++col) {
      const bool rotated = col >= static_cast<std::size_t>(c.j) && col + 1 < static_cast<std::size_t>(c.kb);
      const bool lastBasis = col + 1 == static_cast<std::size_t>(c.kb) && c.j + 1 < c.kb;
      if (!rotated && !lastBasis) {
        EXPECT_EQ(reference::MaxDifference(w.Column(col), before.Column(col), c.m), 0.0) << "column " << col;
      }
    }
    // The reordered atoms against the rotated basis: lower triangular again.
    std::vector<std::size_t> order;
    for (long a = 0; a < c.kb; ++a)
      if (a != c.j) order.push_back(static_cast<std::size_t>(a));
    order.push_back(static_cast<std::size_t>(c.j));
    for (std::size_t a = 0; a < order.size(); ++a)
      for (std::size_t b = a + 1; b < order.size(); ++b)
        EXPECT_NEAR(reference::Dot(d.Column(order[a]), w.Column(b), c.m), 0.0, 1e-12) << a << ", " << b;
    for (long a = 0; a < c.kb; ++a)
      for (long b = 0; b < c.kb; ++b)
        EXPECT_NEAR(reference::Dot(w.Column(a), w.Column(b), c.m), a == b ? 1.0 : 0.0, 1e-13);
  }
}

TEST(UpdateQkbTok, AFullDropMatchesAFreshProjectionOnTheRemainingAtoms) {
  for (const DropCase& c : kDropCases) {
    SCOPED_TRACE(::testing::Message() << "drop " << c.j << " of " << c.kb << ", seed " << c.seed);
    const Matrix original = reference::RandomMatrix(c.m, c.n, c.seed);
    Matrix d = original;
    Matrix w = WorkingMatrix(d, c.kb);
    UpdateQjTokb(w.Ptr(), d.Ptr(), c.m, c.j, c.kb);
    MoveColumnToEnd(d.Ptr(), c.m, c.n, c.j);
    UpdateQkbTok(w.Ptr(), d.Ptr(), c.kb - 1, c.m, c.n);

    EXPECT_EQ(reference::MaxDifference(d.Column(c.n - 1), original.Column(c.j), c.m), 0.0);
    const std::size_t kept = static_cast<std::size_t>(c.kb - 1);
    std::vector<std::size_t> keptColumns;
    for (std::size_t i = 0; i < kept; ++i) keptColumns.push_back(i);
    const Matrix keptAtoms = reference::SelectColumns(d, keptColumns);
    const Matrix basis = reference::SelectColumns(w, keptColumns);
    for (std::size_t a = 0; a < kept; ++a) {
      for (std::size_t b = 0; b < kept; ++b)
        EXPECT_NEAR(reference::Dot(w.Column(a), w.Column(b), c.m), a == b ? 1.0 : 0.0, 1e-13);
      // The basis spans the remaining atoms.
      EXPECT_LT(reference::NormOf(reference::ProjectOut(basis, d.ColumnVector(a))), 1e-12) << a;
    }
    for (std::size_t p = kept; p < c.n; ++p) {
      const Vector expected = reference::ProjectOut(keptAtoms, d.ColumnVector(p));
      EXPECT_LT(reference::MaxDifference(w.ColumnVector(p), expected), 1e-12) << "candidate " << p;
      for (std::size_t a = 0; a < kept; ++a)
        EXPECT_NEAR(reference::Dot(w.Column(p), keptAtoms.Column(a), c.m), 0.0, 1e-12);
    }
  }
}

// A signal made of the dropped atom is best explained by it again: the
// optimised selection on the downdated matrix takes it back from the end.
TEST(UpdateQkbTok, TheDroppedAtomIsReselectedByItsRestoredComponent) {
  const std::size_t m = 9, n = 13;
  const long kb = 4, j = 1;
  Matrix d = reference::RandomMatrix(m, n, 99);
  Vector f = d.ColumnVector(j);
  Matrix w = WorkingMatrix(d, kb);
  UpdateQjTokb(w.Ptr(), d.Ptr(), m, j, kb);
  MoveColumnToEnd(d.Ptr(), m, n, j);
  UpdateQkbTok(w.Ptr(), d.Ptr(), kb - 1, m, n);
  double value = 0.0;
  ulng index = 0;
  ConsoleCapture capture;
  ChooseAtomOOMP(w.Ptr(), f.data(), m, n, kb - 1, value, index);
  EXPECT_EQ(index, n - 1);
  // It removes everything the remaining atoms leave of f.
  std::vector<std::size_t> keptColumns = {0, 1, 2};
  const Vector left = reference::ProjectOut(reference::SelectColumns(d, keptColumns), f);
  EXPECT_NEAR(value, reference::NormOf(left), 1e-12);
  EXPECT_EQ(capture.Text(), "");
}

}  // namespace
