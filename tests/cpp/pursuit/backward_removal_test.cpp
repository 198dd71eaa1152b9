// Backward removal: the cheapest atom by c_i^2 / ||beta_i||^2 is the one whose
// removal raises the refitted squared residual least, and the downdated
// biorthogonal vectors are those of the atoms that stay.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PursuitFunctions.h"
#include "pursuit/ReferenceAlgebra.h"

namespace {

using reference::Matrix;
using reference::Vector;

// Lists 0..n-1 in ascending order without the skipped index, so AllBut(4, 2) is {0, 1, 3}. The
// order matters: columns selected with this list keep their relative positions. With n = 1 and
// skipped = 0 the list is empty.
std::vector<std::size_t> AllBut(std::size_t n, std::size_t skipped) {
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < n; ++i)
    if (i != skipped) kept.push_back(i);
  return kept;
}

// Squared rather than plain norm, because it is the squared residual that grows by exactly c_i^2 /
// ||beta_i||^2 when atom i goes.
double SquaredResidule(const Matrix& atoms, const Vector& f) {
  const Vector r = reference::LeastSquaresResidule(atoms, f);
  return reference::Dot(r, r);
}

// How much the squared residual grows when atom i is dropped and f refitted.
Vector RemovalIncreases(const Matrix& atoms, const Vector& f) {
  // The refit on all atoms is the common baseline, computed once. With a single atom the loop
  // below refits on zero columns, so the reference helpers must accept an empty selection.
  const double full = SquaredResidule(atoms, f);
  Vector increase(atoms.cols);
  for (std::size_t i = 0; i < atoms.cols; ++i)
    increase[i] = SquaredResidule(reference::SelectColumns(atoms, AllBut(atoms.cols, i)), f) - full;
  return increase;
}

// The strict comparison keeps the lowest index among equal values. An empty vector would also give
// 0, so callers pass at least one element.
std::size_t ArgMin(const Vector& v) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i] < v[best]) best = i;
  return best;
}

// Coefficients of each signal row on the atoms, as <beta_i, f_s>, stored one
// row per signal (coefficient of signal s on atom i at i * nSignals + s).
Matrix Coefficients(const Matrix& beta, const Matrix& signals) {
  Matrix c(signals.rows, beta.cols);
  for (std::size_t s = 0; s < signals.rows; ++s)
    for (std::size_t i = 0; i < beta.cols; ++i)
      c(s, i) = reference::Dot(beta.Column(i), reference::Row(signals, s).data(), beta.rows);
  return c;
}

struct RandomCase {
  std::size_t m, nBetas;
  unsigned seed;
};
// Each nBetas is at most m, since more atoms than dimensions could not be independent and would
// have no biorthogonal set. The first case leaves no choice; in the 5 by 5 case the atoms span the
// whole space, so the full residual is zero up to rounding.
const RandomCase kCases[] = {{6, 1, 61}, {6, 3, 62}, {10, 6, 63}, {15, 9, 64}, {5, 5, 65}};

TEST(AtomToRemove, PicksTheAtomWhoseRemovalRaisesTheRefitResiduleLeast) {
  for (const RandomCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed);
    const Matrix atoms = reference::RandomMatrix(c.m, c.nBetas, c.seed);
    Vector f = reference::RandomVector(c.m, c.seed + 1);
    Matrix beta = reference::Biorthogonal(atoms);
    Vector vC(c.nBetas);
    // The inner product with beta_i is the least-squares coefficient of f on atom i.
    for (std::size_t i = 0; i < c.nBetas; ++i) vC[i] = reference::Dot(beta.Column(i), f.data(), c.m);
    const Vector increase = RemovalIncreases(atoms, f);

    // Both outputs start at values no correct call can produce: a squared norm is not negative and
    // 99 lies beyond every column, so an output left unwritten fails the checks.
    Vector dd(c.nBetas, -1.0);
    ulng p = 99;
    AtomToRemove(beta.Ptr(), vC.data(), dd.data(), c.m, c.nBetas, p);
    EXPECT_EQ(p, ArgMin(increase));
    for (std::size_t i = 0; i < c.nBetas; ++i) {
      // The tolerance is relative because the norms of the biorthogonal vectors vary widely with
      // how nearly dependent the random atoms are.
      const double squaredNorm = reference::Dot(beta.ColumnVector(i), beta.ColumnVector(i));
      EXPECT_NEAR(dd[i], squaredNorm, 1e-12 * squaredNorm);
      // The cost formula is the refit increase itself, not just its ranking.
      EXPECT_NEAR(vC[i] * vC[i] / dd[i], increase[i], 1e-9 * (1 + increase[i]));
    }
    // The dd values were checked above, before this call receives the same buffer.
    ulng pBOOMP = 99;
    AtomToRemoveBOOMP(beta.Ptr(), vC.data(), dd.data(), c.m, c.nBetas, pBOOMP);
    EXPECT_EQ(pBOOMP, p);
    EXPECT_EQ(AtomToRemoveSwapping(beta.Ptr(), vC.data(), c.m, c.nBetas), static_cast<int>(p));
    // One signal with weight 1 is the single-signal choice.
    double pp[] = {1.0};
    ulng pMl = 99;
    AtomToRemoveMl(beta.Ptr(), vC.data(), dd.data(), c.m, 1, c.nBetas, pMl, pp);
    EXPECT_EQ(pMl, p);
  }
}

TEST(AtomToRemoveMl, PicksTheAtomWhoseRemovalRaisesTheWeightedRefitResiduleLeast) {
  const std::size_t m = 9, nBetas = 5, nSignals = 3;
  const Matrix atoms = reference::RandomMatrix(m, nBetas, 71);
  const Matrix signals = reference::RandomMatrix(nSignals, m, 72);
  Matrix beta = reference::Biorthogonal(atoms);
  Matrix mC = Coefficients(beta, signals);
  struct Case {
    Vector pp;
  };
  // Equal weights, mixed weights, one signal alone, and one signal with weight 2, where the common
  // factor scales every cost and leaves the choice unchanged.
  const Case cases[] = {{{1, 1, 1}}, {{0.5, 3, 0.1}}, {{0, 1, 0}}, {{2, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pp = " << c.pp[0] << ", " << c.pp[1] << ", " << c.pp[2]);
    // Each signal is refitted separately and its increases are added with its weight. The expected
    // choice minimises this sum, which can differ from the best choice for every single signal.
    Vector weighted(nBetas, 0.0);
    for (std::size_t s = 0; s < nSignals; ++s) {
      const Vector increase = RemovalIncreases(atoms, reference::Row(signals, s));
      for (std::size_t i = 0; i < nBetas; ++i) weighted[i] += c.pp[s] * increase[i];
    }
    Vector pp = c.pp;
    Vector dd(nBetas);
    ulng p = 99, pBOOMP = 99;
    AtomToRemoveMl(beta.Ptr(), mC.Ptr(), dd.data(), m, nSignals, nBetas, p, pp.data());
    AtomToRemoveBOOMPMl(beta.Ptr(), mC.Ptr(), dd.data(), m, nSignals, nBetas, pBOOMP, pp.data());
    EXPECT_EQ(p, ArgMin(weighted));
    EXPECT_EQ(pBOOMP, p);
    // The swapping form returns the index as an int and takes no dd buffer, hence the cast.
    EXPECT_EQ(AtomToRemoveSwappingMl(beta.Ptr(), mC.Ptr(), m, nSignals, nBetas, pp.data()),
              static_cast<int>(p));
  }
}

// Biorthogonal vectors along the axes of R^3, scaled per column, so that each
// cost is c_i^2 / scale_i^2 by construction.
TEST(AtomToRemove, TiesZeroCoefficientsAndScaling) {
  struct Case {
    const char* what;
    Vector scales, vC;
    ulng expected;
  };
  // Costs by row: 25/4; then 4, 1, 1; then 4, 0, 0; then 4, 9/9 = 1, 2.25, where ignoring the
  // scale would pick column 2; then 1, 2.25/4 = 0.5625, 0.81, where dividing by the plain norm
  // would give 1.125 for column 1 and pick column 2.
  const Case cases[] = {
      {"a single atom is removed", {2}, {5}, 0},
      {"equal costs: the lower column", {1, 1, 1}, {2, -1, 1}, 1},
      {"a zero coefficient costs nothing; the first one wins", {1, 1, 1}, {2, 0, 0}, 1},
      {"scaling beta and c alike keeps the cost", {1, 3, 1}, {2, 3, 1.5}, 1},
      {"the squared norm, not the norm, divides", {1, 2, 1}, {1, 1.5, 0.9}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t n = c.scales.size();
    Matrix beta(3, n);
    // Only the diagonal is written, so the construction relies on the other entries being zero,
    // and on n being at most 3.
    for (std::size_t i = 0; i < n; ++i) beta(i, i) = c.scales[i];
    Vector vC = c.vC, dd(n, -1.0);
    ulng p = 99;
    AtomToRemove(beta.Ptr(), vC.data(), dd.data(), 3, n, p);
    EXPECT_EQ(p, c.expected);
    // Exact equality is justified here: the scales are small integers, whose squares have no
    // rounding error.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(dd[i], c.scales[i] * c.scales[i]);
  }
}

TEST(UpdateBetas, RemainingVectorsAreTheBiorthogonalVectorsOfTheRemainingAtoms) {
  struct Case {
    std::size_t m, n;
    long iDeleted;
    unsigned seed;
  };
  // The first, a middle and the last column of the same shape, then a larger one. Deleting the
  // only atom leaves nothing to compare, and 6 by 6 covers atoms that fill the space.
  const Case cases[] = {{7, 4, 0, 81}, {7, 4, 2, 82}, {7, 4, 3, 83}, {12, 8, 5, 84}, {5, 1, 0, 85},
                        {6, 6, 1, 86}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delete " << c.iDeleted << " of " << c.n);
    const Matrix atoms = reference::RandomMatrix(c.m, c.n, c.seed);
    Matrix beta = reference::Biorthogonal(atoms);
    // Copied before the update, which works in place on beta.
    const Vector removed = beta.ColumnVector(c.iDeleted);
    UpdateBetas(beta.Ptr(), c.iDeleted, c.m, c.n);
    const Matrix kept = reference::SelectColumns(atoms, AllBut(c.n, c.iDeleted));
    const Matrix expected = reference::Biorthogonal(kept);
    // After the update the surviving vectors occupy the first n - 1 columns in their old order,
    // matching the columns of kept. For n = 1 neither loop runs.
    for (std::size_t i = 0; i + 1 < c.n; ++i) {
      for (std::size_t j = 0; j + 1 < c.n; ++j)
        EXPECT_NEAR(reference::Dot(beta.Column(i), kept.Column(j), c.m), i == j ? 1.0 : 0.0, 1e-11)
            << i << ", " << j;
      // The deleted vector is orthogonal to every kept atom by duality, so vectors lying in the
      // span of those atoms must be orthogonal to it too.
      EXPECT_NEAR(reference::Dot(beta.Column(i), removed.data(), c.m), 0.0, 1e-11) << i;
      // Dual and inside the span of the kept atoms: the unique such vectors.
      EXPECT_LT(reference::MaxDifference(beta.Column(i), expected.Column(i), c.m), 1e-10) << i;
    }
  }
}

}  // namespace
