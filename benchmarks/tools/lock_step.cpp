// The batch orthogonal pursuit in lock step against the per-block loop, on
// the photograph: 8x8 tiles, every 8x8 patch (sliding by one pixel) and
// 16x16 blocks over 2x redundant DCT dictionaries, each coded to 35 dB
// (squared residual norm below N * 255^2 / 10^3.5). For each, on one worker
// and on nCores, best of several runs with the two loops interleaved:
// blocks/s, GFLOP/s and the fraction of the one-core dgemm peak measured
// here; then whether both loops took the same atoms in the same order, the
// largest difference of coefficients and approximations (relative to the
// largest coefficient and pixel), whether the lock-step outputs are
// bit-identical across thread counts, and the blocks the engine handed to
// the per-block loop, by reason (the near-ties among them), the first
// twelve by their index (0-based; for the patches, row + 505 * column of
// the patch's corner).
//
// GFLOP/s counts the work of a per-block orthogonal pursuit with a Cholesky
// factor, whichever loop ran: for every atom taken the selection product
// Y' R X (in the order of fewer multiplications), the factor's update and
// two triangular solves (4 k^2 for the k-th atom) and the residual (2 N k).
//
//   lock_step PHOTO.f64 [nCores [nRuns [tiles | single]]]
// With "tiles" only the 8x8 tiles are coded, with "single" only the calls
// of one tile each.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Common/MyBLAS.h"
#include "TarvexBlocks/Source/TarvexBlocks.h"
#include "benchmarks/tools/PhotoInputs.h"

namespace {

struct Output {
  Matrix approx, pr, nAtoms;
  std::vector<std::size_t> jc, ir;
  bool operator==(const Output& o) const {
    return approx.size() == o.approx.size() && pr.size() == o.pr.size() &&
           std::memcmp(approx.data(), o.approx.data(), approx.size() * 8) == 0 &&
           std::memcmp(pr.data(), o.pr.data(), pr.size() * 8) == 0 && jc == o.jc && ir == o.ir;
  }
};

// With single (the blocks in float), the lock-step loop in single precision;
// its approximations are widened to double in out after the timing.
double Run(TarvexBlockProblem p, TarvexBatchLoop loop, std::size_t nWorkers, Output& out,
           LockStepCounts* counts = nullptr, const std::vector<float>* single = nullptr) {
  p.loop = loop;
  p.lockStepCounts = counts;
  out.approx.assign(p.nBlocks * p.BlockSize(), 0);
  out.nAtoms.assign(p.nBlocks, 0);
  std::vector<float> singleApprox(single != nullptr ? p.nBlocks * p.BlockSize() : 0);
  const auto start = std::chrono::steady_clock::now();
  BlockColumns columns(p.nBlocks, nWorkers);
  TarvexBlockResults results;
  results.mApprox = single != nullptr ? nullptr : out.approx.data();
  results.vNAtoms = out.nAtoms.data();
  results.columns = &columns;
  StopSource stop;
  if (single != nullptr)
    TarvexBlocks(p, results, nWorkers, stop, LockStepData<float>{single->data(), singleApprox.data()});
  else
    TarvexBlocks(p, results, nWorkers, stop);
  const std::size_t nEntries = columns.Entries();
  out.jc.assign(p.nBlocks + 1, 0);
  out.ir.assign(nEntries, 0);
  out.pr.assign(nEntries, 0);
  columns.Write(out.jc.data(), out.ir.data(), out.pr.data());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::copy(singleApprox.begin(), singleApprox.end(), out.approx.begin());
  return seconds;
}

// side x side blocks whose corners are step apart, nPerSide^2 of them.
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

// The flops of the model above for the atoms each block took.
double ModelFlops(const Output& out, ulng side, ulng nAtoms) {
  const double n = double(side) * side;
  const double selection = 2.0 * (double(nAtoms) * n + double(nAtoms) * side * nAtoms);
  double flops = 0;
  for (double taken : out.nAtoms)
    for (double k = 1; k <= taken; ++k) flops += selection + 4 * k * k + 2 * n * k;
  return flops;
}

// The rate of a large dgemm on this thread (the BLAS on one thread), GFLOP/s.
double DgemmPeak() {
  const ulng n = 1536;
  Matrix a(std::size_t(n) * n, 1.0), b(std::size_t(n) * n, 0.5), c(std::size_t(n) * n, 0);
  double best = 1e30;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    MatrixMultiplyAddBLAS('N', 'N', n, n, n, 1.0, a.data(), n, b.data(), n, 0.0, c.data(), n);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return 2.0 * n * n * n / best / 1e9;
}

// Whether both outputs hold the same atoms in the same order, and their
// largest differences.
void Compare(const Output& a, const Output& b, ulng side, bool& sameAtoms, double& coefficients,
             double& approximations) {
  sameAtoms = a.jc == b.jc && a.ir == b.ir && a.nAtoms == b.nAtoms;
  double largest = 0, diff = 0;
  for (std::size_t i = 0; i < a.pr.size() && i < b.pr.size(); ++i) {
    largest = std::max(largest, std::fabs(a.pr[i]));
    diff = std::max(diff, std::fabs(a.pr[i] - b.pr[i]));
  }
  coefficients = diff / largest;
  largest = 0, diff = 0;
  for (std::size_t i = 0; i < a.approx.size(); ++i) {
    largest = std::max(largest, std::fabs(a.approx[i]));
    diff = std::max(diff, std::fabs(a.approx[i] - b.approx[i]));
  }
  approximations = diff / largest;
  (void)side;
}

// The blocks the engine hands to the per-block loop, with their reasons:
// the engine run chunk by chunk on its own.
void ListHandedOver(const TarvexBlockProblem& p) {
  const LockStepDictionary d = LockStepDictionaryOf(
      p.dictionary.Y(), p.dictionary.X(), p.dictionary.SpaceY(), p.dictionary.SpaceX(),
      p.dictionary.AtomsY(), p.dictionary.AtomsX());
  const char* reasons[] = {"", "near-tie", "floor", "pivot", "residual"};
  const ulng limit = AtomLimit(p.BlockSize(), p.dictionary.AtomsY(), p.dictionary.AtomsX());
  LockStepWorkspace w;
  std::size_t nListed = 0;
  for (std::size_t first = 0; first < p.nBlocks; first += kLockStepChunk) {
    std::vector<LockStepBlock> blocks;
    for (std::size_t b = first; b < std::min(p.nBlocks, first + kLockStepChunk); ++b)
      blocks.push_back(LockStepBlockOf(p, b, TarvexBlockResults{}, limit));
    RunLockStepChunk(d, w, std::span<const LockStepBlock>(blocks), StopPoll{},
                     [](const LockStepEnd&) {},
                     [&](const LockStepBlock& block, LockStepHandOver reason) {
                       if (nListed++ < 12)
                         std::printf("%s block %zu (%s)", nListed == 1 ? "   " : ",",
                                     block.iBlock, reasons[int(reason)]);
                     });
  }
  if (nListed > 0) std::printf("%s\n", nListed > 12 ? ", ..." : "");
}

void Case(const char* label, Matrix& blocks, std::size_t nBlocks, ulng side, std::size_t nCores,
          int nRuns, double peak) {
  Matrix d = DctDictionary(side, 2 * side);
  const double tolerance = double(side) * side * 255.0 * 255.0 / std::pow(10.0, 3.5);
  TarvexBlockProblem p;
  p.mBlocks = blocks.data();
  p.nBlocks = nBlocks;
  p.dictionary = SeparableDictionaryView({d.data(), side, 2 * side}, {d.data(), side, 2 * side});
  p.vTolerance = &tolerance;
  p.largestAtomNorm = 1;
  // The third loop: lock step in single precision, on the blocks rounded to float.
  const std::vector<float> single(blocks.begin(), blocks.begin() + nBlocks * p.BlockSize());
  const TarvexBatchLoop loops[3] = {TarvexBatchLoop::kPerBlock, TarvexBatchLoop::kLockStep,
                                    TarvexBatchLoop::kLockStep};
  const std::vector<float>* singles[3] = {nullptr, nullptr, &single};
  const std::size_t counts[2] = {1, nCores};
  double best[3][2] = {{1e30, 1e30}, {1e30, 1e30}, {1e30, 1e30}};
  Output reference[3], out;
  LockStepCounts handed, handedSingle;
  Run(p, loops[0], 1, reference[0]);
  Run(p, loops[1], 1, reference[1], &handed);
  Run(p, loops[2], 1, reference[2], &handedSingle, singles[2]);
  bool identical = true, identicalSingle = true;
  for (int run = 0; run < nRuns; ++run)
    for (int t = 0; t < 2; ++t)
      for (int l = 0; l < 3; ++l) {
        best[l][t] = std::min(best[l][t], Run(p, loops[l], counts[t], out, nullptr, singles[l]));
        if (l == 1) identical = identical && out == reference[1];
        if (l == 2) identicalSingle = identicalSingle && out == reference[2];
      }
  const double flops = ModelFlops(reference[0], side, 2 * side);
  double atoms = 0;
  for (double n : reference[0].nAtoms) atoms += n;
  std::printf("%s: %zu blocks of %ux%u, %.2f atoms per block, %.0f model flops per block\n", label,
              nBlocks, side, side, atoms / nBlocks, flops / nBlocks);
  std::printf("  %-22s %8s %12s %9s %9s %9s\n", "loop", "threads", "blocks/s", "GFLOP/s",
              "of peak", "vs today");
  const char* names[3] = {"per block (today)", "lock step", "lock step, float32"};
  for (int t = 0; t < 2; ++t)
    for (int l = 0; l < 3; ++l) {
      const double rate = nBlocks / best[l][t];
      std::printf("  %-22s %8zu %12.0f %9.2f %9.3f %9.2f\n", names[l], counts[t], rate,
                  flops / best[l][t] / 1e9, flops / best[l][t] / 1e9 / (peak * counts[t]),
                  best[0][t] / best[l][t]);
    }
  bool sameAtoms = false;
  double coefficients = 0, approximations = 0;
  Compare(reference[0], reference[1], side, sameAtoms, coefficients, approximations);
  std::printf("  same atoms in the same order: %s; largest difference %.1e of the largest "
              "coefficient, %.1e of the largest pixel\n",
              sameAtoms ? "yes" : "NO", coefficients, approximations);
  std::printf("  lock step bit-identical across thread counts: %s; handed to the per-block loop: "
              "%llu of %llu (near-tie %llu, floor %llu, pivot %llu, residual %llu)\n",
              identical ? "yes" : "NO", (unsigned long long)handed.HandedOver(),
              (unsigned long long)handed.nBlocks,
              (unsigned long long)handed.nHandedOver[int(LockStepHandOver::kNearTie)],
              (unsigned long long)handed.nHandedOver[int(LockStepHandOver::kFloor)],
              (unsigned long long)handed.nHandedOver[int(LockStepHandOver::kPivot)],
              (unsigned long long)handed.nHandedOver[int(LockStepHandOver::kResidule)]);
  ListHandedOver(p);
  std::size_t nSame = 0;
  for (std::size_t b = 0; b < nBlocks; ++b) {
    const auto atoms = [&](const Output& o) {
      return std::vector<std::size_t>(o.ir.begin() + o.jc[b], o.ir.begin() + o.jc[b + 1]);
    };
    nSame += reference[2].nAtoms[b] == reference[1].nAtoms[b] && atoms(reference[2]) == atoms(reference[1]);
  }
  double singleDiff = 0, largest = 0;
  for (std::size_t i = 0; i < reference[1].approx.size(); ++i) {
    largest = std::max(largest, std::fabs(reference[1].approx[i]));
    singleDiff = std::max(singleDiff, std::fabs(reference[1].approx[i] - reference[2].approx[i]));
  }
  std::printf("  float32: %.2fx the double lock step on 1 thread, %.2fx on %zu; the same atoms in the "
              "same order on %.2f%% of the blocks; largest difference %.1e of the largest pixel; "
              "bit-identical across thread counts: %s; handed over %llu (near-tie %llu, floor %llu, "
              "pivot %llu)\n",
              best[1][0] / best[2][0], best[1][1] / best[2][1], nCores, 100.0 * nSame / nBlocks,
              singleDiff / largest, identicalSingle ? "yes" : "NO",
              (unsigned long long)handedSingle.HandedOver(),
              (unsigned long long)handedSingle.nHandedOver[int(LockStepHandOver::kNearTie)],
              (unsigned long long)handedSingle.nHandedOver[int(LockStepHandOver::kFloor)],
              (unsigned long long)handedSingle.nHandedOver[int(LockStepHandOver::kPivot)]);
}

// 4096 calls of one 8x8 tile each, on one worker, both loops interleaved.
void SingleBlockCalls(Matrix& blocks, int nRuns) {
  Matrix d = DctDictionary(8, 16);
  const double tolerance = 64 * 255.0 * 255.0 / std::pow(10.0, 3.5);
  TarvexBlockProblem p;
  p.nBlocks = 1;
  p.dictionary = SeparableDictionaryView({d.data(), 8, 16}, {d.data(), 8, 16});
  p.vTolerance = &tolerance;
  p.largestAtomNorm = 1;
  const std::size_t nCalls = blocks.size() / 64;
  double best[2] = {1e30, 1e30};
  Output out;
  const TarvexBatchLoop loops[2] = {TarvexBatchLoop::kPerBlock, TarvexBatchLoop::kLockStep};
  for (int run = 0; run < nRuns; ++run)
    for (int l = 0; l < 2; ++l) {
      double seconds = 0;
      for (std::size_t b = 0; b < nCalls; ++b) {
        p.mBlocks = blocks.data() + 64 * b;
        seconds += Run(p, loops[l], 1, out);
      }
      best[l] = std::min(best[l], seconds);
    }
  std::printf("one 8x8 tile per call, %zu calls on one worker: per block %.2f us a call, lock step "
              "%.2f us (%.2fx)\n",
              nCalls, 1e6 * best[0] / nCalls, 1e6 * best[1] / nCalls, best[0] / best[1]);
}

}  // namespace

int main(int argc, char** argv) {
  Photo photo;
  if (argc < 2 || !ReadPhoto(argv[1], photo)) {
    std::fprintf(stderr, "usage: lock_step PHOTO.f64 [nCores [nRuns]]\n");
    return 1;
  }
  const std::size_t nCores = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  const int nRuns = argc > 3 ? std::atoi(argv[3]) : 5;
  const double peak = DgemmPeak();
  std::printf("one-core dgemm peak (1536^3): %.1f GFLOP/s; %zu cores\n", peak, nCores);
  const ulng tiles = ulng(photo.rows) / 8;
  Matrix t8 = Blocks(photo, 8, tiles, 8);
  if (argc > 4 && std::strcmp(argv[4], "single") == 0) {
    SingleBlockCalls(t8, nRuns);
    return 0;
  }
  Case("8x8 tiles", t8, std::size_t(tiles) * tiles, 8, nCores, nRuns, peak);
  if (argc > 4 && std::strcmp(argv[4], "tiles") == 0) return 0;
  const ulng patches = ulng(photo.rows) - 7;
  Matrix p8 = Blocks(photo, 8, patches, 1);
  Case("8x8 sliding patches", p8, std::size_t(patches) * patches, 8, nCores, std::max(1, nRuns / 2),
       peak);
  const ulng tiles16 = ulng(photo.rows) / 16;
  Matrix t16 = Blocks(photo, 16, tiles16, 16);
  Case("16x16 blocks", t16, std::size_t(tiles16) * tiles16, 16, nCores, nRuns, peak);
  // Beyond the cost rule's grid of 1024 atoms (both loops forced).
  const ulng tiles24 = ulng(photo.rows) / 24;
  Matrix t24 = Blocks(photo, 24, tiles24, 24);
  Case("24x24 blocks (2304 atoms: the per-block loop by the rule)", t24,
       std::size_t(tiles24) * tiles24, 24, nCores, std::max(1, nRuns / 2), peak);
  SingleBlockCalls(t8, nRuns);
  return 0;
}
