// The two loops of the orthogonal pursuit against each other: the
// coefficient-space loop (TarvexCholesky.h) must take the atoms the
// Gram-Schmidt loop takes, in the same order, and leave the same outputs, on
// random problems of every kind the rules of TarvexCholesky.h are written
// for: well- and ill-conditioned dictionaries, duplicate and nearly
// parallel atoms, prescribed atoms, stops by tolerance and by budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Tarvex/Source/Tarvex.h"

namespace {

using Matrix = std::vector<double>;  // column-major

// One input for both engines, with matrices stored column by column. A tolerance or budget left at
// 0 means the problem sets no such stop itself.
struct Problem {
  std::string name;
  ulng szSpaceY, szSpaceX, nAtomsY, nAtomsX;
  Matrix image, Y, X;
  double tolerance = 0;
  ulng No = 0;
  // One-based atom indices, paired by position: entry k of both vectors names one prescribed atom.
  // They must have equal length, since Pursue passes on only the size of indY.
  std::vector<double> indY, indX;
  ulng SizeYX() const { return szSpaceY * szSpaceX; }
};

// Takes the generator by reference so that successive calls continue one sequence instead of
// repeating the same values.
Matrix Random(std::mt19937& generator, std::size_t n) {
  std::normal_distribution<double> normal;
  Matrix values(n);
  for (double& value : values) value = normal(generator);
  return values;
}

// A dictionary whose columns are mixed through singular values falling
// geometrically from 1 to 1 / condition.
Matrix IllConditioned(std::mt19937& generator, ulng nRows, ulng nColumns, double condition) {
  Matrix d = Random(generator, std::size_t{nRows} * nColumns);
  // Also bounds l by nRows, so that the weight d[l + j * nRows] below stays inside column j.
  const ulng nMixed = std::min(nRows, nColumns);
  Matrix mixed(d.size(), 0.0);
  for (ulng j = 0; j < nColumns; ++j)
    for (ulng l = 0; l < nMixed; ++l) {
      // With condition 1e3 and 24 mixed terms, s runs from 1 at l = 0 to 1e-3 at l = 23. The lower
      // bound of 1 on the divisor avoids 0 / 0 when only one term is mixed.
      const double s = std::pow(condition, -static_cast<double>(l) / std::max<ulng>(nMixed - 1, 1));
      for (ulng i = 0; i < nRows; ++i)
        mixed[i + j * nRows] += s * d[l + j * nRows] * d[i + ((l + j) % nColumns) * nRows];
    }
  return mixed;
}

double Energy(const Matrix& image) {
  double energy = 0;
  for (double v : image) energy += v * v;
  return energy;
}

// A fixed seed makes each problem reproducible. The draws follow the order image, Y, X, so
// reordering them changes every problem built here.
Problem Make(const std::string& name, ulng szY, ulng szX, ulng nY, ulng nX, unsigned seed) {
  std::mt19937 generator(seed);
  Problem p{name, szY, szX, nY, nX, {}, {}, {}, 0, 0, {}, {}};
  p.image = Random(generator, std::size_t{szY} * szX);
  p.Y = Random(generator, std::size_t{szY} * nY);
  p.X = Random(generator, std::size_t{szX} * nX);
  return p;
}

std::vector<Problem> Problems() {
  std::vector<Problem> problems;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // Seed 1 gives a 20-by-16 image with 40 and 32 atoms and a budget of 80; seed 4 gives 32-by-28
    // with 64 and 56 atoms and a budget of 140.
    Problem p = Make("well-conditioned", 16 + 4 * seed, 12 + 4 * seed, 2 * (16 + 4 * seed),
                     2 * (12 + 4 * seed), seed);
    p.No = 60 + 20 * seed;
    problems.push_back(p);
  }
  for (unsigned seed = 5; seed <= 7; ++seed) {
    Problem p = Make("ill-conditioned", 24, 24, 48, 40, seed);
    std::mt19937 generator(seed * 101);
    p.Y = IllConditioned(generator, 24, 48, 1e3);
    p.X = IllConditioned(generator, 24, 40, 1e2);
    p.No = 150;
    problems.push_back(p);
  }
  {
    Problem p = Make("duplicate atoms", 20, 20, 40, 40, 8);
    // Exact copies correlate equally with any residual, so the engines must also settle such ties
    // alike.
    std::copy_n(p.Y.begin(), 20, p.Y.begin() + 20 * 7);   // Y(:, 7) = Y(:, 0)
    std::copy_n(p.X.begin() + 20, 20, p.X.begin() + 20 * 9);  // X(:, 9) = X(:, 1)
    p.No = 120;
    problems.push_back(p);
  }
  {
    Problem p = Make("nearly parallel atoms", 20, 20, 40, 40, 9);
    std::mt19937 generator(99);
    std::normal_distribution<double> normal;
    for (ulng i = 0; i < 20; ++i) {
      // The two columns differ by about 1e-7 of their length, so once one is taken very little of
      // the other is left after projection.
      p.Y[i + 20 * 3] = p.Y[i + 20 * 2] + 1e-7 * normal(generator);
      p.X[i + 20 * 5] = p.X[i + 20 * 4] + 1e-5 * normal(generator);
    }
    p.No = 120;
    problems.push_back(p);
  }
  {
    Problem p = Make("initial pairs", 24, 20, 48, 40, 10);
    p.indY = {3, 7, 1, 20, 11};
    p.indX = {2, 9, 30, 4, 16};
    p.No = 90;
    problems.push_back(p);
  }
  {
    Problem p = Make("dependent initial pair", 6, 6, 12, 12, 11);
    // Atoms (1,1), (2,2), (1,3) ... a repeated pair further apart lies in
    // the span of those before it.
    p.indY = {1, 2, 1};
    p.indX = {1, 2, 1};
    problems.push_back(p);
  }
  {
    Problem p = Make("tolerance", 32, 32, 64, 64, 12);
    // Tied to the image's sum of squares, so the stop keeps its meaning if the image is scaled.
    p.tolerance = 0.3 * Energy(p.image);
    problems.push_back(p);
  }
  {
    // Five atoms make the image, and an exact fit is asked for: once they are
    // taken the residual is rounding noise and no atom correlates any more.
    Problem p = Make("exact fit", 16, 16, 32, 32, 14);
    // The random image from Make is cleared because the atoms are summed into it.
    std::fill(p.image.begin(), p.image.end(), 0.0);
    // Zero-based (Y, X) columns, unlike the one-based indY and indX.
    const ulng pairs[][2] = {{3, 7}, {20, 1}, {9, 30}, {14, 14}, {0, 25}};
    double weight = 1;
    for (const auto& pair : pairs) {
      for (ulng c = 0; c < 16; ++c)
        for (ulng r = 0; r < 16; ++r)
          p.image[r + 16 * c] += weight * p.Y[r + 16 * pair[0]] * p.X[c + 16 * pair[1]];
      // The weights become 1, -1.7, 2.89, -4.913 and 8.3521, so the atoms enter with different
      // strengths and alternating signs.
      weight *= -1.7;
    }
    problems.push_back(p);
  }
  {
    // Neither budget nor tolerance is set. The image has 64 elements, so at most 64 of the 256
    // atom pairs can be linearly independent.
    Problem p = Make("to exhaustion", 8, 8, 16, 16, 13);
    problems.push_back(p);
  }
  return problems;
}

struct EngineRun {
  Stop status;
  double ssResidule;
  ulng nChosen;
  Matrix approx, iy, ix, cn, q, b;
  HandOverReason handOver;
  bool basesFormed;
};

EngineRun Pursue(Problem& p, TarvexEngine engine, bool formBases = true) {
  TarvexWorkspace w;
  EngineRun run;
  run.approx.assign(p.SizeYX(), std::numeric_limits<double>::quiet_NaN());
  const InitialAtoms initial =
      ZeroBasedInitialAtoms(p.indY.data(), p.indX.data(), static_cast<ulng>(p.indY.size()));
  OmpProblem problem = OmpProblemOf(p.image.data(), p.Y.data(), p.X.data(), p.szSpaceY,
                                    p.szSpaceX, p.nAtomsY, p.nAtomsX, p.tolerance, p.No, &initial);
  problem.engine = engine;
  problem.formBases = formBases;
  const OmpResult result =
      SolveOmp(problem, MatrixView(run.approx.data(), p.szSpaceY, p.szSpaceX), w);
  run.status = result.stop;
  run.nChosen = static_cast<ulng>(result.atoms.Size());
  run.ssResidule = result.ssResidule;
  run.iy.assign(result.atoms.vIFirst.begin(), result.atoms.vIFirst.end());
  run.ix.assign(result.atoms.vISecond.begin(), result.atoms.vISecond.end());
  if (run.status != Stop::kDuplicate) {
    run.cn.assign(result.atoms.vCoefficients.begin(), result.atoms.vCoefficients.end());
    run.q.assign(result.orthogonal.data, result.orthogonal.data + result.orthogonal.Elements());
    run.b.assign(result.beta.data, result.beta.data + result.beta.Elements());
  }
  run.handOver = w.cholesky.lastHandOver;
  run.basesFormed = w.basesFormed;
  return run;
}

// Largest elementwise difference relative to the largest magnitude in a: {2, -4} against {2,
// -4.004} gives 0.001. b must be at least as long as a. The tiny floor makes two empty or all-zero
// matrices give 0 instead of 0 / 0.
double LargestDifference(const Matrix& a, const Matrix& b) {
  double scale = 0, difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    scale = std::max(scale, std::fabs(a[i]));
    difference = std::max(difference, std::fabs(a[i] - b[i]));
  }
  return difference / std::max(scale, 1e-300);
}

// max |Q'Q - I| over the n columns of N rows.
double OrthogonalityLoss(const Matrix& q, std::size_t N, std::size_t n) {
  double loss = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      double s = 0;
      for (std::size_t r = 0; r < N; ++r) s += q[r + i * N] * q[r + j * N];
      // The diagonal counts too, so a column whose squared length is 0.9 gives a loss of at least
      // 0.1 even if it is orthogonal to the rest.
      loss = std::max(loss, std::fabs(s - (i == j ? 1.0 : 0.0)));
    }
  return loss;
}

TEST(TarvexEngines, SameAtomsSameOrderSameOutputs) {
  int nHandedOver = 0;
  for (Problem& p : Problems()) {
    SCOPED_TRACE(p.name);
    const EngineRun gs = Pursue(p, TarvexEngine::kGramSchmidt);
    const EngineRun ch = Pursue(p, TarvexEngine::kCoefficientSpace);
    // A hand-over is counted and printed but does not fail the test; the outputs must still agree.
    if (ch.handOver != HandOverReason::kNone) {
      ++nHandedOver;
      std::printf("%s: handed over (case %d)\n", p.name.c_str(), static_cast<int>(ch.handOver));
    }
    // These two are assertions because the comparisons below index both runs by the size of one,
    // which needs the same stop and the same number of atoms.
    ASSERT_EQ(ch.status, gs.status);
    ASSERT_EQ(ch.nChosen, gs.nChosen);
    EXPECT_EQ(ch.iy, gs.iy);
    EXPECT_EQ(ch.ix, gs.ix);
    if (gs.status == Stop::kDuplicate) continue;
    // Scaled by the image's energy rather than the residual's, which can be mere rounding noise
    // after an exact fit.
    EXPECT_NEAR(ch.ssResidule, gs.ssResidule, 1e-12 * Energy(p.image));
    EXPECT_LE(LargestDifference(ch.approx, gs.approx), 1e-12);
    EXPECT_LE(LargestDifference(ch.cn, gs.cn), 1e-12);
    EXPECT_LE(LargestDifference(ch.q, gs.q), 1e-12);
    EXPECT_LE(LargestDifference(ch.b, gs.b), 1e-12);
    const double lossGs = OrthogonalityLoss(gs.q, p.SizeYX(), gs.nChosen);
    const double lossCh = OrthogonalityLoss(ch.q, p.SizeYX(), ch.nChosen);
    std::printf("%s: %u atoms, ended by %d, |Q'Q - I| %.1e (Gram-Schmidt %.1e)\n", p.name.c_str(),
                ch.nChosen, static_cast<int>(ch.status), lossCh, lossGs);
    // Allows four times the Gram-Schmidt loss. The floor matters when that loss is tiny: at 1e-15
    // the limit is 1e-14, not 4e-15.
    EXPECT_LE(lossCh, std::max(4 * lossGs, 1e-14));
  }
  std::printf("handed over: %d\n", nHandedOver);
}

// A run asked for no bases leaves them out where its factor is well enough
// conditioned, with the atoms, end and (to rounding) outputs of the run that
// forms them; where it is not, or the run was handed over, it forms them and
// gives the same bits.
TEST(TarvexEngines, WithoutBasesSameAtomsSameOutputs) {
  int nWithoutBases = 0, nFormedAfterAll = 0;
  std::vector<Problem> problems = Problems();
  {
    // Two prescribed atoms about 1.5e-4 apart: above the pivot bound, so the run
    // stays in coefficient space, but their Gram matrix's condition number
    // (about 1e8) is beyond what the run trusts without the bases.
    Problem p = Make("nearly parallel initial pair", 20, 20, 40, 40, 16);
    std::mt19937 generator(1616);
    std::normal_distribution<double> normal;
    for (Matrix* factor : {&p.Y, &p.X}) {
      double norm = 0;
      for (ulng i = 0; i < 20; ++i) norm += (*factor)[i] * (*factor)[i];
      for (ulng i = 0; i < 20; ++i)
        (*factor)[i + 20] = (*factor)[i] + 1.06e-4 * std::sqrt(norm / 20) * normal(generator);
    }
    p.indY = {1, 2};
    p.indX = {1, 2};
    p.No = 60;
    problems.push_back(p);
  }
  for (Problem& p : problems) {
    SCOPED_TRACE(p.name);
    const EngineRun full = Pursue(p, TarvexEngine::kCoefficientSpace);
    const EngineRun bare = Pursue(p, TarvexEngine::kCoefficientSpace, false);
    ASSERT_EQ(bare.status, full.status);
    ASSERT_EQ(bare.nChosen, full.nChosen);
    EXPECT_EQ(bare.iy, full.iy);
    EXPECT_EQ(bare.ix, full.ix);
    EXPECT_EQ(bare.handOver, full.handOver);
    if (full.status == Stop::kDuplicate) continue;
    if (bare.basesFormed) {
      nFormedAfterAll += bare.handOver == HandOverReason::kNone;
      std::printf("%s: bases formed after all\n", p.name.c_str());
      EXPECT_EQ(bare.approx, full.approx);
      EXPECT_EQ(bare.cn, full.cn);
      EXPECT_EQ(bare.q, full.q);
      continue;
    }
    ++nWithoutBases;
    EXPECT_TRUE(bare.q.empty() && bare.b.empty());
    EXPECT_NEAR(bare.ssResidule, full.ssResidule, 1e-12 * Energy(p.image));
    EXPECT_LE(LargestDifference(bare.approx, full.approx), 1e-12);
    EXPECT_LE(LargestDifference(bare.cn, full.cn), 1e-12);
  }
  // The well-conditioned problems at least go without; the ill-conditioned
  // ones form the bases after all.
  EXPECT_GE(nWithoutBases, 4);
  EXPECT_GE(nFormedAfterAll, 1);
}

}  // namespace
