// The projected pursuit's selections when the inner products are kept by
// updates: what replaces ChooseAtomQuenlo in a free step (one rank-one update
// of the grid, its maximum and the check for a close rival) and what replaces
// ChooseAtomProjMP2D in a projection step (k gathered products, the maximum
// and the check). Named after the selection they replace with the suffix
// ".updates", so the table at the end gives selection time / update time.
#include "BenchSupport.h"
#include "Pursuit/InnerProductUpdates.h"

namespace {

// A full grid of inner products with the Gram matrices of both dictionaries.
struct GridUpdateCase {
  SeparableGridCase grid;
  std::vector<double> mGramY, mGramX, mInnerProducts;
};

GridUpdateCase MakeGridUpdateCase(const benchmark::State& state) {
  GridUpdateCase c{MakeSeparableGridCase(state), {}, {}, {}};
  const SeparableGridCase& g = c.grid;
  c.mGramY.resize(Elements(g.nAtomsY, g.nAtomsY));
  c.mGramX.resize(Elements(g.nAtomsX, g.nAtomsX));
  c.mInnerProducts = RandomMatrix(g.nAtomsY, g.nAtomsX, 7);
  FormGram(c.grid.mDictionaryY.data(), g.side, g.nAtomsY, c.mGramY.data());
  FormGram(c.grid.mDictionaryX.data(), g.side, g.nAtomsX, c.mGramX.data());
  return c;
}

void GridUpdate(benchmark::State& state) {
  GridUpdateCase c = MakeGridUpdateCase(state);
  const SeparableGridCase& g = c.grid;
  const ulng nPairs = g.nAtomsY * g.nAtomsX;
  ulng iY = 0, iX = 0;
  for (auto _ : state) {
    // A tiny step keeps the grid's values where they are over many iterations.
    UpdateInnerProductGrid(c.mInnerProducts.data(), c.mGramY.data(), c.mGramX.data(), g.nAtomsY,
                           g.nAtomsX, iY, iX, 1e-9);
    const ulng best = MaxAbs(c.mInnerProducts.data(), nPairs);
    benchmark::DoNotOptimize(HasCloseRival(c.mInnerProducts.data(), nPairs, best, 1e-12));
    iY = (iY + 7) % g.nAtomsY;
    iX = (iX + 3) % g.nAtomsX;
  }
  SetFlopRate(state, 2.0 * nPairs);
}

// k chosen pairs of 2x redundant dictionaries, with their Gram matrices.
struct PairUpdateCase {
  ulng side, nAtoms, nAtomsPerSide;
  std::vector<double> mGram, vInnerProducts;
  std::vector<std::size_t> vIColumn, vIRow;
};

PairUpdateCase MakePairUpdateCase(const benchmark::State& state) {
  PairUpdateCase c;
  c.side = static_cast<ulng>(state.range(0));
  c.nAtoms = static_cast<ulng>(state.range(1));
  c.nAtomsPerSide = 2 * c.side;
  std::vector<double> mDict = RandomMatrix(c.side, c.nAtomsPerSide, 8);
  c.mGram.resize(Elements(c.nAtomsPerSide, c.nAtomsPerSide));
  FormGram(mDict.data(), c.side, c.nAtomsPerSide, c.mGram.data());
  c.vInnerProducts = RandomMatrix(c.nAtoms, 1, 9);
  std::mt19937 engine(10);
  std::uniform_int_distribution<ulng> index(0, c.nAtomsPerSide - 1);
  for (ulng k = 0; k < c.nAtoms; ++k) {
    c.vIColumn.push_back(index(engine));
    c.vIRow.push_back(index(engine));
  }
  return c;
}

void PairUpdate(benchmark::State& state) {
  PairUpdateCase c = MakePairUpdateCase(state);
  ulng k = 0;
  for (auto _ : state) {
    UpdatePairInnerProducts(c.vInnerProducts.data(), c.mGram.data(), c.mGram.data(),
                            c.nAtomsPerSide, c.nAtomsPerSide, c.vIColumn.data(), c.vIRow.data(),
                            c.nAtoms, c.vIColumn[k], c.vIRow[k], 1e-9);
    const ulng best = MaxAbs(c.vInnerProducts.data(), c.nAtoms);
    benchmark::DoNotOptimize(HasCloseRival(c.vInnerProducts.data(), c.nAtoms, best, 1e-12));
    k = (k + 1) % c.nAtoms;
  }
  SetFlopRate(state, 3.0 * c.nAtoms);
}

}  // namespace

BENCHMARK(GridUpdate)->Name("ChooseAtomQuenlo.updates")->Apply(SeparableGridArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PairUpdate)->Name("ChooseAtomProjMP2D.updates")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
