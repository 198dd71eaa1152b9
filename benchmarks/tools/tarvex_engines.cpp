// The two loops of the orthogonal pursuit against each other on centre crops
// of the photograph with 2x redundant DCT dictionaries, one core: the
// Gram-Schmidt loop and the coefficient-space loop (TarvexCholesky.h),
// interleaved, best of a few runs each, with a check that both took the same
// atoms in the same order and how far their outputs are apart. Then the
// table the cost rule between them (PrefersCoefficientSpace) is read from:
// both loops over block sides and atom budgets.
//
//   tarvex_engines PHOTO.f64
// PHOTO.f64 holds two 32-bit integers, rows and columns, then the
// photograph's values in column-major order as doubles (scripts/bench.sh
// writes it from data/camera.png).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <vector>

#include "Tarvex/Source/Tarvex.h"
#include "benchmarks/tools/PhotoInputs.h"

namespace {

Matrix CentreCrop(const Photo& photo, ulng side) {
  const ulng top = (ulng(photo.rows) - side) / 2, left = (ulng(photo.columns) - side) / 2;
  Matrix crop(std::size_t(side) * side);
  for (ulng c = 0; c < side; ++c)
    for (ulng r = 0; r < side; ++r)
      crop[r + c * side] = photo.values[(top + r) + std::size_t(left + c) * photo.rows];
  return crop;
}

struct Outputs {
  double seconds = 0;
  ulng nChosen = 0;
  Matrix approx, iy, ix, cn, q, b;
  HandOverReason handOver = HandOverReason::kNone;
};

Outputs Pursue(Matrix& image, Matrix& d, ulng side, ulng budget, TarvexEngine engine) {
  TarvexWorkspace w;
  Outputs out;
  out.approx.assign(image.size(), 0);
  const ulng nAtoms = ulng(d.size() / side);
  OmpProblem problem =
      OmpProblemOf(image.data(), d.data(), d.data(), side, side, nAtoms, nAtoms, 0, budget);
  problem.engine = engine;
  const auto start = std::chrono::steady_clock::now();
  const OmpResult result = SolveOmp(problem, MatrixView(out.approx.data(), side, side), w);
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.nChosen = ulng(result.atoms.Size());
  out.iy.assign(result.atoms.vIY.begin(), result.atoms.vIY.end());
  out.ix.assign(result.atoms.vIX.begin(), result.atoms.vIX.end());
  out.cn.assign(result.atoms.vCoefficients.begin(), result.atoms.vCoefficients.end());
  out.q.assign(result.orthogonal.data, result.orthogonal.data + result.orthogonal.Elements());
  out.b.assign(result.beta.data, result.beta.data + result.beta.Elements());
  out.handOver = w.cholesky.lastHandOver;
  return out;
}

double RelativeDifference(const Matrix& a, const Matrix& b) {
  if (a.size() != b.size()) return std::numeric_limits<double>::infinity();
  double scale = 0, difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    scale = std::max(scale, std::fabs(a[i]));
    difference = std::max(difference, std::fabs(a[i] - b[i]));
  }
  return difference / std::max(scale, 1e-300);
}

// Best of nRuns of each loop, interleaved.
void CompareOnPhoto(const Photo& photo, ulng side, ulng budget, int nRuns) {
  Matrix image = CentreCrop(photo, side);
  Matrix d = DctDictionary(side, 2 * side);
  Outputs gs, ch;
  double bestGs = 1e300, bestCh = 1e300;
  for (int run = 0; run < nRuns; ++run) {
    gs = Pursue(image, d, side, budget, TarvexEngine::kGramSchmidt);
    ch = Pursue(image, d, side, budget, TarvexEngine::kCoefficientSpace);
    bestGs = std::min(bestGs, gs.seconds);
    bestCh = std::min(bestCh, ch.seconds);
  }
  const bool same = gs.iy == ch.iy && gs.ix == ch.ix;
  const double difference =
      std::max({RelativeDifference(gs.approx, ch.approx), RelativeDifference(gs.cn, ch.cn),
                RelativeDifference(gs.q, ch.q), RelativeDifference(gs.b, ch.b)});
  std::printf("%4ux%-4u %4u+%-4u %6u %12.4f s %12.4f s %7.2fx   %-5s %9.1e   %d\n", side, side,
              2 * side, 2 * side, ch.nChosen, bestGs, bestCh, bestGs / bestCh,
              same ? "yes" : "NO", difference, static_cast<int>(ch.handOver));
}

// One loop's best time on a random block pursuit of the given shape.
double BestTime(ulng side, ulng budget, TarvexEngine engine, int nRuns) {
  Matrix image(std::size_t(side) * side);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::sin(0.7 * double(i) + 0.3 * i * i);
  Matrix d = DctDictionary(side, 2 * side);
  double best = 1e300;
  for (int run = 0; run < nRuns; ++run)
    best = std::min(best, Pursue(image, d, side, budget, engine).seconds);
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Photo photo;
  if (argc < 2 || !ReadPhoto(argv[1], photo)) {
    std::fprintf(stderr, "usage: tarvex_engines PHOTO.f64\n");
    return 2;
  }
  std::printf("Orthogonal pursuit, Gram-Schmidt loop against coefficient-space loop, one core,\n"
              "centre crops of the photograph, 2x redundant DCT, best of runs interleaved\n");
  std::printf("%9s %9s %6s %14s %14s %8s   %-5s %9s   %s\n", "image", "atoms", "taken",
              "Gram-Schmidt", "coefficients", "ratio", "same", "max diff", "handed over");
  CompareOnPhoto(photo, 64, 200, 5);
  CompareOnPhoto(photo, 128, 400, 3);
  CompareOnPhoto(photo, 128, 800, 2);
  std::printf("\nThe cost rule's table: time of the coefficient-space loop over the Gram-Schmidt\n"
              "loop's (below 1: coefficient space faster), blocks of sin values, 2x DCT\n");
  const ulng budgets[] = {4, 8, 16, 32, 64, 128, 256};
  std::printf("%6s", "side");
  for (ulng budget : budgets) std::printf(" %7u", budget);
  std::printf("   (atoms)\n");
  for (ulng side : {8u, 12u, 16u, 24u, 32u, 48u, 64u}) {
    std::printf("%6u", side);
    for (ulng budget : budgets) {
      if (budget > side * side / 2) {
        std::printf(" %7s", "-");
        continue;
      }
      const int nRuns = side <= 16 ? 200 : side <= 32 ? 40 : 10;
      const double gs = BestTime(side, budget, TarvexEngine::kGramSchmidt, nRuns);
      const double ch = BestTime(side, budget, TarvexEngine::kCoefficientSpace, nRuns);
      std::printf(" %7.2f", ch / gs);
    }
    std::printf("\n");
  }
  return 0;
}
