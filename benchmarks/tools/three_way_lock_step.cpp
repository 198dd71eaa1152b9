// The three-way batch in lock step against the cube-by-cube loop, for the
// cost rule of Tarvex3/Source/Tarvex3Blocks.h: cubes read from a file (as
// benchmarks/three_way_lock_step.sh writes them: four 32-bit integers rows,
// columns, depth and the count, then the values cube after cube as
// doubles), coded over the 2x redundant DCT along the rows and columns and
// a third factor of the depth (the orthonormal colour transform for a depth
// of 3, otherwise the DCT of nAtomsZ atoms), each to the squared residual
// norm tolerance * elements. On one worker and on nCores, best of nRuns
// with the two loops interleaved: cubes/s of each and their ratio; then
// whether both took the same atoms, the largest differences of coefficients
// and approximations relative to the largest, whether the lock step's
// outputs are the same bits on both worker counts, and the cubes handed
// over by reason.
//
//   three_way_lock_step CUBES.f64 nAtomsZ tolerance [nCores [nRuns]]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "Tarvex3/Source/Tarvex3Blocks.h"
#include "benchmarks/tools/PhotoInputs.h"

namespace {

struct Cubes {
  std::int32_t rows = 0, columns = 0, depth = 0, n = 0;
  Matrix values;
};

bool ReadCubes(const char* path, Cubes& cubes) {
  std::ifstream in(path, std::ios::binary);
  std::int32_t header[4];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  cubes.rows = header[0], cubes.columns = header[1], cubes.depth = header[2], cubes.n = header[3];
  cubes.values.resize(std::size_t(cubes.rows) * cubes.columns * cubes.depth * cubes.n);
  return bool(in.read(reinterpret_cast<char*>(cubes.values.data()),
                      std::streamsize(cubes.values.size() * sizeof(double))));
}

struct Output {
  Matrix approx, pr, nAtoms;
  std::vector<std::size_t> jc, ir;
  LockStepCounts counts;
  bool SameBits(const Output& o) const {
    return approx.size() == o.approx.size() && pr.size() == o.pr.size() &&
           std::memcmp(approx.data(), o.approx.data(), approx.size() * 8) == 0 &&
           std::memcmp(pr.data(), o.pr.data(), pr.size() * 8) == 0 && jc == o.jc && ir == o.ir;
  }
};

double Run(Tarvex3BlockProblem p, TarvexBatchLoop loop, std::size_t nWorkers, Output& out) {
  p.loop = loop;
  p.lockStepCounts = &out.counts;
  out.approx.assign(p.nBlocks * p.BlockSize(), 0);
  out.nAtoms.assign(p.nBlocks, 0);
  const auto start = std::chrono::steady_clock::now();
  BlockColumns columns(p.nBlocks, nWorkers);
  StopSource stop;
  Tarvex3Blocks(p, {out.approx.data(), out.nAtoms.data(), &columns}, nWorkers, stop);
  out.jc.assign(p.nBlocks + 1, 0);
  out.ir.assign(columns.Entries(), 0);
  out.pr.assign(columns.Entries(), 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double LargestRelativeDifference(const Matrix& a, const Matrix& b) {
  double largest = 0, diff = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    largest = std::max(largest, std::fabs(a[i]));
    diff = std::max(diff, std::fabs(a[i] - b[i]));
  }
  return largest > 0 ? diff / largest : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s CUBES.f64 nAtomsZ tolerance [nCores [nRuns]]\n", argv[0]);
    return 2;
  }
  Cubes cubes;
  if (!ReadCubes(argv[1], cubes)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const ulng nAtomsZ = ulng(std::atoi(argv[2]));
  const double tolerance = std::atof(argv[3]);
  const std::size_t nCores = argc > 4 ? std::size_t(std::atoi(argv[4])) : 1;
  const int nRuns = argc > 5 ? std::atoi(argv[5]) : 5;
  const ulng rows = ulng(cubes.rows), columns = ulng(cubes.columns), depth = ulng(cubes.depth);
  Matrix y = DctDictionary(rows, 2 * rows), x = DctDictionary(columns, 2 * columns);
  Matrix z = DctDictionary(depth, nAtomsZ);
  if (depth == 3 && nAtomsZ == 3) {
    const double a = 1 / std::sqrt(3.0), b = 1 / std::sqrt(2.0), c = 1 / std::sqrt(6.0);
    z = {a, a, a, b, 0, -b, c, -2 * c, c};
  }
  const double szCube = double(rows) * columns * depth;
  const double vTolerance[1] = {tolerance * szCube};
  Tarvex3BlockProblem p;
  p.mBlocks = cubes.values.data();
  p.nBlocks = std::size_t(cubes.n);
  p.vTolerance = vTolerance;
  p.dictionary = ThreeWayDictionaryView(
      {y.data(), rows, 2 * rows}, {x.data(), columns, 2 * columns}, {z.data(), depth, nAtomsZ});
  p.largestAtomNorm = p.dictionary.LargestAtomNorm();
  std::printf("| %dx%dx%d over %lux%lux%lu | %zu atoms | %s |", cubes.rows, cubes.columns,
              cubes.depth, static_cast<unsigned long>(2 * rows),
              static_cast<unsigned long>(2 * columns), static_cast<unsigned long>(nAtomsZ),
              p.dictionary.Atoms(), UsesLockStep(p) ? "lock step" : "cube by cube");
  Output perCube, lockStep, lockStepWide, scratch;
  for (std::size_t nWorkers : {std::size_t{1}, nCores}) {
    double best[2] = {1e30, 1e30};
    for (int run = 0; run < nRuns; ++run) {
      best[0] = std::min(best[0], Run(p, TarvexBatchLoop::kPerBlock, nWorkers, scratch));
      best[1] = std::min(best[1], Run(p, TarvexBatchLoop::kLockStep, nWorkers, scratch));
    }
    std::printf(" %zu: %.0f / %.0f cubes/s, x%.2f |", nWorkers, double(p.nBlocks) / best[0],
                double(p.nBlocks) / best[1], best[0] / best[1]);
  }
  Run(p, TarvexBatchLoop::kPerBlock, 1, perCube);
  Run(p, TarvexBatchLoop::kLockStep, 1, lockStep);
  Run(p, TarvexBatchLoop::kLockStep, nCores, lockStepWide);
  double atoms = 0;
  for (double n : perCube.nAtoms) atoms += n;
  const bool sameAtoms =
      perCube.jc == lockStep.jc && perCube.ir == lockStep.ir && perCube.nAtoms == lockStep.nAtoms;
  const std::uint64_t* h = lockStep.counts.nHandedOver;
  std::printf(" %.1f | %s | %.1e / %.1e | %s | %lu: %lu %lu %lu %lu |\n", atoms / double(p.nBlocks),
              sameAtoms ? "yes" : "NO", LargestRelativeDifference(lockStep.pr, perCube.pr),
              LargestRelativeDifference(lockStep.approx, perCube.approx),
              lockStep.SameBits(lockStepWide) ? "yes" : "NO",
              static_cast<unsigned long>(lockStep.counts.HandedOver()),
              static_cast<unsigned long>(h[1]), static_cast<unsigned long>(h[2]),
              static_cast<unsigned long>(h[3]), static_cast<unsigned long>(h[4]));
  return 0;
}
