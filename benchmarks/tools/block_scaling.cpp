// Thread scaling of the batch orthogonal pursuit (TarvexBlocks) on 8x8 blocks
// of the photograph, 2x redundant DCT dictionaries, 8 atoms per block: the
// blocks coded and their coefficients written as compressed columns, as
// TarvexBlocks_Mex does, on 1 .. nCores workers. Speed-up and its fraction
// of linear are against one worker, best of several runs (and the median
// runs beside), the thread counts interleaved; the outputs are checked to be
// bit-identical across counts.
//
// On a machine whose cores do not all run at the speed of the fastest (a
// virtual machine whose cores share the host's with other guests, say),
// linear is out of reach for any program. So each batch on n threads is
// paired with what n threads reach on their own at that moment: n
// single-worker batches of an n-th of the blocks each, one per thread,
// released together, each timed from the release to its own end (a thread
// the machine wakes late counts, as in the batch; one that runs slowly
// holds up no other), and their rate taken as the blocks over their
// thread-seconds shared out evenly (n blocks / sum of the threads' times:
// what the threads would reach if the work were balanced among them,
// whichever share holds the cheap blocks); the pair's order alternates from
// round to round. "independent" is that rate's fraction of linear, and
// "batch/indep." the batch's rate over its pair's, the median over the
// rounds: what the batch's sharing of the work costs (waking its pool's
// threads, the block counter, the output assembly). Every call on n workers
// follows calls on fewer, so its pool's threads have been asleep; the row
// "b2b" is a call on nCores workers right after another, as in a loop over
// images.
//
//   block_scaling PHOTO.f64 [nCores [side]]
// With side (8, 16, 24 or 32) only the tables of that block side are made.
// PHOTO.f64 as for tarvex_engines.
#include <algorithm>
#include <barrier>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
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

// n threads that each code their own share of a problem's blocks on one
// worker, started together by Round, which returns their rate in blocks per
// second balanced over them (see the top). The threads live as long as the
// object, so no round pays for starting them.
class IndependentThreads {
 public:
  IndependentThreads(const TarvexBlockProblem& p, std::size_t n) : sync_(std::ptrdiff_t(n) + 1) {
    for (std::size_t i = 0; i < n; ++i) {
      TarvexBlockProblem share = p;
      share.mBlocks = p.mBlocks + i * (p.nBlocks / n) * p.BlockSize();
      share.nBlocks = p.nBlocks / n + (i + 1 == n ? p.nBlocks % n : 0);
      shares_.push_back(share);
    }
    seconds_.resize(n);
    for (std::size_t i = 0; i < n; ++i) threads_.emplace_back([this, i] { Serve(i); });
  }
  ~IndependentThreads() {
    stopping_ = true;
    sync_.arrive_and_wait();
    for (std::thread& thread : threads_) thread.join();
  }
  double Round() {
    release_ = std::chrono::steady_clock::now();
    sync_.arrive_and_wait();  // start
    sync_.arrive_and_wait();  // all done
    double threadSeconds = 0, nBlocks = 0;
    for (std::size_t i = 0; i < shares_.size(); ++i) {
      threadSeconds += seconds_[i];
      nBlocks += shares_[i].nBlocks;
    }
    return nBlocks * shares_.size() / threadSeconds;
  }

 private:
  void Serve(std::size_t i) {
    Output out;
    for (;;) {
      sync_.arrive_and_wait();
      if (stopping_) return;
      Run(shares_[i], 1, out);
      const auto end = std::chrono::steady_clock::now();
      seconds_[i] = std::chrono::duration<double>(end - release_).count();
      sync_.arrive_and_wait();
    }
  }

  std::vector<TarvexBlockProblem> shares_;
  std::vector<double> seconds_;
  std::chrono::steady_clock::time_point release_;  // written before the start, read after it
  std::barrier<> sync_;
  bool stopping_ = false;  // written between rounds, read after the barrier
  std::vector<std::thread> threads_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Scaling(const char* label, Matrix& blocks, std::size_t nBlocks, Matrix& d, std::size_t nCores,
             int nRuns, ulng side = 8, ulng budget = 8,
             TarvexEngine engine = TarvexEngine::kBySize) {
  const double tolerance = 0;
  TarvexBlockProblem p;
  p.mBlocks = blocks.data();
  p.nBlocks = nBlocks;
  p.dictionary = SeparableDictionaryView({d.data(), side, 2 * side}, {d.data(), side, 2 * side});
  p.vTolerance = &tolerance;
  p.No = budget;
  p.engine = engine;
  std::vector<std::size_t> counts = {1};
  for (std::size_t n : {2, 4, 8}) if (n < nCores) counts.push_back(n);
  counts.push_back(nCores);
  std::vector<std::vector<double>> times(counts.size()), independent(counts.size()),
      paired(counts.size());
  std::vector<double> followed;  // nCores workers again right after a call on as many
  std::vector<std::unique_ptr<IndependentThreads>> alone(counts.size());
  for (std::size_t i = 1; i < counts.size(); ++i)
    alone[i] = std::make_unique<IndependentThreads>(p, counts[i]);
  Output reference, out;
  Run(p, 1, reference);
  bool identical = true;
  for (int run = 0; run < nRuns; ++run)
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Whichever of the two runs second gains a little (its cores are
      // awake): every other round the independent threads go first.
      const bool independentFirst = i > 0 && run % 2 == 1;
      const double rateBefore = independentFirst ? alone[i]->Round() : 0;
      const double seconds = Run(p, counts[i], out);
      times[i].push_back(seconds);
      identical = identical && out == reference;
      if (i == 0) continue;
      if (i + 1 == counts.size()) followed.push_back(Run(p, counts[i], out));
      const double rate = independentFirst ? rateBefore : alone[i]->Round();
      independent[i].push_back(rate);
      paired[i].push_back(nBlocks / seconds / rate);
    }
  std::printf("%s: %zu blocks, outputs bit-identical across thread counts: %s\n", label, nBlocks,
              identical ? "yes" : "NO");
  std::printf("%11s %10s %12s %9s %10s %8s %12s %8s %12s\n", "threads", "seconds", "blocks/s",
              "speed-up", "of linear", "median", "independent", "median",
              "batch/indep.");
  const double best1 = *std::min_element(times[0].begin(), times[0].end());
  const double median1 = Median(times[0]);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double best = *std::min_element(times[i].begin(), times[i].end());
    std::printf("%11zu %10.4f %12.0f %9.2f %10.2f %8.2f", counts[i], best, nBlocks / best,
                best1 / best, best1 / best / counts[i], median1 / Median(times[i]) / counts[i]);
    if (i == 0) {
      std::printf("\n");
      continue;
    }
    const double linear = double(counts[i]) * nBlocks / best1;
    const double bestIndependent = *std::max_element(independent[i].begin(), independent[i].end());
    const double medianIndependent = Median(independent[i]) * median1 / (double(counts[i]) * nBlocks);
    std::printf(" %12.2f %8.2f %12.2f\n", bestIndependent / linear, medianIndependent,
                Median(paired[i]));
  }
  const double best = *std::min_element(followed.begin(), followed.end());
  std::printf("%8zu b2b %10.4f %12.0f %9.2f %10.2f %8.2f\n", nCores, best, nBlocks / best,
              best1 / best, best1 / best / nCores, median1 / Median(followed) / nCores);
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
