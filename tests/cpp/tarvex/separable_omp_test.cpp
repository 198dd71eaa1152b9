// The steps of separable orthogonal matching pursuit, each against a plain
// reference computed here element by element.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Hosted/ValidateIndex.h"
#include "Pursuit/SeparableOMP.h"

namespace {

using Matrix = std::vector<double>;  // column-major

Matrix RandomMatrix(std::size_t m, std::size_t n, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Matrix values(m * n);
  for (double& value : values) value = uniform(generator);
  return values;
}

double Dot(const double* a, const double* b, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

// (Y' * R * X)(iY, iX) as the inner product of the atom Y(:,iY) X(:,iX)' with R.
double AtomInnerProduct(const Matrix& Y, const Matrix& X, const Matrix& R, std::size_t szSpaceY,
                        std::size_t szSpaceX, std::size_t iY, std::size_t iX) {
  double sum = 0;
  for (std::size_t c = 0; c < szSpaceX; ++c)
    for (std::size_t r = 0; r < szSpaceY; ++r)
      sum += Y[r + iY * szSpaceY] * X[c + iX * szSpaceX] * R[r + c * szSpaceY];
  return sum;
}

struct GridShape {
  ulng szSpaceY, szSpaceX, nAtomsY, nAtomsX;
  const char* order;  // which association order the sizes select
};

// Both association orders must give the grid of inner products the reference
// gives, and the winner must be its largest magnitude in the right place.
TEST(ChooseAtomTarvex, MatchesReferenceInBothAssociationOrders) {
  const GridShape shapes[] = {
      {5, 3, 2, 7, "left: 2*3 < 5*7"},        {3, 5, 7, 2, "right: 7*5 > 3*2"},
      {4, 6, 6, 4, "tie 36 = 36 takes left"}, {1, 4, 3, 5, "one-row image"},
      {6, 1, 4, 3, "one-column image"},
  };
  unsigned seed = 1;
  for (const GridShape& s : shapes) {
    SCOPED_TRACE(s.order);
    Matrix Y = RandomMatrix(s.szSpaceY, s.nAtomsY, seed++);
    Matrix X = RandomMatrix(s.szSpaceX, s.nAtomsX, seed++);
    Matrix R = RandomMatrix(s.szSpaceY, s.szSpaceX, seed++);
    double bestValue = -1;
    std::size_t bestY = 0, bestX = 0;
    for (std::size_t iX = 0; iX < s.nAtomsX; ++iX)
      for (std::size_t iY = 0; iY < s.nAtomsY; ++iY) {
        const double value = std::fabs(AtomInnerProduct(Y, X, R, s.szSpaceY, s.szSpaceX, iY, iX));
        if (value > bestValue) {
          bestValue = value;
          bestY = iY;
          bestX = iX;
        }
      }
    double maxValue = 0;
    ulng maxIndexY = 99, maxIndexX = 99, maxIndexXY = 99;
    ChooseAtomTarvex(Y.data(), X.data(), R.data(), s.nAtomsY, s.nAtomsX, s.szSpaceY, s.szSpaceX,
                     maxValue, maxIndexY, maxIndexX, maxIndexXY);
    EXPECT_EQ(maxIndexY, bestY);
    EXPECT_EQ(maxIndexX, bestX);
    EXPECT_EQ(maxIndexXY, bestX * s.nAtomsY + bestY);
    EXPECT_NEAR(maxValue, bestValue, 1e-13);
  }
}

// With identity dictionaries the grid is the residual itself, exactly; a
// zero column padded onto Y or X steers the association order without adding
// a competitor.
struct ExactGridCase {
  const char* name;
  bool padY;        // a zero atom in Y makes Y' * R the larger intermediate
  Matrix residual;  // 2-by-2
  ulng index;       // expected position in the 2-by-2 part of the grid
  double value;
};

TEST(ChooseAtomTarvex, TiesGoToFirstColumnMajorPositionAndMagnitudeIsPositive) {
  const ExactGridCase cases[] = {
      {"tie across columns, left order", false, {1, 3, -3, 2}, 1, 3},
      {"tie across columns, right order", true, {1, 3, -3, 2}, 1, 3},
      {"tie within a column", false, {-4, 4, 1, 2}, 0, 4},
      {"negative maximum", false, {1, 2, -5, 3}, 2, 5},
      {"negative maximum, right order", true, {1, 2, 3, -5}, 3, 5},
  };
  for (const ExactGridCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ulng nAtomsY = c.padY ? 3 : 2, nAtomsX = c.padY ? 2 : 3;
    Matrix Y(2 * nAtomsY, 0.0), X(2 * nAtomsX, 0.0);
    Y[0] = Y[3] = 1;
    X[0] = X[3] = 1;
    Matrix R = c.residual;
    double maxValue = 0;
    ulng maxIndexY = 0, maxIndexX = 0, maxIndexXY = 0;
    ChooseAtomTarvex(Y.data(), X.data(), R.data(), nAtomsY, nAtomsX, 2, 2, maxValue, maxIndexY,
                     maxIndexX, maxIndexXY);
    EXPECT_EQ(maxIndexY, c.index % 2);
    EXPECT_EQ(maxIndexX, c.index / 2);
    EXPECT_EQ(maxIndexXY, maxIndexX * nAtomsY + maxIndexY);
    EXPECT_EQ(maxValue, c.value);
  }
}

TEST(CalcIndexYAndX, SplitsColumnMajorPosition) {
  struct Case {
    ulng indexYX, nColumnAtoms, iColumnAtom, iRowAtom;
  };
  const Case cases[] = {
      {7, 3, 1, 2}, {0, 3, 0, 0}, {8, 3, 2, 2},
      {2, 3, 2, 0}, {5, 1, 0, 5}, {4294967295u, 65536, 65535, 65535},
  };
  for (const Case& c : cases) {
    ulng iColumnAtom = 99, iRowAtom = 99;
    CalcIndexYAndX(c.indexYX, c.nColumnAtoms, 12345, iColumnAtom, iRowAtom);
    EXPECT_EQ(iColumnAtom, c.iColumnAtom) << c.indexYX << " / " << c.nColumnAtoms;
    EXPECT_EQ(iRowAtom, c.iRowAtom) << c.indexYX << " / " << c.nColumnAtoms;
  }
}

// Builds an orthonormal basis of the given columns the way the pursuit does.
Matrix Orthonormalize(const Matrix& atoms, lng szSignal, lng nAtoms, int nRepetitions) {
  Matrix Q(atoms.size());
  Matrix atom(static_cast<std::size_t>(szSignal));
  for (lng k = 0; k < nAtoms; ++k) {
    std::copy(atoms.begin() + k * szSignal, atoms.begin() + (k + 1) * szSignal, atom.begin());
    double* columnK = Q.data() + k * szSignal;
    if (k > 0) {
      OrthogonalizeOMP(Q.data(), atom.data(), szSignal, k);
      Reorthognalize(Q.data(), szSignal, k, nRepetitions);
    } else {
      std::copy(atom.begin(), atom.end(), columnK);
    }
    Normalize(columnK, szSignal, 0);
  }
  return Q;
}

double WorstOrthonormalityError(const Matrix& Q, std::size_t szSignal, std::size_t nColumns) {
  double worst = 0;
  for (std::size_t i = 0; i < nColumns; ++i)
    for (std::size_t j = 0; j < nColumns; ++j) {
      const double expected = i == j ? 1.0 : 0.0;
      worst =
          std::max(worst, std::fabs(Dot(&Q[i * szSignal], &Q[j * szSignal], szSignal) - expected));
    }
  return worst;
}

// Nearly parallel atoms (condition number near 1e7): a lone classical sweep
// loses orthogonality in proportion to the squared condition number; the
// re-orthogonalisation passes must bring it back to rounding.
TEST(OrthogonalizeOMP, WithTwoPassesGivesOrthonormalBasisOfIllConditionedAtoms) {
  const lng szSignal = 30, nAtoms = 8;
  Matrix atoms = RandomMatrix(szSignal, nAtoms, 7);
  for (lng k = 1; k < nAtoms; ++k)
    for (lng r = 0; r < szSignal; ++r)
      atoms[k * szSignal + r] = atoms[r] + 1e-7 * atoms[k * szSignal + r];

  const Matrix sweepOnly = Orthonormalize(atoms, szSignal, nAtoms, 0);
  EXPECT_GT(WorstOrthonormalityError(sweepOnly, szSignal, nAtoms), 1e-6)
      << "the case no longer separates the passes from the sweep";

  const Matrix Q = Orthonormalize(atoms, szSignal, nAtoms, 2);
  EXPECT_LT(WorstOrthonormalityError(Q, szSignal, nAtoms), 1e-13);
  // Column k spans the same space as atoms 0..k: atom k is recovered from it.
  for (lng k = 0; k < nAtoms; ++k) {
    const double* a = &atoms[k * szSignal];
    Matrix rest(a, a + szSignal);
    for (lng i = 0; i <= k; ++i) {
      const double alpha = Dot(&Q[i * szSignal], a, szSignal);
      for (lng r = 0; r < szSignal; ++r) rest[r] -= alpha * Q[i * szSignal + r];
    }
    EXPECT_LT(std::sqrt(Dot(rest.data(), rest.data(), szSignal)), 1e-12) << "atom " << k;
  }
}

// One sweep alone, against a well-conditioned basis: column k is the atom
// minus its projection, which for an atom in the span is zero.
TEST(OrthogonalizeOMP, SweepRemovesProjectionOnEveryEarlierColumn) {
  const lng szSignal = 12, k = 3;
  const Matrix atoms = RandomMatrix(szSignal, k + 1, 11);
  struct Case {
    const char* name;
    double weightOfNewAtom;  // 0 puts the atom into the span of columns 0..k-1
  };
  for (const Case& c : {Case{"in span", 0.0}, Case{"generic", 1.0}}) {
    SCOPED_TRACE(c.name);
    Matrix Q = Orthonormalize(atoms, szSignal, k, 2);
    Matrix atom(szSignal);
    for (lng r = 0; r < szSignal; ++r)
      atom[r] =
          2 * atoms[r] - 3 * atoms[2 * szSignal + r] + c.weightOfNewAtom * atoms[k * szSignal + r];
    OrthogonalizeOMP(Q.data(), atom.data(), szSignal, k);
    const double* columnK = &Q[k * szSignal];
    Matrix expected = atom;
    for (lng i = 0; i < k; ++i) {
      const double alpha = Dot(&Q[i * szSignal], atom.data(), szSignal);
      for (lng r = 0; r < szSignal; ++r) expected[r] -= alpha * Q[i * szSignal + r];
    }
    for (lng r = 0; r < szSignal; ++r) EXPECT_NEAR(columnK[r], expected[r], 1e-14);
    for (lng i = 0; i < k; ++i) EXPECT_NEAR(Dot(&Q[i * szSignal], columnK, szSignal), 0.0, 1e-14);
    if (c.weightOfNewAtom == 0.0) {
      EXPECT_LT(std::sqrt(Dot(columnK, columnK, szSignal)), 1e-14);
    }
  }
}

// Runs the per-atom updates of the pursuit over the given atoms and checks,
// after every step, what the later steps rely on: B' * atoms = I over the atoms
// taken, and a residual equal to signal minus its projection on them.
TEST(CalcBiorthogonal, StaysBiorthogonalAndResiduleStaysOrthogonalOverSteps) {
  const lng szSignal = 20, nAtoms = 6;
  const Matrix atoms = RandomMatrix(szSignal, nAtoms, 21);
  Matrix signal = RandomMatrix(szSignal, 1, 22);
  Matrix Q(atoms.size()), B(atoms.size()), atom(szSignal);
  Matrix residule = signal;
  for (lng k = 0; k < nAtoms; ++k) {
    std::copy(atoms.begin() + k * szSignal, atoms.begin() + (k + 1) * szSignal, atom.begin());
    double* columnK = Q.data() + k * szSignal;
    if (k > 0) {
      OrthogonalizeOMP(Q.data(), atom.data(), szSignal, k);
      Reorthognalize(Q.data(), szSignal, k, 2);
    } else {
      std::copy(atom.begin(), atom.end(), columnK);
    }
    const double normAtom = Normalize(columnK, szSignal, 0);
    CalcBiorthogonal(B.data(), atom.data(), columnK, normAtom, szSignal, k);
    CalcResiduleOMP(residule.data(), signal.data(), columnK, szSignal);

    for (lng i = 0; i <= k; ++i)
      for (lng j = 0; j <= k; ++j)
        EXPECT_NEAR(Dot(&B[i * szSignal], &atoms[j * szSignal], szSignal), i == j ? 1.0 : 0.0,
                    1e-12)
            << "step " << k << ", beta " << i << ", atom " << j;
    for (lng j = 0; j <= k; ++j)
      EXPECT_NEAR(Dot(residule.data(), &atoms[j * szSignal], szSignal), 0.0, 1e-13)
          << "step " << k << ", atom " << j;
  }
  // The coefficients reproduce signal minus residual from the atoms.
  for (lng r = 0; r < szSignal; ++r) {
    double approx = 0;
    for (lng i = 0; i < nAtoms; ++i)
      approx += Dot(&B[i * szSignal], signal.data(), szSignal) * atoms[i * szSignal + r];
    EXPECT_NEAR(approx, signal[r] - residule[r], 1e-12);
  }
}

TEST(ValidateIndex, AcceptsOnlyIndicesThatTruncateIntoRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> indices;
    bool valid;
  };
  const Case cases[] = {
      {{1.9, 3}, true}, {{3, 1.9}, true}, {{3.99}, true},  {{2, 2, 1}, true},  {{0.5, 2}, false},
      {{2, 0}, false},  {{-1, 2}, false}, {{1, 4}, false}, {{4, 1}, false},    {{1, nan}, false},
      {{nan}, false},   {{-0.5}, false},  {{inf}, false},  {{-inf, 2}, false}, {{1e300}, false},
  };
  for (const Case& c : cases) {
    std::vector<double> indices = c.indices;
    std::string message;
    try {
      ValidateIndex(indices.data(), 3, static_cast<ulng>(indices.size()));
    } catch (const HostError& error) {
      message = error.what();
    }
    std::string shown;
    for (double index : c.indices) shown += std::to_string(index) + " ";
    const std::string expected = c.valid ? "" : "Demanded index's are out of dictionary!!\n";
    EXPECT_EQ(message, expected) << shown;
  }
}

}  // namespace
