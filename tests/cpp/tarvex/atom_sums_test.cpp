// The coefficients of the orthogonal pursuit add up to its approximation
// within the atoms' conditioning (TarvexCoefficients.h), on both loops, with
// and without a mask: nearly parallel atoms, where B' * I missed by up to
// the approximation's own size, are solved from the factor; ordinary
// dictionaries keep B' * I untouched. Results beyond the doubles end as
// Stop::kOverflow.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Tarvex/Source/MaskedTarvex.h"
#include "Tarvex/Source/Tarvex.h"

namespace {

using Matrix = std::vector<double>;  // column-major

// n columns of length m: column 0 random, column j > 0 column 0 plus
// separation times a random vector, each of norm 1.
Matrix NearlyParallel(std::mt19937& generator, ulng m, ulng n, double separation) {
  std::normal_distribution<double> normal;
  Matrix d(std::size_t{m} * n);
  for (ulng i = 0; i < m; ++i) d[i] = normal(generator);
  for (ulng j = 1; j < n; ++j)
    for (ulng i = 0; i < m; ++i) d[i + j * m] = d[i] + separation * normal(generator);
  for (ulng j = 0; j < n; ++j) {
    double norm = 0;
    for (ulng i = 0; i < m; ++i) norm += d[i + j * m] * d[i + j * m];
    for (ulng i = 0; i < m; ++i) d[i + j * m] /= std::sqrt(norm);
  }
  return d;
}

Matrix Dct(ulng m, ulng n) {
  Matrix d(std::size_t{m} * n);
  for (ulng f = 0; f < n; ++f) {
    double norm = 0;
    for (ulng s = 0; s < m; ++s) norm += std::pow(std::cos(M_PI * (2.0 * s + 1) * f / (2.0 * n)), 2);
    for (ulng s = 0; s < m; ++s)
      d[s + f * m] = std::cos(M_PI * (2.0 * s + 1) * f / (2.0 * n)) / std::sqrt(norm);
  }
  return d;
}

// A pursuit's miss: ||A - sum c_j atom_j|| on the observed pixels, in units of
// (k + 1) eps (||A|| + sum |c_j| ||atom_j||), the scale a backward-stable
// least-squares solve misses by.
struct PursuitRun {
  Stop stop = Stop::kTolerance;
  std::size_t nTaken = 0;
  double miss = 0;
  std::uint64_t nSolved = 0;
  bool handedOver = false;  // the coefficient-space loop gave the run to the other
  Matrix cn;
};

double MissInRoundingUnits(const Matrix& projection, const double* mask, const Matrix& Y,
                           const Matrix& X, const AtomsView& atoms, ulng szY, ulng szX) {
  Matrix difference(projection.size());
  const double miss = AtomSumDifference(projection.data(), mask, Y.data(), X.data(), atoms, szY,
                                        szX, difference.data());
  double scale = 0;
  for (double v : projection) scale += v * v;
  scale = std::sqrt(scale);
  for (std::size_t j = 0; j < atoms.Size(); ++j) scale += std::fabs(atoms.vCoefficients[j]);
  return miss / (double(atoms.Size() + 1) * DBL_EPSILON * scale);
}

struct Case {
  std::string name;
  ulng szY, szX;
  double separation;  // of the nearly parallel atoms; 0: a DCT dictionary
  ulng nPrescribed;   // atoms (j, j) taken first, j = 0..nPrescribed-1
  ulng No;
};

PursuitRun Pursue(const Case& c, TarvexEngine engine, const Matrix* mask = nullptr) {
  std::mt19937 generator(7);
  const ulng nAtoms = 2 * std::max(c.szY, c.szX);
  Matrix Y = c.separation > 0 ? NearlyParallel(generator, c.szY, nAtoms, c.separation)
                              : Dct(c.szY, nAtoms);
  Matrix X = c.separation > 0 ? NearlyParallel(generator, c.szX, nAtoms, c.separation)
                              : Dct(c.szX, nAtoms);
  Matrix image(std::size_t{c.szY} * c.szX);
  std::normal_distribution<double> normal;
  for (ulng col = 0; col < c.szX; ++col)
    for (ulng row = 0; row < c.szY; ++row)
      image[row + col * c.szY] = 100 + 40 * std::sin(0.3 * row + 0.2 * col) + normal(generator);
  std::vector<double> ind;
  for (ulng j = 0; j < c.nPrescribed; ++j) ind.push_back(double(j + 1));
  const InitialAtoms initial = ZeroBasedInitialAtoms(ind.data(), ind.data(), ulng(ind.size()));
  OmpProblem problem = OmpProblemOf(image.data(), Y.data(), X.data(), c.szY, c.szX, nAtoms,
                                    nAtoms, 0, c.No, &initial);
  problem.engine = engine;
  TarvexWorkspace w;
  Matrix approx(image.size(), std::numeric_limits<double>::quiet_NaN());
  PursuitRun run;
  OmpResult result;
  Matrix projection;
  if (mask == nullptr) {
    result = SolveOmp(problem, MatrixView(approx.data(), c.szY, c.szX), w);
    projection = approx;
  } else {
    problem.vInitialY = {};
    problem.vInitialX = {};
    MaskedTarvexWorkspace masked;
    masked.Prepare(c.szY, c.szX, nAtoms, nAtoms);
    result = SolveMaskedOmp({problem, {mask->data(), c.szY, c.szX}},
                            MatrixView(approx.data(), c.szY, c.szX), w, masked)
                 .omp;
  }
  run.stop = result.stop;
  run.nTaken = result.nTaken;
  run.nSolved = w.nAtomSumsSolved;
  run.handedOver = w.cholesky.lastHandOver != HandOverReason::kNone;
  run.cn.assign(result.atoms.vCoefficients.begin(), result.atoms.vCoefficients.end());
  if (mask == nullptr) {
    run.miss = MissInRoundingUnits(projection, nullptr, Y, X, result.atoms, c.szY, c.szX);
    return run;
  }
  // On the known pixels the error of the approximation must be the
  // residual's norm, to the rounding of the atoms' sum (its miss is at least
  // the difference of the two).
  double knownError = 0, scale = std::sqrt(result.ssResidule);
  for (std::size_t i = 0; i < image.size(); ++i)
    knownError += (*mask)[i] * std::pow(image[i] - approx[i], 2);
  for (double v : run.cn) scale += std::fabs(v);
  run.miss = std::fabs(std::sqrt(knownError) - std::sqrt(result.ssResidule)) /
             (double(run.nTaken + 1) * DBL_EPSILON * scale);
  return run;
}

const Case kIllConditioned[] = {
    // name                         szY szX separation nPrescribed No
    {"one row, 1e-7 apart", 1, 12, 1e-7, 0, 10},
    {"one row, 1e-9 apart", 1, 12, 1e-9, 0, 10},
    {"16x16, 1e-3 apart, prescribed", 16, 16, 1e-3, 12, 20},
    {"16x16, 1e-4 apart, prescribed", 16, 16, 1e-4, 24, 30},
    {"16x16, 1e-5 apart, prescribed", 16, 16, 1e-5, 12, 20},
    {"8x8, 1e-6 apart", 8, 8, 1e-6, 0, 30},
};

TEST(AtomSums, NearlyParallelAtomsAddUpWithinRoundingOnBothLoops) {
  for (const Case& c : kIllConditioned)
    for (const TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
      SCOPED_TRACE(c.name + (engine == TarvexEngine::kGramSchmidt ? ", Gram-Schmidt" : ", coefficients"));
      const PursuitRun run = Pursue(c, engine);
      ASSERT_NE(run.stop, Stop::kDuplicate);
      EXPECT_LE(run.miss, 16 * kAtomSumAllowance);
    }
}

TEST(AtomSums, MaskedNearlyParallelAtomsAddUpOnTheKnownPixels) {
  for (const Case& c : kIllConditioned) {
    SCOPED_TRACE(c.name);
    Matrix mask(std::size_t{c.szY} * c.szX, 1.0);
    for (std::size_t i = 0; i < mask.size(); i += 5) mask[i] = 0;
    const PursuitRun run = Pursue(c, TarvexEngine::kBySize, &mask);
    EXPECT_LE(run.miss, 16 * kAtomSumAllowance);
  }
}

// Ordinary dictionaries keep the coefficients B' * I: the check passes and
// nothing is solved again, so their outputs are what they always were.
TEST(AtomSums, DctDictionariesKeepTheirCoefficients) {
  const Case kOrdinary[] = {{"8x8, 2x DCT", 8, 8, 0, 0, 0},
                            {"8x8, 2x DCT, 20 atoms", 8, 8, 0, 0, 20},
                            {"16x16, 2x DCT, 60 atoms", 16, 16, 0, 0, 60},
                            {"24x16, 2x DCT, 100 atoms", 24, 16, 0, 0, 100}};
  for (const Case& c : kOrdinary)
    for (const TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
      SCOPED_TRACE(c.name);
      const PursuitRun run = Pursue(c, engine);
      EXPECT_EQ(run.nSolved, 0u);
      EXPECT_LE(run.miss, kAtomSumAllowance);
    }
}

// The factor kept for the solve is that of the atoms taken, D = Q R, on both
// loops: solved from it, the coefficients of well-separated atoms are those
// of B' * I to rounding (the solve runs only where those miss, which these
// never do).
TEST(AtomSums, TheFactorOfBothLoopsSolvesForTheCoefficients) {
  const Case c{"16x16, 2x DCT, 40 atoms", 16, 16, 0, 0, 40};
  for (const TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
    SCOPED_TRACE(engine == TarvexEngine::kGramSchmidt ? "Gram-Schmidt" : "coefficients");
    const ulng n = 32;
    Matrix Y = Dct(c.szY, n), X = Dct(c.szX, n), image(c.szY * c.szX);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::sin(0.37 * double(i)) * 50;
    OmpProblem problem =
        OmpProblemOf(image.data(), Y.data(), X.data(), c.szY, c.szX, n, n, 0, c.No);
    problem.engine = engine;
    TarvexWorkspace w;
    Matrix approx(image.size());
    const OmpResult result = SolveOmp(problem, MatrixView(approx.data(), c.szY, c.szX), w);
    ASSERT_EQ(result.nTaken, c.No);
    ASSERT_EQ(w.cholesky.lastHandOver, HandOverReason::kNone);
    Matrix solved(c.No);
    SolveFromFactor(w.mOrthogonal.Data(), w.vPackedR.Data(), image.data(),
                    static_cast<lng>(image.size()), c.No, solved.data());
    double largest = 0;
    for (double v : result.atoms.vCoefficients) largest = std::max(largest, std::fabs(v));
    for (std::size_t j = 0; j < c.No; ++j)
      EXPECT_NEAR(solved[j], result.atoms.vCoefficients[j], 1e-12 * largest) << "atom " << j;
  }
}

// An image of 1e150 over atoms of norm 1e-160 has coefficients of 1e310: the
// pursuit ends as Stop::kOverflow (refused by its callers) on both loops and
// masked, where the image's squared norm is still finite.
TEST(AtomSums, CoefficientsBeyondTheDoublesEndAsOverflow) {
  const ulng n = 16;
  Matrix image(n * n), Y(n * n, 0.0), X(n * n, 0.0), mask(n * n, 1.0);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = 1e150 * double(1 + i % 7);
  for (ulng j = 0; j < n; ++j) {
    Y[j + j * n] = 1;
    X[j + j * n] = 1e-160;
  }
  mask[3] = 0;
  for (const TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
    OmpProblem problem = OmpProblemOf(image.data(), Y.data(), X.data(), n, n, n, n, 0, 20);
    problem.engine = engine;
    TarvexWorkspace w;
    Matrix approx(image.size());
    EXPECT_EQ(SolveOmp(problem, MatrixView(approx.data(), n, n), w).stop, Stop::kOverflow);
    MaskedTarvexWorkspace masked;
    masked.Prepare(n, n, n, n);
    EXPECT_EQ(SolveMaskedOmp({problem, {mask.data(), n, n}}, MatrixView(approx.data(), n, n), w,
                             masked)
                  .omp.stop,
              Stop::kOverflow);
  }
}

}  // namespace
