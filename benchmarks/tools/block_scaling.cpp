// Thread scaling of the batch orthogonal pursuit (TarvexBlocks) on 8x8 blocks
// of the photograph, 2x redundant DCT dictionaries, 8 atoms per block: the
// blocks coded and their coefficients written as compressed columns, as
// TarvexBlocks_Mex does, on 1 .. nCores workers. Speed-up and its fraction
// of linear are against one worker, best of several runs (and the median
// runs beside), the thread counts interleaved; the outputs are checked to be
// bit-identical across counts.
//
//   block_scaling PHOTO.f64 [nCores [side]]
// With side (8, 16, 24 or 32) only the tables of that block side are made.
// PHOTO.f64 as for tarvex_engines.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "TarvexBlocks/Source/TarvexBlocks.h"
#include "benchmarks/tools/PhotoInputs.h"

namespace {

// nPerSide^2 blocks of side x side whose corners are step apart.
Matrix Blocks(const Photo& photo, ulng side, ulng nPerSide, ulng step) {
  Matrix blocks;
  blocks.reserve(std::size_t(side) * side * nPerSide * nPerSide);
  for (ulng bc = 0; bc < nPerSide; ++bc)
    for (ulng br = 0; br < nPerSide; ++br)
      for (ulng c = 0; c < side; ++c)
        for (ulng r = 0; r < side; ++r)
          blocks.push_back(photo.values[(br * step + r) + std::size_t(bc * step + c) * photo.rows]);
  return blocks;
}

struct Output {
  Matrix approx, pr;
  std::vector<std::size_t> jc, ir;
  bool operator==(const Output& o) const {
    return std::memcmp(approx.data(), o.approx.data(), approx.size() * 8) == 0 && pr.size() == o.pr.size() &&
           std::memcmp(pr.data(), o.pr.data(), pr.size() * 8) == 0 && jc == o.jc && ir == o.ir;
  }
};

double Run(TarvexBlockProblem& p, std::size_t nWorkers, Output& out) {
  out.approx.assign(p.nBlocks * p.BlockSize(), 0);
  const auto start = std::chrono::steady_clock::now();
  BlockColumns columns(p.nBlocks, nWorkers);
  TarvexBlockResults results;
  results.mApprox = out.approx.data();
  results.columns = &columns;
  StopSource stop;
  TarvexBlocks(p, results, nWorkers, stop);
  const std::size_t nEntries = columns.Entries();
  out.jc.assign(p.nBlocks + 1, 0);
  out.ir.assign(nEntries, 0);
  out.pr.assign(nEntries, 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Scaling(const char* label, Matrix& blocks, std::size_t nBlocks, Matrix& d, std::size_t nCores,
             int nRuns, ulng side = 8, ulng budget = 8,
             TarvexEngine engine = TarvexEngine::kBySize) {
  const double tolerance = 0;
  TarvexBlockProblem p;
  p.mBlocks = blocks.data();
  p.nBlocks = nBlocks;
  p.mDictionaryY = p.mDictionaryX = d.data();
  p.szSpaceY = p.szSpaceX = side;
  p.nAtomsY = p.nAtomsX = 2 * side;
  p.vTolerance = &tolerance;
  p.No = budget;
  p.engine = engine;
  std::vector<std::size_t> counts = {1};
  for (std::size_t n : {2, 4, 8}) if (n < nCores) counts.push_back(n);
  counts.push_back(nCores);
  std::vector<std::vector<double>> times(counts.size());
  Output reference, out;
  Run(p, 1, reference);
  bool identical = true;
  for (int run = 0; run < nRuns; ++run)
    for (std::size_t i = 0; i < counts.size(); ++i) {
      times[i].push_back(Run(p, counts[i], out));
      identical = identical && out == reference;
    }
  std::vector<double> best, median;
  for (std::vector<double>& t : times) {
    std::sort(t.begin(), t.end());
    best.push_back(t.front());
    median.push_back(t[t.size() / 2]);
  }
  std::printf("%s: %zu blocks, outputs bit-identical across thread counts: %s\n", label, nBlocks,
              identical ? "yes" : "NO");
  std::printf("%8s %12s %14s %9s %10s %17s\n", "threads", "seconds", "blocks/s", "speed-up",
              "of linear", "median of linear");
  for (std::size_t i = 0; i < counts.size(); ++i)
    std::printf("%8zu %12.4f %14.0f %9.2f %10.2f %17.2f\n", counts[i], best[i], nBlocks / best[i],
                best[0] / best[i], best[0] / best[i] / counts[i], median[0] / median[i] / counts[i]);
}

}  // namespace

int main(int argc, char** argv) {
  Photo input;
  if (argc < 2 || !ReadPhoto(argv[1], input) || input.rows < 264 || input.columns < 264) {
    std::fprintf(stderr, "usage: block_scaling PHOTO.f64 [nCores [side]]\n");
    return 2;
  }
  const std::size_t nCores =
      argc > 2 ? std::strtoul(argv[2], nullptr, 10) : std::max(1u, std::thread::hardware_concurrency());
  const unsigned long onlySide = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 0;
  const auto wanted = [&](ulng side) { return onlySide == 0 || onlySide == side; };
  Matrix d = DctDictionary(8, 16);
  Matrix tiles = Blocks(input, 8, 64, 8);     // 4096 distinct tiles
  Matrix sliding = Blocks(input, 8, 256, 1);  // 65,536 overlapping blocks
  std::printf("TarvexBlocks, 8x8 blocks of the photograph, 2x DCT, 8 atoms per block, outputs "
              "assembled; best of runs, thread counts interleaved\n");
  if (wanted(8)) {
    Scaling("tiles", tiles, 4096, d, nCores, 25);
    Scaling("sliding blocks", sliding, 65536, d, nCores, 15);
  }
  // Larger blocks, where the cost rule picks the coefficient-space loop
  // for a single image: both loops, to see which wins in a batch.
  for (ulng side : {16u, 24u, 32u}) {
    if (!wanted(side)) continue;
    Matrix large = DctDictionary(side, 2 * side);
    const ulng nPerSide = 512 / side;
    Matrix largeTiles = Blocks(input, side, nPerSide, side);
    const ulng budget = side * side / 8;
    char label[96];
    for (TarvexEngine engine : {TarvexEngine::kGramSchmidt, TarvexEngine::kCoefficientSpace}) {
      std::snprintf(label, sizeof label, "%ux%u tiles, %u atoms, %s loop", side, side, budget,
                    engine == TarvexEngine::kGramSchmidt ? "Gram-Schmidt" : "coefficient-space");
      Scaling(label, largeTiles, std::size_t(nPerSide) * nPerSide, large, nCores, 3, side, budget,
              engine);
    }
  }
  return 0;
}
