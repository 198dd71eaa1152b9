// The dictionary learner's driver: the objective never increases across the
// updates of the factors, a planted separable dictionary is found again,
// duplicate atoms are replaced, an atom serving two true ones is split, the results are the same bits for every
// thread count, and learning with masks sees the known pixels only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <random>
#include <vector>

#include "Learn/Source/LearnSeparable.h"
#include "Learn/Source/RedundantDct.h"

namespace {

using Values = std::vector<double>;

// Unit-norm random columns, rows x n.
Values RandomFactor(ulng rows, ulng n, std::mt19937& generator) {
  std::normal_distribution<double> normal;
  Values m(Elements(rows, n));
  for (ulng a = 0; a < n; ++a) {
    double sumSquares = 0;
    for (ulng i = 0; i < rows; ++i) sumSquares += std::pow(m[i + a * rows] = normal(generator), 2);
    for (ulng i = 0; i < rows; ++i) m[i + a * rows] /= std::sqrt(sumSquares);
  }
  return m;
}

// nPatches patches, each the sum of nAtoms distinct atoms Y(:,iy) X(:,ix)'
// of the planted dictionary with coefficients of magnitude 1 to 2, plus
// Gaussian noise of deviation sigma.
Values PlantedPatches(const SeparableDictionary& d, ulng m, ulng n, std::size_t nPatches,
                      int nAtoms, double sigma, std::mt19937& generator) {
  std::uniform_int_distribution<ulng> pickY(0, d.nAtomsY - 1), pickX(0, d.nAtomsX - 1);
  std::uniform_real_distribution<double> magnitude(1.0, 2.0);
  std::bernoulli_distribution negative(0.5);
  std::normal_distribution<double> noise(0.0, sigma);
  Values patches(nPatches * m * n, 0.0);
  for (std::size_t p = 0; p < nPatches; ++p) {
    double* patch = patches.data() + p * m * n;
    for (int k = 0; k < nAtoms; ++k) {
      const ulng iy = pickY(generator), ix = pickX(generator);
      const double c = magnitude(generator) * (negative(generator) ? -1 : 1);
      for (ulng j = 0; j < n; ++j)
        for (ulng i = 0; i < m; ++i) patch[i + j * m] += c * d.mY[i + iy * m] * d.mX[j + ix * n];
    }
    for (std::size_t i = 0; i < m * n; ++i) patch[i] += noise(generator);
  }
  return patches;
}

// The start: the factor perturbed, renormalised, its columns reversed and
// every other one negated, so that a match is up to order and sign only.
Values Disguised(const Values& factor, ulng rows, ulng n, double perturbation,
                 std::mt19937& generator) {
  std::normal_distribution<double> normal(0.0, perturbation);
  Values start(factor.size());
  for (ulng a = 0; a < n; ++a) {
    const ulng from = n - 1 - a;
    double sumSquares = 0;
    for (ulng i = 0; i < rows; ++i) {
      const double value = factor[i + from * rows] + normal(generator);
      start[i + a * rows] = (a % 2 ? -value : value);
      sumSquares += value * value;
    }
    for (ulng i = 0; i < rows; ++i) start[i + a * rows] /= std::sqrt(sumSquares);
  }
  return start;
}

// For every planted atom, the largest |cosine| with a learned one.
Values BestMatches(const Values& planted, const Values& learned, ulng rows, ulng n) {
  Values best(n, 0.0);
  for (ulng a = 0; a < n; ++a)
    for (ulng b = 0; b < n; ++b) {
      double cosine = 0;
      for (ulng i = 0; i < rows; ++i) cosine += planted[i + a * rows] * learned[i + b * rows];
      best[a] = std::max(best[a], std::fabs(cosine));
    }
  return best;
}

// The problem points at tolerance, which outlives it.
LearnProblem ProblemOf(const Values& patches, ulng m, ulng n, const double& tolerance, ulng No,
                       ulng nIterations) {
  LearnProblem p;
  p.mPatches = patches.data();
  p.szSpaceY = m;
  p.szSpaceX = n;
  p.nPatches = patches.size() / (m * n);
  p.vTolerance = &tolerance;
  p.No = No;
  p.nIterations = nIterations;
  return p;
}

SeparableDictionary DctStart(ulng m, ulng n) {
  return {RedundantDct(m, 2 * m), RedundantDct(n, 2 * n), 2 * m, 2 * n};
}

TEST(LearnSeparable, RecoversAPlantedDictionaryUpToSignAndOrder) {
  constexpr ulng m = 8, n = 6, kY = 10, kX = 8;
  std::mt19937 generator(7);
  SeparableDictionary planted{RandomFactor(m, kY, generator), RandomFactor(n, kX, generator), kY, kX};
  const Values patches = PlantedPatches(planted, m, n, 4000, 3, 0.01, generator);
  SeparableDictionary d{Disguised(planted.mY, m, kY, 0.15, generator),
                        Disguised(planted.mX, n, kX, 0.15, generator), kY, kX};
  const double tolerance = 0;
  const LearnProblem p = ProblemOf(patches, m, n, tolerance, 3, 15);
  StopSource stop;
  std::vector<LearnIteration> history;
  LearnSeparable(p, d, 4, stop, history);

  for (const double best : BestMatches(planted.mY, d.mY, m, kY)) EXPECT_GT(best, 0.999);
  for (const double best : BestMatches(planted.mX, d.mX, n, kX)) EXPECT_GT(best, 0.999);
  // What is left: the noise, and the few patches whose three atoms the
  // greedy pursuit misses.
  EXPECT_LT(history.back().mseAfterX, history.front().mseCoded / 10);
}

TEST(LearnSeparable, ObjectiveNeverIncreasesAcrossTheUpdatesOfEitherFactor) {
  constexpr ulng m = 8, n = 8;
  std::mt19937 generator(3);
  SeparableDictionary planted{RandomFactor(m, 12, generator), RandomFactor(n, 12, generator), 12, 12};
  const Values patches = PlantedPatches(planted, m, n, 1500, 4, 0.3, generator);
  struct Rule {
    const char* name;
    double tolerance;
    ulng No;
  };
  for (const Rule& rule : {Rule{"tolerance", 64 * 0.35 * 0.35, 0}, Rule{"budget", 0, 3},
                           Rule{"both", 64 * 0.2 * 0.2, 2}}) {
    SCOPED_TRACE(rule.name);
    SeparableDictionary d = DctStart(m, n);
    const LearnProblem p = ProblemOf(patches, m, n, rule.tolerance, rule.No, 8);
    StopSource stop;
    std::vector<LearnIteration> history;
    ulng nReported = 0;
    LearnSeparable(p, d, 3, stop, history,
                   [&](ulng iIteration, const LearnIteration&) { EXPECT_EQ(iIteration, nReported++); });
    ASSERT_EQ(history.size(), 8u);
    EXPECT_EQ(nReported, 8u);
    for (const LearnIteration& record : history) {
      EXPECT_LE(record.mseAfterY, record.mseCoded * (1 + 1e-12));
      EXPECT_LE(record.mseAfterX, record.mseAfterY * (1 + 1e-10));
      EXPECT_GT(record.atomsPerPatch, 0);
      if (rule.No > 0) {
        EXPECT_LE(record.atomsPerPatch, rule.No);
      }
    }
    EXPECT_LT(history.back().mseAfterX, history.front().mseCoded);
    for (ulng a = 0; a < d.nAtomsY; ++a) {
      double sumSquares = 0;
      for (ulng i = 0; i < m; ++i) sumSquares += d.mY[i + a * m] * d.mY[i + a * m];
      EXPECT_NEAR(sumSquares, 1, 1e-12);
    }
  }
}

TEST(LearnSeparable, ReplacesDuplicateAndUnusedAtoms) {
  constexpr ulng m = 6, n = 6;
  std::mt19937 generator(11);
  SeparableDictionary planted{RandomFactor(m, 8, generator), RandomFactor(n, 8, generator), 8, 8};
  const Values patches = PlantedPatches(planted, m, n, 800, 2, 0.05, generator);
  SeparableDictionary d = DctStart(m, n);
  // Atom 5 of Y a copy of atom 2; atom 7 of X a copy of atom 1.
  std::copy_n(d.mY.begin() + 2 * m, m, d.mY.begin() + 5 * m);
  std::copy_n(d.mX.begin() + 1 * n, n, d.mX.begin() + 7 * n);
  const double tolerance = 0;
  const LearnProblem p = ProblemOf(patches, m, n, tolerance, 2, 2);
  StopSource stop;
  std::vector<LearnIteration> history;
  LearnSeparable(p, d, 2, stop, history);
  EXPECT_GE(history[0].nReplaced, 2u);
  EXPECT_EQ(history[1].nReplaced, 0u);  // none in the last iteration
  for (const auto& [factor, rows, nAtoms] :
       {std::tuple{&d.mY, m, d.nAtomsY}, std::tuple{&d.mX, n, d.nAtomsX}}) {
    for (ulng a = 0; a < nAtoms; ++a)
      for (ulng b = 0; b < a; ++b) {
        double cosine = 0;
        for (ulng i = 0; i < rows; ++i) cosine += (*factor)[i + a * rows] * (*factor)[i + b * rows];
        EXPECT_LT(std::fabs(cosine), 1 - 1e-6) << "atoms " << a << " and " << b;
      }
  }
}

// The norm of what of unit v lies outside the
// plane of the orthonormal u1, u2.
double OutOfPlane(const double* v, const Values& u1, const Values& u2) {
  double along1 = 0, along2 = 0, sumSquares = 0;
  for (std::size_t i = 0; i < u1.size(); ++i) along1 += v[i] * u1[i], along2 += v[i] * u2[i];
  for (std::size_t i = 0; i < u1.size(); ++i)
    sumSquares += std::pow(v[i] - along1 * u1[i] - along2 * u2[i], 2);
  return std::sqrt(sumSquares);
}

// The trace of a poor local minimum: one learned atom of Y halfway between
// two close planted ones (|cosine| 0.8), serving both, and a spare atom
// pointing nowhere. Splitting the atom whose patches err most puts the spare
// and it in the plane of the two planted atoms, apart; learning from there
// finds both.
TEST(LearnSeparable, SplitsAnAtomThatServesTwoCloseTrueOnes) {
  constexpr ulng m = 8, n = 8, kY = 10, kX = 10;
  std::mt19937 generator(5);
  SeparableDictionary planted{RandomFactor(m, kY, generator), RandomFactor(n, kX, generator), kY, kX};
  // Planted Y(:,1) = 0.8 Y(:,0) + 0.6 u, u a unit direction orthogonal to Y(:,0).
  const Values y0(planted.mY.begin(), planted.mY.begin() + m);
  Values u = RandomFactor(m, 1, generator);
  double along = 0, sumSquares = 0;
  for (ulng i = 0; i < m; ++i) along += u[i] * y0[i];
  for (ulng i = 0; i < m; ++i) sumSquares += std::pow(u[i] -= along * y0[i], 2);
  for (ulng i = 0; i < m; ++i) u[i] /= std::sqrt(sumSquares);
  for (ulng i = 0; i < m; ++i) planted.mY[i + m] = 0.8 * y0[i] + 0.6 * u[i];
  const Values patches = PlantedPatches(planted, m, n, 3000, 3, 0.01, generator);
  SeparableDictionary d = planted;
  sumSquares = 0;
  for (ulng i = 0; i < m; ++i) sumSquares += std::pow(d.mY[i] += d.mY[i + m], 2);
  for (ulng i = 0; i < m; ++i) d.mY[i] /= std::sqrt(sumSquares);
  const Values spare = RandomFactor(m, 1, generator);
  std::copy(spare.begin(), spare.end(), d.mY.begin() + m);

  const double tolerance = 0;
  const LearnProblem p = ProblemOf(patches, m, n, tolerance, 3, 10);
  StopSource stop;
  SparseCodes codes;
  std::vector<double> vNAtoms, vPatchError(p.nPatches);
  CodePatches(p, d, 2, stop, codes, vNAtoms);
  for (std::size_t iPatch = 0; iPatch < p.nPatches; ++iPatch)
    for (const double r : PatchResidule(p, d, codes, iPatch)) vPatchError[iPatch] += r * r;
  const Replacements replaceY{{}, 1, kY}, replaceX{{}, kX, kX};
  EXPECT_EQ(ReplaceAtoms(p, d, codes, vPatchError, replaceY, replaceX), 1u);
  for (const ulng a : {0, 1}) EXPECT_LT(OutOfPlane(d.mY.data() + a * m, y0, u), 0.1) << a;
  double cosine = 0;
  for (ulng i = 0; i < m; ++i) cosine += d.mY[i] * d.mY[i + m];
  EXPECT_LT(std::fabs(cosine), 0.9);

  std::vector<LearnIteration> history;
  LearnSeparable(p, d, 4, stop, history);
  for (const double best : BestMatches(planted.mY, d.mY, m, kY)) EXPECT_GT(best, 0.99);
  for (const double best : BestMatches(planted.mX, d.mX, n, kX)) EXPECT_GT(best, 0.99);
}

TEST(LearnSeparable, ResultsAreTheSameBitsForEveryThreadCount) {
  constexpr ulng m = 8, n = 8;
  std::mt19937 generator(5);
  SeparableDictionary planted{RandomFactor(m, 16, generator), RandomFactor(n, 16, generator), 16, 16};
  // More patches than one chunk of a pass holds, so several workers share them.
  const Values patches = PlantedPatches(planted, m, n, 3000, 3, 0.5, generator);
  const double tolerance = 64 * 0.6 * 0.6;
  const LearnProblem p = ProblemOf(patches, m, n, tolerance, 0, 4);
  auto run = [&](std::size_t nThreads) {
    SeparableDictionary d = DctStart(m, n);
    StopSource stop;
    std::vector<LearnIteration> history;
    LearnSeparable(p, d, nThreads, stop, history);
    Values all = d.mY;
    all.insert(all.end(), d.mX.begin(), d.mX.end());
    for (const LearnIteration& r : history)
      all.insert(all.end(), {r.mseCoded, r.atomsPerPatch, r.mseAfterY, r.mseAfterX,
                             static_cast<double>(r.nReplaced)});
    return all;
  };
  const Values one = run(1);
  for (const std::size_t nThreads : {2u, 5u, 16u}) {
    const Values other = run(nThreads);
    ASSERT_EQ(other.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i)
      ASSERT_EQ(std::memcmp(&one[i], &other[i], sizeof(double)), 0)
          << nThreads << " threads, value " << i;
  }
}

// With masks (one per patch, of both kinds: mostly known and mostly
// missing, and one patch without a known pixel), of unequal sides: the
// objective on the known pixels never increases across the updates, the
// values at missing pixels are not read, and the results are the same bits
// for every thread count.
TEST(LearnSeparable, MaskedLearningFitsTheKnownPixelsOnly) {
  constexpr ulng m = 7, n = 5;
  std::mt19937 generator(9);
  SeparableDictionary planted{RandomFactor(m, 10, generator), RandomFactor(n, 8, generator), 10, 8};
  Values patches = PlantedPatches(planted, m, n, 700, 2, 0.05, generator);
  std::vector<unsigned char> known(patches.size());
  std::bernoulli_distribution mostly(0.8), seldom(0.3);
  for (std::size_t k = 0; k < known.size(); ++k)
    known[k] = (k / (m * n)) % 2 ? seldom(generator) : mostly(generator);
  std::fill(known.begin() + 5 * m * n, known.begin() + 6 * m * n, 0);  // patch 5: none known
  const double tolerance = 35 * 0.1 * 0.1;
  auto run = [&](const Values& values, std::size_t nThreads) {
    LearnProblem p = ProblemOf(values, m, n, tolerance, 3, 4);
    p.masks.logicals = known.data();
    p.masks.perBlock = true;
    SeparableDictionary d = DctStart(m, n);
    StopSource stop;
    std::vector<LearnIteration> history;
    LearnSeparable(p, d, nThreads, stop, history);
    return std::make_tuple(d, history);
  };
  const auto [d, history] = run(patches, 1);
  for (const LearnIteration& r : history) {
    EXPECT_LE(r.mseAfterY, r.mseCoded * (1 + 1e-12));
    EXPECT_LE(r.mseAfterX, r.mseAfterY * (1 + 1e-10));
  }
  EXPECT_LT(history.back().mseAfterX, history.front().mseCoded);
  Values scrambled = patches;
  for (std::size_t k = 0; k < known.size(); ++k)
    if (!known[k]) scrambled[k] = 1e3 * static_cast<double>(k % 7);
  for (const auto& [values, nThreads] : {std::make_tuple(scrambled, std::size_t{1}),
                                         std::make_tuple(patches, std::size_t{4})}) {
    const auto [other, otherHistory] = run(values, nThreads);
    EXPECT_EQ(std::memcmp(other.mY.data(), d.mY.data(), d.mY.size() * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(other.mX.data(), d.mX.data(), d.mX.size() * sizeof(double)), 0);
    ASSERT_EQ(otherHistory.size(), history.size());
    for (std::size_t i = 0; i < history.size(); ++i)
      EXPECT_EQ(otherHistory[i].mseCoded, history[i].mseCoded);
  }
}

}  // namespace
