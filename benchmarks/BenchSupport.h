// What the benchmark cases share: reproducible inputs, the size grids, the
// FLOP counter, and the plain BLAS calls that a building block is measured
// against.
//
// Every building block is paired with a "limit" case: the same BLAS calls on
// the same shapes, issued directly into buffers allocated once, without the
// block's scratch allocations or bookkeeping. Some blocks have further
// baselines: the block with its scratch allocated once (".preallocated") or
// a cheaper way to the same result (".diagonal"). A baseline family is named
// after its block with such a suffix (".dgemm", ".dgemv", ...), which is how
// the table printed at the end of a run pairs them.
#ifndef BENCHMARKS_BENCH_SUPPORT_H
#define BENCHMARKS_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "MatrixOperations.h"
#include "my_types.h"

// Image sides from a small block to a large single image.
inline constexpr int kImageSides[] = {8, 16, 32, 64, 128, 256};

// Atoms per image side in dictionary Y (columns) and dictionary X (rows). The
// unequal pairs send the selection through each of its two association orders.
inline constexpr int kRedundancyPairs[][2] = {{1, 1}, {2, 2}, {4, 4}, {1, 4}, {4, 1}};

// Numbers of atoms already chosen when a k-dependent step runs.
inline constexpr int kChosenAtoms[] = {16, 64, 256, 1024};

// Largest basis (signal length times k) a case may hold: 256 MiB of doubles.
inline constexpr std::size_t kMaxBasisElements = std::size_t{1} << 25;

// Uniform values in [-1, 1), the same on every run for a given seed.
inline std::vector<double> RandomMatrix(std::size_t rows, std::size_t columns, unsigned seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> values(Elements(rows, columns));
  for (double& value : values) value = uniform(generator);
  return values;
}

// Reports flopsPerIteration as a rate in FLOP/s (printed with SI prefixes).
inline void SetFlopRate(benchmark::State& state, double flopsPerIteration) {
  state.counters["FLOPS"] = benchmark::Counter(
      flopsPerIteration, benchmark::Counter::kIsIterationInvariantRate, benchmark::Counter::kIs1000);
}

// Arguments: image side, atoms per side in Y, atoms per side in X.
inline void SeparableGridArgs(benchmark::internal::Benchmark* family) {
  family->ArgNames({"side", "perSideY", "perSideX"});
  for (int side : kImageSides)
    for (const auto& pair : kRedundancyPairs) family->Args({side, pair[0], pair[1]});
}

// Arguments: image side and number of chosen atoms k, for every k that is
// below the signal length (the basis needs room for column k) and whose
// basis fits the memory cap.
inline void ChosenAtomArgs(benchmark::internal::Benchmark* family) {
  family->ArgNames({"side", "k"});
  for (int side : kImageSides) {
    const std::size_t szSignal = Elements(side, side);
    for (int k : kChosenAtoms)
      if (static_cast<std::size_t>(k) < szSignal && Elements(szSignal, k + 1) <= kMaxBasisElements)
        family->Args({side, k});
  }
}

// Multiplications of the two association orders of A' * R * B, with A
// nRows-by-nAtomsA, R nRows-by-nColumns and B nColumns-by-nAtomsB.
inline std::uint64_t LeftOrderMultiplications(ulng nRows, ulng nColumns, ulng nAtomsA,
                                               ulng nAtomsB) {
  return std::uint64_t{nAtomsA} * nRows * nColumns + std::uint64_t{nAtomsA} * nColumns * nAtomsB;
}
inline std::uint64_t RightOrderMultiplications(ulng nRows, ulng nColumns, ulng nAtomsA,
                                                ulng nAtomsB) {
  return std::uint64_t{nRows} * nColumns * nAtomsB + std::uint64_t{nAtomsA} * nRows * nAtomsB;
}

// FLOPs of A' * R * B in the cheaper order, the order both selections take on
// the square images benchmarked here (for them the smaller intermediate and
// the fewer multiplications coincide).
inline double ThreeFactorFlops(ulng nRows, ulng nColumns, ulng nAtomsA, ulng nAtomsB) {
  const std::uint64_t left = LeftOrderMultiplications(nRows, nColumns, nAtomsA, nAtomsB);
  const std::uint64_t right = RightOrderMultiplications(nRows, nColumns, nAtomsA, nAtomsB);
  return 2.0 * static_cast<double>(left <= right ? left : right);
}

// mProduct := A' * R * B through the intermediate mTemp (room for the larger
// of the two possible intermediates), in the cheaper order: the two dgemm
// calls of a selection step and nothing else.
inline void ThreeFactorProduct(double* mA, double* mR, double* mB, double* mTemp, double* mProduct,
                               ulng nRows, ulng nColumns, ulng nAtomsA, ulng nAtomsB) {
  const int rows = static_cast<int>(nRows), columns = static_cast<int>(nColumns);
  const int atomsA = static_cast<int>(nAtomsA), atomsB = static_cast<int>(nAtomsB);
  if (LeftOrderMultiplications(nRows, nColumns, nAtomsA, nAtomsB) <=
      RightOrderMultiplications(nRows, nColumns, nAtomsA, nAtomsB)) {
    MatrixMultiply(mA, mR, mTemp, rows, atomsA, columns, 'T', 'N');
    MatrixMultiply(mTemp, mB, mProduct, atomsA, columns, atomsB, 'N', 'N');
  } else {
    MatrixMultiply(mR, mB, mTemp, rows, columns, atomsB, 'N', 'N');
    MatrixMultiply(mA, mTemp, mProduct, rows, atomsA, atomsB, 'T', 'N');
  }
}

// One case of a selection over the whole separable dictionary: a square
// residual and dictionaries of side * perSide atoms for each image side.
struct SeparableGridCase {
  ulng side, nAtomsY, nAtomsX;
  std::vector<double> mDictionaryY, mDictionaryX, mResidule;
};

inline SeparableGridCase MakeSeparableGridCase(const benchmark::State& state) {
  const ulng side = static_cast<ulng>(state.range(0));
  const ulng nAtomsY = side * static_cast<ulng>(state.range(1));
  const ulng nAtomsX = side * static_cast<ulng>(state.range(2));
  return {side, nAtomsY, nAtomsX, RandomMatrix(side, nAtomsY, 1), RandomMatrix(side, nAtomsX, 2),
          RandomMatrix(side, side, 3)};
}

inline double SeparableGridFlops(const SeparableGridCase& c) {
  return ThreeFactorFlops(c.side, c.side, c.nAtomsY, c.nAtomsX);
}

// The two dgemm calls of a full selection into buffers allocated once. With
// search the maximum search follows, as in the selection: beside the block
// that shows what its per-call allocations cost. Without it this is the
// BLAS limit of both full selections.
inline void SeparableGridFromBuffers(benchmark::State& state, bool search) {
  SeparableGridCase c = MakeSeparableGridCase(state);
  std::vector<double> mTemp(Elements(c.side, c.nAtomsY > c.nAtomsX ? c.nAtomsY : c.nAtomsX));
  std::vector<double> mInnerProducts(Elements(c.nAtomsY, c.nAtomsX));
  for (auto _ : state) {
    ThreeFactorProduct(c.mDictionaryY.data(), c.mResidule.data(), c.mDictionaryX.data(),
                       mTemp.data(), mInnerProducts.data(), c.side, c.side, c.nAtomsY, c.nAtomsX);
    if (search) benchmark::DoNotOptimize(MaxAbs(mInnerProducts.data(), c.nAtomsY * c.nAtomsX));
    benchmark::ClobberMemory();
  }
  SetFlopRate(state, SeparableGridFlops(c));
}

#endif
