// What the BLAS does when many threads issue the small calls of a batch at
// once: the calls of one orthogonal-pursuit step on one block (the two dgemm
// of the selection over a 2x redundant dictionary and the six dgemv of the
// Gram-Schmidt passes against k chosen atoms), issued by 1 or all-cores
// threads, each on buffers of its own, with the BLAS's own threading left
// at one thread or switched to one thread per core. Items per second is the
// rate of steps summed over the threads; compare the "blasThreads" rows at
// one thread count. ConcurrentSmallProductStep issues the same products
// through the code the pursuits use (SmallProduct.h), which takes no lock.
#include <dlfcn.h>

#include "Batch/ThreadCount.h"
#include "BenchSupport.h"
#include "SmallProduct.h"

namespace {

// OpenBLAS's thread switch, looked up as the batch plug-ins do; without it
// the cases run with whatever the library does.
void SetBlasThreads(int nThreads) {
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads")))
    set(nThreads);
}

void SetCaseBlasThreads(const benchmark::State& state) {
  SetBlasThreads(static_cast<int>(state.range(2)));
}
void RestoreOneBlasThread(const benchmark::State&) { SetBlasThreads(1); }

void ConcurrentPursuitStep(benchmark::State& state) {
  const ulng side = static_cast<ulng>(state.range(0));
  const lng k = static_cast<lng>(state.range(1));
  const ulng nAtoms = 2 * side;
  const lng szSignal = static_cast<lng>(side * side);
  std::vector<double> mY = RandomMatrix(side, nAtoms, 1), mX = RandomMatrix(side, nAtoms, 2);
  std::vector<double> mR = RandomMatrix(side, side, 3), mTemp(Elements(nAtoms, side));
  std::vector<double> mGrid(Elements(nAtoms, nAtoms));
  std::vector<double> mQ = RandomMatrix(szSignal, k + 1, 4), vAlpha(k);
  for (auto _ : state) {
    ThreeFactorProduct(mY.data(), mR.data(), mX.data(), mTemp.data(), mGrid.data(), side, side,
                       nAtoms, nAtoms);
    for (int pass = 0; pass < 3; ++pass) {
      MultiplyMatrixVector(mQ.data(), mQ.data() + Elements(szSignal, k), vAlpha.data(), szSignal,
                           k, 'T');
      AddMatrixVector(mQ.data() + Elements(szSignal, k), mQ.data(), vAlpha.data(), -1e-3,
                      szSignal, k, 'N');
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void ConcurrentSmallProductStep(benchmark::State& state) {
  const ulng side = static_cast<ulng>(state.range(0));
  const lng k = static_cast<lng>(state.range(1));
  const int nAtoms = static_cast<int>(2 * side), s = static_cast<int>(side);
  const lng szSignal = static_cast<lng>(side * side);
  std::vector<double> mY = RandomMatrix(side, nAtoms, 1), mX = RandomMatrix(side, nAtoms, 2);
  std::vector<double> mR = RandomMatrix(side, side, 3), mTemp(Elements(nAtoms, side));
  std::vector<double> mGrid(Elements(nAtoms, nAtoms));
  std::vector<double> mQ = RandomMatrix(szSignal, k + 1, 4), vAlpha(k);
  for (auto _ : state) {
    MultiplySmallOrBlas(mY.data(), mR.data(), mTemp.data(), s, nAtoms, s, 'T', 'N');
    MultiplySmallOrBlas(mTemp.data(), mX.data(), mGrid.data(), nAtoms, s, nAtoms, 'N', 'N');
    for (int pass = 0; pass < 3; ++pass) {
      MultiplyMatrixVectorSmallOrBlas(mQ.data(), mQ.data() + Elements(szSignal, k), vAlpha.data(),
                                      szSignal, k, 'T');
      AddMatrixVectorSmallOrBlas(mQ.data() + Elements(szSignal, k), mQ.data(), vAlpha.data(),
                                 -1e-3, szSignal, k, 'N');
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void ConcurrentStepArgs(benchmark::internal::Benchmark* family) {
  const int nCores = static_cast<int>(UsableCores());
  family->ArgNames({"side", "k", "blasThreads"});
  for (int side : {8, 16, 32})
    for (int blasThreads : {1, nCores}) family->Args({side, side * side / 4, blasThreads});
  family->Setup(SetCaseBlasThreads)->Teardown(RestoreOneBlasThread)->UseRealTime();
  family->Threads(1)->Threads(nCores);
}

}  // namespace

void ConcurrentSmallProductArgs(benchmark::internal::Benchmark* family) {
  family->ArgNames({"side", "k"});
  for (int side : {8, 16, 32}) family->Args({side, side * side / 4});
  family->UseRealTime()->Threads(1)->Threads(static_cast<int>(UsableCores()));
}

BENCHMARK(ConcurrentPursuitStep)->Apply(ConcurrentStepArgs);
BENCHMARK(ConcurrentSmallProductStep)->Apply(ConcurrentSmallProductArgs);
