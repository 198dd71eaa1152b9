// How often the orthogonal pursuit's coefficients are solved from the factor
// because B' * I did not add up to the approximation (TarvexCoefficients.h),
// on ordinary images: every 8x8, 16x16 and 32x32 block of the photographs
// given (about a hundred per photograph and size), DCT dictionaries from 1x
// to 16x redundant (to 4x for 32x32), tolerances of 2, 5 and 20 grey levels
// per pixel and a budget of a quarter of the block's pixels (an eighth for
// 32x32), both loops. It prints per loop the pursuits run, how many had their
// coefficients solved, and the largest miss of the sum of the atoms against
// the approximation in units of the check's allowance (below 1: within).
//
//   atom_sums PHOTO.f64 [PHOTO.f64 ...]
// Each file as scripts/bench.sh writes it (PhotoInputs.h).
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

#include "Tarvex/Source/Tarvex.h"
#include "benchmarks/tools/PhotoInputs.h"

namespace {

struct Tally {
  std::uint64_t nPursuits = 0, nSolved = 0;
  double largestMiss = 0;  // in units of the allowance
};

Matrix Block(const Photo& photo, ulng side, ulng top, ulng left) {
  Matrix block(std::size_t(side) * side);
  for (ulng c = 0; c < side; ++c)
    for (ulng r = 0; r < side; ++r)
      block[r + c * side] = photo.values[(top + r) + std::size_t(left + c) * photo.rows];
  return block;
}

void Pursue(Matrix& block, Matrix& d, ulng side, double tolerance, ulng budget,
            TarvexEngine engine, TarvexWorkspace& w, Tally& tally) {
  const ulng nAtoms = ulng(d.size() / side);
  Matrix approx(block.size());
  OmpProblem problem = OmpProblemOf(block.data(), d.data(), d.data(), side, side, nAtoms, nAtoms,
                                    tolerance, budget);
  problem.engine = engine;
  const std::uint64_t before = w.nAtomSumsSolved;
  const OmpResult result = SolveOmp(problem, MatrixView(approx.data(), side, side), w);
  ++tally.nPursuits;
  tally.nSolved += w.nAtomSumsSolved - before;
  if (result.nTaken == 0) return;
  Matrix difference(block.size());
  const double miss = AtomSumDifference(approx.data(), nullptr, d.data(), d.data(), result.atoms,
                                        side, side, difference.data());
  double scale = Norm(approx.data(), ulng(approx.size()), 1);
  for (std::size_t j = 0; j < result.nTaken; ++j)
    scale += std::fabs(result.atoms.vCoefficients[j]);
  const double allowance =
      kAtomSumAllowance * double(result.nTaken + 1) * DBL_EPSILON * scale;
  tally.largestMiss = std::max(tally.largestMiss, miss / allowance);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: atom_sums PHOTO.f64 [PHOTO.f64 ...]\n");
    return 1;
  }
  std::vector<Photo> photos(std::size_t(argc - 1));
  for (int i = 1; i < argc; ++i)
    if (!ReadPhoto(argv[i], photos[std::size_t(i - 1)])) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("side atoms/side  loop            pursuits  solved  largest miss/allowance\n");
  for (const ulng side : {8u, 16u, 32u}) {
    for (const ulng perSide : {side, side * 3 / 2, side * 2, side * 3, side * 4}) {
      if (side == 32 && perSide > 64) continue;
      Matrix d = DctDictionary(side, perSide);
      for (const TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
        Tally tally;
        TarvexWorkspace w;
        for (const Photo& photo : photos) {
          const ulng step = std::max<ulng>(side, ulng(photo.rows) / 10);
          for (ulng top = 0; top + side <= ulng(photo.rows); top += step)
            for (ulng left = 0; left + side <= ulng(photo.columns); left += step) {
              Matrix block = Block(photo, side, top, left);
              for (const double grey : {2.0, 5.0, 20.0})
                Pursue(block, d, side, grey * grey * side * side, 0, engine, w, tally);
              Pursue(block, d, side, 0, side * side / (side == 32 ? 8 : 4), engine, w, tally);
            }
        }
        std::printf("%4u %9u  %-14s %9llu %7llu  %.3g\n", side, perSide,
                    engine == TarvexEngine::kGramSchmidt ? "Gram-Schmidt" : "coefficients",
                    static_cast<unsigned long long>(tally.nPursuits),
                    static_cast<unsigned long long>(tally.nSolved), tally.largestMiss);
      }
    }
  }
  return 0;
}
