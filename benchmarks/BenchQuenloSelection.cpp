// The projected pursuit's two selections: over the whole separable
// dictionary at every matching-pursuit step, and over the chosen pairs at
// every step of a projection pass.
#include "BenchSupport.h"
#include "Pursuit/SeparableSelection.h"

namespace {

void ChooseAtomQuenloCase(benchmark::State& state) {
  SeparableGridCase c = MakeSeparableGridCase(state);
  double maxInnerProduct = 0.0;
  std::size_t iAtomColumn = 0, iAtomRow = 0, iAtomColumnRow = 0;
  for (auto _ : state) {
    ChooseAtomQuenlo(c.mDictionaryY.data(), c.mDictionaryX.data(), c.mResidule.data(), c.side,
                     c.side, c.nAtomsY, c.nAtomsX, maxInnerProduct, iAtomColumn, iAtomRow,
                     iAtomColumnRow);
    benchmark::DoNotOptimize(iAtomColumnRow);
  }
  SetFlopRate(state, SeparableGridFlops(c));
}

// The k chosen pairs of a projection pass: column p of both compact
// dictionaries forms pair p.
struct ChosenPairsCase {
  ulng side, nAtoms;
  std::vector<double> mDictColumns, mDictRows, mResidule;
};

ChosenPairsCase MakeChosenPairsCase(const benchmark::State& state) {
  const ulng side = static_cast<ulng>(state.range(0));
  const ulng nAtoms = static_cast<ulng>(state.range(1));
  return {side, nAtoms, RandomMatrix(side, nAtoms, 4), RandomMatrix(side, nAtoms, 5),
          RandomMatrix(side, side, 6)};
}

// What the k inner products need: one product of the residual with a
// dictionary and one dot per pair.
double DiagonalFlops(const ChosenPairsCase& c) {
  return 2.0 * c.side * c.side * c.nAtoms + 2.0 * c.side * c.nAtoms;
}

// Both rates are reported: FLOPS counts what a case computes, usefulFLOPS
// only the diagonal's work, so the latter compares the cases on equal terms.
void SetChosenPairsRates(benchmark::State& state, const ChosenPairsCase& c, double flops) {
  SetFlopRate(state, flops);
  state.counters["usefulFLOPS"] = benchmark::Counter(
      DiagonalFlops(c), benchmark::Counter::kIsIterationInvariantRate, benchmark::Counter::kIs1000);
}

void ChooseAtomProjMP2DCase(benchmark::State& state) {
  ChosenPairsCase c = MakeChosenPairsCase(state);
  double maxInnerProduct = 0.0;
  std::size_t iAtom = 0;
  for (auto _ : state) {
    ChooseAtomProjMP2D(c.mDictColumns.data(), c.mDictRows.data(), c.mResidule.data(), c.side,
                       c.side, c.nAtoms, maxInnerProduct, iAtom);
    benchmark::DoNotOptimize(iAtom);
  }
  SetChosenPairsRates(state, c, DiagonalFlops(c));
}

// The whole square product and the search along its diagonal, into buffers
// allocated once: the formulation that reads nAtoms of its nAtoms^2 results,
// kept beside the selection to show what computing the diagonal alone saves.
void ChooseAtomProjMP2DFullSquare(benchmark::State& state) {
  ChosenPairsCase c = MakeChosenPairsCase(state);
  std::vector<double> mTemp(Elements(c.side, c.nAtoms));
  std::vector<double> mInnerProducts(Elements(c.nAtoms, c.nAtoms));
  for (auto _ : state) {
    ThreeFactorProduct(c.mDictColumns.data(), c.mResidule.data(), c.mDictRows.data(),
                       mTemp.data(), mInnerProducts.data(), c.side, c.side, c.nAtoms, c.nAtoms);
    benchmark::DoNotOptimize(MaxAbsDiag(mInnerProducts.data(), c.nAtoms));
  }
  SetChosenPairsRates(state, c, ThreeFactorFlops(c.side, c.side, c.nAtoms, c.nAtoms));
}

// The BLAS limit of the selection: its one matrix product, into a buffer
// allocated once.
void ChooseAtomProjMP2DLimit(benchmark::State& state) {
  ChosenPairsCase c = MakeChosenPairsCase(state);
  const int side = static_cast<int>(c.side), nAtoms = static_cast<int>(c.nAtoms);
  std::vector<double> mLeft(Elements(c.nAtoms, c.side));
  for (auto _ : state) {
    MatrixMultiply(c.mDictColumns.data(), c.mResidule.data(), mLeft.data(), side, nAtoms, side,
                   'T', 'N');
    benchmark::ClobberMemory();
  }
  SetChosenPairsRates(state, c, DiagonalFlops(c));
}

}  // namespace

BENCHMARK(ChooseAtomQuenloCase)->Name("ChooseAtomQuenlo")->Apply(SeparableGridArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeparableGridFromBuffers, preallocated, true)->Name("ChooseAtomQuenlo.preallocated")
    ->Apply(SeparableGridArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeparableGridFromBuffers, dgemm, false)->Name("ChooseAtomQuenlo.dgemm")
    ->Apply(SeparableGridArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChooseAtomProjMP2DCase)->Name("ChooseAtomProjMP2D")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ChooseAtomProjMP2DFullSquare)->Name("ChooseAtomProjMP2D.fullsquare")
    ->Apply(ChosenAtomArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChooseAtomProjMP2DLimit)->Name("ChooseAtomProjMP2D.dgemm")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
