// The k-dependent steps of the orthogonal pursuit: the Gram-Schmidt sweep
// with its two re-orthogonalisation passes, and the biorthogonal update,
// against the level-2 BLAS calls that compute the same quantities.
#include "BenchSupport.h"
#include "Pursuit/SeparableOMP.h"

#include <cmath>

namespace {

// k basis columns (and the slot of column k) of roughly unit norm, and the
// new atom. Unit-norm columns keep the repeated projections bounded, as they
// are in a pursuit, so no case runs into overflow or subnormal values.
struct BasisCase {
  lng szSignal, k;
  std::vector<double> mBasis, vAtom;
};

BasisCase MakeBasisCase(const benchmark::State& state) {
  const ulng side = static_cast<ulng>(state.range(0));
  const lng szSignal = static_cast<lng>(Elements(side, side));
  const lng k = static_cast<lng>(state.range(1));
  BasisCase c{szSignal, k, RandomMatrix(szSignal, k + 1, 7), RandomMatrix(szSignal, 1, 8)};
  const double unitScale = std::sqrt(3.0 / szSignal);  // uniform [-1, 1) has variance 1/3
  for (double& value : c.mBasis) value *= unitScale;
  return c;
}

double* Column(std::vector<double>& m, lng szSignal, lng i) {
  return m.data() + Elements(static_cast<std::size_t>(szSignal), static_cast<std::size_t>(i));
}

// One sweep and two passes, each a dgemv for the k coefficients and k daxpy.
constexpr int kGramSchmidtPasses = 3;

double GramSchmidtFlops(const BasisCase& c) {
  return kGramSchmidtPasses * 4.0 * c.szSignal * c.k;
}

void GramSchmidtCase(benchmark::State& state) {
  BasisCase c = MakeBasisCase(state);
  for (auto _ : state) {
    OrthogonalizeOMP(c.mBasis.data(), c.vAtom.data(), c.szSignal, c.k);
    Reorthognalize(c.mBasis.data(), c.szSignal, c.k, kGramSchmidtPasses - 1);
    benchmark::ClobberMemory();
  }
  SetFlopRate(state, GramSchmidtFlops(c));
}

// vTarget := vTarget - Q * (Q' * vSource) over the first k columns of Q, by
// two dgemv calls; alpha receives Q' * vSource.
void ProjectOut(double* mQ, double* vSource, double* vTarget, double* alpha, lng szSignal, lng k) {
  const blas_int m = szSignal, n = k, one = 1;
  const double plusOne = 1.0, minusOne = -1.0, zero = 0.0;
  dgemv_("T", &m, &n, &plusOne, mQ, &m, vSource, &one, &zero, alpha, &one);
  dgemv_("N", &m, &n, &minusOne, mQ, &m, alpha, &one, &plusOne, vTarget, &one);
}

// The same three projections, each as one dgemv for the coefficients and one
// dgemv that subtracts the whole projection at once.
void GramSchmidtLimit(benchmark::State& state) {
  BasisCase c = MakeBasisCase(state);
  double* columnK = Column(c.mBasis, c.szSignal, c.k);
  std::vector<double> alpha(static_cast<std::size_t>(c.k));
  for (auto _ : state) {
    CopyElements(c.vAtom.data(), columnK, c.szSignal);
    ProjectOut(c.mBasis.data(), c.vAtom.data(), columnK, alpha.data(), c.szSignal, c.k);
    for (int pass = 1; pass < kGramSchmidtPasses; ++pass)
      ProjectOut(c.mBasis.data(), columnK, columnK, alpha.data(), c.szSignal, c.k);
    benchmark::ClobberMemory();
  }
  SetFlopRate(state, GramSchmidtFlops(c));
}

// The new atom's orthonormal form is the atom over its norm, which makes the
// update of the first k columns a projection: repeating it changes nothing
// after the first iteration, so every iteration sees the same values.
struct BiorthogonalCase {
  BasisCase basis;
  std::vector<double> vOrthogonalAtom;
  double normAtom;
};

BiorthogonalCase MakeBiorthogonalCase(const benchmark::State& state) {
  BiorthogonalCase c{MakeBasisCase(state), {}, 0.0};
  c.vOrthogonalAtom = c.basis.vAtom;
  c.normAtom = Normalize(c.vOrthogonalAtom.data(), c.basis.szSignal, 0.0);
  return c;
}

// dgemv for the k inner products, dger for the rank-one update, and the
// scalings of the coefficients and of the new column.
double BiorthogonalFlops(const BasisCase& c) {
  return 4.0 * c.szSignal * c.k + c.szSignal + c.k;
}

void CalcBiorthogonalCase(benchmark::State& state) {
  BiorthogonalCase c = MakeBiorthogonalCase(state);
  BasisCase& b = c.basis;
  for (auto _ : state) {
    CalcBiorthogonal(b.mBasis.data(), b.vAtom.data(), c.vOrthogonalAtom.data(), c.normAtom,
                     b.szSignal, b.k);
    benchmark::ClobberMemory();
  }
  SetFlopRate(state, BiorthogonalFlops(b));
}

// The two level-2 calls of the update, dgemv for the k inner products and
// dger for the rank-one update, on the same shapes. Taking the inner
// products with the unit vector keeps the update a projection without the
// scaling between the two calls.
void CalcBiorthogonalLimit(benchmark::State& state) {
  BiorthogonalCase c = MakeBiorthogonalCase(state);
  BasisCase& b = c.basis;
  std::vector<double> alpha(static_cast<std::size_t>(b.k));
  for (auto _ : state) {
    MultiplyMatrixVector(b.mBasis.data(), c.vOrthogonalAtom.data(), alpha.data(), b.szSignal, b.k,
                         'T');
    OuterProduct(b.mBasis.data(), c.vOrthogonalAtom.data(), alpha.data(),
                 static_cast<ulng>(b.szSignal), static_cast<ulng>(b.k));
    benchmark::ClobberMemory();
  }
  SetFlopRate(state, 4.0 * b.szSignal * b.k);
}

}  // namespace

BENCHMARK(GramSchmidtCase)->Name("OrthogonalizeOMP+Reorthognalize")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(GramSchmidtLimit)->Name("OrthogonalizeOMP+Reorthognalize.dgemv")
    ->Apply(ChosenAtomArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalcBiorthogonalCase)->Name("CalcBiorthogonal")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CalcBiorthogonalLimit)->Name("CalcBiorthogonal.dgemv_dger")->Apply(ChosenAtomArgs)
    ->Unit(benchmark::kMicrosecond);
