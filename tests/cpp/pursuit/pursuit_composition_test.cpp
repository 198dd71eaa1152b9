// A complete one-dimensional orthogonal matching pursuit with backward steps,
// written from the building blocks only: the proof that they fit together.
//
// The dictionary is kept in chosen-first order alongside the working matrix
// (basis vectors of the chosen atoms, then the candidates' components
// orthogonal to them) and the biorthogonal vectors of the chosen atoms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "HostConsole.h"
#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;

struct Pursuit {
  lng m, n, k = 0;
  Matrix dictionary, working, beta;
  Vector residule;
  std::vector<int> atomOf;  // the original index of every dictionary column

  Pursuit(const Matrix& d, const Vector& f)
      : m(static_cast<lng>(d.rows)), n(static_cast<lng>(d.cols)), dictionary(d), working(d),
        beta(d.rows, d.cols), residule(f), atomOf(d.cols) {
    std::iota(atomOf.begin(), atomOf.end(), 0);
  }

  // Forward step: choose by the residual, bring the atom to column k, make
  // its component a unit basis vector, extend the biorthogonal vectors, and
  // take the new direction out of the candidates and of the residual.
  void AddAtom(Vector& f) {
    const int i = ChooseAtomOMPSwapping(dictionary.Ptr(), residule.data(), m, n, k);
    SwapElements(dictionary.Column(k), dictionary.Column(i), m);
    SwapElements(working.Column(k), working.Column(i), m);
    std::swap(atomOf[k], atomOf[i]);
    Reorthognalize(working.Ptr(), m, k, 2);  // the component drifts over many updates
    const double normAtom = Normalize(working.Column(k), m, 0.0);
    CalcBiorthogonal(beta.Ptr(), dictionary.Column(k), working.Column(k), normAtom, m, k);
    OrthogonalizeOOMP(working.Ptr(), m, k, n);
    CalcResiduleOMP(residule.data(), f.data(), working.Column(k), m);
    ++k;
  }

  Vector Coefficients(Vector& f) {
    Vector c(k);
    MultiplyMatrixVector(beta.Ptr(), f.data(), c.data(), m, k, 'T');
    return c;
  }

  // Backward step: drops the cheapest atom if dropping it raises the squared
  // residual norm by at most `allowed`; says whether it did.
  bool DropCheapest(Vector& f, double allowed) {
    Vector c = Coefficients(f), dd(k);
    ulng j = 0;
    AtomToRemoveBOOMP(beta.Ptr(), c.data(), dd.data(), m, k, j);
    if (c[j] * c[j] / dd[j] > allowed) return false;
    UpdateBetas(beta.Ptr(), j, m, k);
    UpdateQjTokb(working.Ptr(), dictionary.Ptr(), m, j, k);
    MoveColumnToEnd(dictionary.Ptr(), m, n, j);
    std::rotate(atomOf.begin() + j, atomOf.begin() + j + 1, atomOf.end());
    UpdateQkbTok(working.Ptr(), dictionary.Ptr(), k - 1, m, n);
    --k;
    CalcResiduleSwapping(f.data(), working.Ptr(), residule.data(), m, k);
    return true;
  }
};

struct SparseSignal {
  Matrix dictionary;
  std::vector<int> support;
  Vector coefficients;
};

Vector Synthesis(const SparseSignal& x) {
  Vector f(x.dictionary.rows, 0.0);
  for (std::size_t a = 0; a < x.support.size(); ++a)
    for (std::size_t i = 0; i < f.size(); ++i) f[i] += x.coefficients[a] * x.dictionary(i, x.support[a]);
  return f;
}

// f = 1.5 d3 - 2 d7 with d3, d7 orthonormal, and column 0 a decoy closer to f
// than either (cosine 0.9) that leaves the span of the two along a direction
// no other atom has. Plain OMP takes the decoy first, then d7 and d3, and only
// a backward step gets rid of the decoy. The other atoms live in the
// orthogonal complement, and a random rotation hides the construction.
SparseSignal DecoyFixture() {
  const std::size_t m = 10, n = 16;
  Matrix raw(m, n);
  raw(0, 3) = 1.0;
  raw(1, 7) = 1.0;
  raw(0, 0) = 0.9 * 1.5 / 2.5, raw(1, 0) = -0.9 * 2.0 / 2.5, raw(2, 0) = std::sqrt(1 - 0.81);
  const Matrix filler = reference::RandomMatrix(m - 3, n, 161);
  for (std::size_t j = 1; j < n; ++j) {
    if (j == 3 || j == 7) continue;
    const double norm = reference::NormOf(filler.Column(j), m - 3);
    for (std::size_t i = 3; i < m; ++i) raw(i, j) = filler(i - 3, j) / norm;
  }
  const Matrix rotation = reference::OrthonormalBasis(reference::RandomMatrix(m, m, 162));
  Matrix d(m, n);
  for (std::size_t j = 0; j < n; ++j) {
    const Vector column = reference::Combine(rotation, raw.ColumnVector(j));
    for (std::size_t i = 0; i < m; ++i) d(i, j) = column[i];
  }
  return {d, {3, 7}, {1.5, -2.0}};
}

// Three atoms of a random unit-norm dictionary, well inside what OMP recovers.
SparseSignal RandomFixture() {
  const std::size_t m = 24, n = 40;
  Matrix d = reference::RandomMatrix(m, n, 171);
  for (std::size_t j = 0; j < n; ++j) Normalize(d.Column(j), m, 0.0);
  return {d, {5, 17, 30}, {2.0, -1.0, 0.75}};
}

TEST(PursuitComposition, ForwardThenBackwardStepsRecoverASparseSignalExactly) {
  struct Case {
    const char* what;
    SparseSignal signal;
    int firstChoice;
    lng forwardSteps;
  };
  const Case cases[] = {{"decoy", DecoyFixture(), 0, 3}, {"random", RandomFixture(), 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vector f = Synthesis(c.signal);
    ConsoleCapture capture;
    Pursuit pursuit(c.signal.dictionary, f);
    const double tolerance = 1e-10 * reference::NormOf(f);
    while (reference::NormOf(pursuit.residule) > tolerance && pursuit.k < pursuit.m) pursuit.AddAtom(f);
    EXPECT_EQ(pursuit.atomOf[0], c.firstChoice);
    EXPECT_EQ(pursuit.k, c.forwardSteps);
    while (pursuit.k > 0 && pursuit.DropCheapest(f, 1e-20)) {
    }

    const std::size_t kept = static_cast<std::size_t>(pursuit.k);
    ASSERT_EQ(kept, c.signal.support.size());
    const Vector coefficients = pursuit.Coefficients(f);
    for (std::size_t a = 0; a < kept; ++a) {
      const auto at = std::find(pursuit.atomOf.begin(), pursuit.atomOf.begin() + pursuit.k, c.signal.support[a]);
      ASSERT_NE(at, pursuit.atomOf.begin() + pursuit.k) << "atom " << c.signal.support[a] << " kept";
      EXPECT_NEAR(coefficients[at - pursuit.atomOf.begin()], c.signal.coefficients[a], 1e-10);
    }
    EXPECT_LT(reference::NormOf(pursuit.residule), tolerance);
    EXPECT_LT(CalcResiduleNorm(f.data(), pursuit.dictionary.Ptr(), pursuit.beta.Ptr(), pursuit.m, pursuit.k),
              tolerance);
    // Every remaining candidate's component is orthogonal to the atoms kept.
    for (lng p = pursuit.k; p < pursuit.n; ++p)
      for (lng a = 0; a < pursuit.k; ++a)
        EXPECT_NEAR(reference::Dot(pursuit.working.Column(p), pursuit.dictionary.Column(a), pursuit.m), 0.0, 1e-12);
    EXPECT_EQ(capture.Text(), "");
  }
}

}  // namespace
