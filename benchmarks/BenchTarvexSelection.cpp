// The orthogonal pursuit's atom selection over the whole separable
// dictionary, against the two dgemm calls it is made of.
#include "BenchSupport.h"
#include "Pursuit/SeparableOMP.h"

namespace {

// Times ChooseAtomTarvex on inputs built once before the timed loop; nothing between calls changes
// them, so the two buffer baselines registered below measure the same shapes.
void ChooseAtomTarvexCase(benchmark::State& state) {
  SeparableGridCase c = MakeSeparableGridCase(state);
  double maxValue = 0.0;
  ulng maxIndexY = 0, maxIndexX = 0, maxIndexXY = 0;
  for (auto _ : state) {
    // Atom counts come before the sides here, the reverse of ChooseAtomQuenlo; swapped arguments
    // would still compile.
    ChooseAtomTarvex(c.mDictionaryY.data(), c.mDictionaryX.data(), c.mResidule.data(), c.nAtomsY,
                     c.nAtomsX, c.side, c.side, maxValue, maxIndexY, maxIndexX, maxIndexXY);
    benchmark::DoNotOptimize(maxIndexXY);
  }
  // Counts the two products only, not the maximum search: side 8 with 8 by 8 atoms gives 2 * (512
  // + 512) = 2048.
  SetFlopRate(state, SeparableGridFlops(c));
}

}  // namespace

BENCHMARK(ChooseAtomTarvexCase)->Name("ChooseAtomTarvex")->Apply(SeparableGridArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeparableGridFromBuffers, preallocated, true)->Name("ChooseAtomTarvex.preallocated")
    ->Apply(SeparableGridArgs)->Unit(benchmark::kMicrosecond);
// False drops the maximum search, leaving the products alone.
BENCHMARK_CAPTURE(SeparableGridFromBuffers, dgemm, false)->Name("ChooseAtomTarvex.dgemm")
    ->Apply(SeparableGridArgs)->Unit(benchmark::kMicrosecond);
