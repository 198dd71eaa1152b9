// Backward steps: which chosen atom to drop, and the biorthogonal vectors of
// the atoms that stay.
//
// Dropping atom i and re-projecting the signal on the others raises the
// squared residual norm by c_i^2 / ||beta_i||^2 (c_i its coefficient, beta_i
// its biorthogonal vector), so that cost is what the choice minimises; no
// refit is needed to compare the atoms. Only a strictly smaller cost replaces
// the running minimum, so among equal costs the lowest column wins.
#ifndef COMMON_PURSUIT_BACKWARDREMOVAL_H
#define COMMON_PURSUIT_BACKWARDREMOVAL_H

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"

// dd[i] := ||beta_i||^2 for the nBetas columns of mBetaNew.
inline void SquaredColumnNorms(double* mBetaNew, double* dd, lng szSpace, lng nBetas) {
  for (lng i = 0; i < nBetas; ++i) {
    double* column = mBetaNew + Elements(szSpace, i);
    dd[i] = RealInnerProduct(column, column, static_cast<ulng>(szSpace), 1, 1);
  }
}

// The column of least cost; atom 0 is the starting minimum. An empty set
// leaves p at 0 without reading any cost.
template <typename CostOf>
inline void TakeCheapest(lng nBetas, CostOf costOf, ulng& p) {
  p = 0;
  if (nBetas < 1) return;
  double Cp = costOf(0);
  for (lng i = 1; i < nBetas; ++i) {
    const double minTemp = costOf(i);
    if (Cp > minTemp) {
      Cp = minTemp;
      p = static_cast<ulng>(i);
    }
  }
}

// The atom whose removal raises the squared residual norm least, for one
// signal with coefficients vC; dd receives the squared norms of the vectors.
inline void AtomToRemove(double* mBetaNew, double* vC, double* dd, lng szSpace, lng nBetas,
                         ulng& p) {
  SquaredColumnNorms(mBetaNew, dd, szSpace, nBetas);
  TakeCheapest(nBetas, [&](lng i) { return vC[i] * vC[i] / dd[i]; }, p);
}

inline int AtomToRemoveSwapping(double* mBetaNew, double* vC, lng szSpace, lng nBetas) {
  Scratch<double> dd = NewScratch(static_cast<std::size_t>(nBetas));
  ulng p = 0;
  AtomToRemove(mBetaNew, vC, dd.get(), szSpace, nBetas, p);
  return static_cast<int>(p);
}

inline void AtomToRemoveBOOMP(double* mBetaNew, double* vC, double* dd, lng szSpace, lng nBetas,
                              ulng& p) {
  AtomToRemove(mBetaNew, vC, dd, szSpace, nBetas, p);
}

// The same choice for several signals: mC holds the coefficient of signal s
// on atom i at i * nSignals + s, and the cost of atom i is
// sum_s pp[s] * c_si^2 / dd[i], every term divided before it is added.
inline void AtomToRemoveMl(double* mBetaNew, double* mC, double* dd, lng szSpace, ulng nSignals,
                           lng nBetas, ulng& p, double* pp) {
  SquaredColumnNorms(mBetaNew, dd, szSpace, nBetas);
  const auto costOf = [&](lng i) {
    const double* vCoefficients = mC + Elements(nSignals, static_cast<std::size_t>(i));
    double cost = 0.0;
    for (ulng s = 0; s < nSignals; ++s)
      cost += pp[s] * vCoefficients[s] * vCoefficients[s] / dd[i];
    return cost;
  };
  TakeCheapest(nBetas, costOf, p);
}

inline int AtomToRemoveSwappingMl(double* mBetaNew, double* mC, lng szSpace, ulng nSignals,
                                  lng nBetas, double* pp) {
  Scratch<double> dd = NewScratch(static_cast<std::size_t>(nBetas));
  ulng p = 0;
  AtomToRemoveMl(mBetaNew, mC, dd.get(), szSpace, nSignals, nBetas, p, pp);
  return static_cast<int>(p);
}

inline void AtomToRemoveBOOMPMl(double* mBetaNew, double* mC, double* dd, lng szSpace,
                                ulng nSignals, lng nBetas, ulng& p, double* pp) {
  AtomToRemoveMl(mBetaNew, mC, dd, szSpace, nSignals, nBetas, p, pp);
}

// Every column loses its component along the unit vector vBetaRemoved, in one
// product and one rank-one update.
inline void CalcBiorthogonal2(double* mBiorthogonal, double* vBetaRemoved, lng szSignal,
                              lng nBetas) {
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(nBetas));
  MultiplyMatrixVector(mBiorthogonal, vBetaRemoved, alpha.get(), szSignal, nBetas, 'T');
  OuterProduct(mBiorthogonal, vBetaRemoved, alpha.get(), static_cast<ulng>(szSignal),
               static_cast<ulng>(nBetas));
}

// Drops the biorthogonal vector of atom iDeletedAtom of n: the later columns
// close the gap, order kept, and each remaining beta_i loses its component
// along beta_del. beta_del is orthogonal to every remaining atom, so what
// stays is still dual to them and now lies in their span. Column n - 1 is left
// stale; the coefficients are the caller's to recompute.
inline void UpdateBetas(double* mBeta, lng iDeletedAtom, lng m, lng n) {
  Scratch<double> u = NewScratch(static_cast<std::size_t>(m));
  CopyElements(mBeta + Elements(m, iDeletedAtom), u.get(), m);
  Normalize(u.get(), m, 0.0);
  RemoveColumn(mBeta, iDeletedAtom, m, n);
  CalcBiorthogonal2(mBeta, u.get(), m, n - 1);
}

#endif
