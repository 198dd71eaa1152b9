// The least-squares update of one factor with the other factor and the codes
// fixed, from its normal equations, and the renormalisation that follows.
//
// For a factor F (szFree x nFree) and the sums A = sum_p P_p W_p' and
// G = sum_p W_p W_p' over the patches P_p ~ F W_p, the update
//   F = argmin sum_p ||P_p - F W_p||^2  =  A G^-1
// is a system of nFree unknowns per row of F, solved here by a Cholesky
// factorisation of G once for every row. With masks, the sums run over the
// known pixels only and every row has a G of its own. Atoms no patch uses have a zero
// row and column in G: they are left out of the system and keep their old
// values (the learner replaces them afterwards).
#ifndef LEARN_SOURCE_NORMAL_EQUATIONS_H
#define LEARN_SOURCE_NORMAL_EQUATIONS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "my_types.h"

// In place, the lower Cholesky factor of the symmetric k x k matrix mG plus
// ridge on the diagonal. False when a pivot is not clearly positive.
inline bool CholeskyFactor(std::vector<double>& mG, std::size_t k, double ridge, double floor) {
  for (std::size_t j = 0; j < k; ++j) {
    double pivot = mG[j + j * k] + ridge;
    for (std::size_t l = 0; l < j; ++l) pivot -= mG[j + l * k] * mG[j + l * k];
    if (!(pivot > floor)) return false;
    const double root = std::sqrt(pivot);
    mG[j + j * k] = root;
    for (std::size_t i = j + 1; i < k; ++i) {
      double value = mG[i + j * k];
      for (std::size_t l = 0; l < j; ++l) value -= mG[i + l * k] * mG[j + l * k];
      mG[i + j * k] = value / root;
    }
  }
  return true;
}

// Solves L L' x = b in place, L from CholeskyFactor.
inline void CholeskySolve(const std::vector<double>& mL, std::size_t k, double* vB) {
  for (std::size_t i = 0; i < k; ++i) {
    double value = vB[i];
    for (std::size_t l = 0; l < i; ++l) value -= mL[i + l * k] * vB[l];
    vB[i] = value / mL[i + i * k];
  }
  for (std::size_t i = k; i-- > 0;) {
    double value = vB[i];
    for (std::size_t l = i + 1; l < k; ++l) value -= mL[l + i * k] * vB[l];
    vB[i] = value / mL[i + i * k];
  }
}

// Rows iFirst to iFirst + nRows - 1 of F = A G^-1 on the atoms in use there
// (a positive diagonal of G); the others keep their values.
//
//   mFree  szFree x nFree, updated;  mA szFree x nFree;  mG nFree x nFree
inline void SolveRows(double* mFree, const double* mA, const double* mG, ulng szFree, ulng nFree,
                      ulng iFirst, ulng nRows) {
  std::vector<std::size_t> vUsed;
  double largestDiagonal = 0;
  for (std::size_t a = 0; a < nFree; ++a) {
    const double diagonal = mG[a + a * nFree];
    if (diagonal > 0) vUsed.push_back(a);
    largestDiagonal = std::max(largestDiagonal, diagonal);
  }
  const std::size_t k = vUsed.size();
  if (k == 0) return;
  std::vector<double> mSystem(k * k);
  auto load = [&] {
    for (std::size_t j = 0; j < k; ++j)
      for (std::size_t i = 0; i < k; ++i) mSystem[i + j * k] = mG[vUsed[i] + vUsed[j] * nFree];
  };
  // Exact least squares when G is well within positive definite; a ridge of
  // a relative 1e-10 only when two atoms in use are all but dependent.
  const double floor = 1e-14 * largestDiagonal;
  load();
  if (!CholeskyFactor(mSystem, k, 0, floor)) {
    load();
    if (!CholeskyFactor(mSystem, k, 1e-10 * largestDiagonal, floor)) return;
  }
  std::vector<double> vRow(k);
  for (std::size_t i = iFirst; i < iFirst + nRows; ++i) {
    for (std::size_t j = 0; j < k; ++j) vRow[j] = mA[i + vUsed[j] * szFree];
    CholeskySolve(mSystem, k, vRow.data());
    for (std::size_t j = 0; j < k; ++j) mFree[i + vUsed[j] * szFree] = vRow[j];
  }
}

// F = A G^-1, one G for every row: the patches fully known.
inline void SolveFactor(double* mFree, const double* mA, const double* mG, ulng szFree,
                        ulng nFree) {
  SolveRows(mFree, mA, mG, szFree, nFree, 0, szFree);
}

// With masks every row i of F has normal equations of its own, over the
// known pixels of its row (a column for X) of each patch: G_i at
// mG + i * nFree^2.
inline void SolveMaskedFactor(double* mFree, const double* mA, const double* mG, ulng szFree,
                              ulng nFree) {
  for (ulng i = 0; i < szFree; ++i)
    SolveRows(mFree, mA, mG + Elements(i, Elements(nFree, nFree)), szFree, nFree, i, 1);
}

// -2 <F, A> + <F'F, G> over rows iFirst to iFirst + nRows - 1 of F and A.
inline double FitTerms(const double* mFree, const double* mA, const double* mG, ulng szFree,
                       ulng nFree, ulng iFirst, ulng nRows) {
  double cross = 0, quadratic = 0;
  for (std::size_t a = 0; a < nFree; ++a) {
    const double* vA = mFree + a * szFree;
    for (std::size_t i = iFirst; i < iFirst + nRows; ++i) cross += vA[i] * mA[i + a * szFree];
    for (std::size_t b = 0; b < nFree; ++b) {
      const double g = mG[a + b * nFree];
      if (g == 0) continue;
      const double* vB = mFree + b * szFree;
      double product = 0;
      for (std::size_t i = iFirst; i < iFirst + nRows; ++i) product += vA[i] * vB[i];
      quadratic += g * product;
    }
  }
  return quadratic - 2 * cross;
}

// sum_p ||P_p - F W_p||^2 = sum_p ||P_p||^2 - 2 <F, A> + <F'F, G>; with masks
// (masked true) the sum of every row's terms with its own G_i.
inline double SquaredErrorOf(const double* mFree, const double* mA, const double* mG,
                             double patchEnergy, ulng szFree, ulng nFree, bool masked = false) {
  double terms = 0;
  if (!masked)
    terms = FitTerms(mFree, mA, mG, szFree, nFree, 0, szFree);
  else
    for (ulng i = 0; i < szFree; ++i)
      terms += FitTerms(mFree, mA, mG + Elements(i, Elements(nFree, nFree)), szFree, nFree, i, 1);
  return std::max(0.0, patchEnergy + terms);
}

// Scales every column of F to unit norm and returns the norms it had (0 for
// a zero column, left as it is), so that the codes can take the scale.
inline std::vector<double> NormaliseColumns(double* mFree, ulng szFree, ulng nFree) {
  std::vector<double> vNorm(nFree);
  for (std::size_t a = 0; a < nFree; ++a) {
    double* vAtom = mFree + a * szFree;
    double sumSquares = 0;
    for (std::size_t i = 0; i < szFree; ++i) sumSquares += vAtom[i] * vAtom[i];
    vNorm[a] = std::sqrt(sumSquares);
    if (vNorm[a] > 0)
      for (std::size_t i = 0; i < szFree; ++i) vAtom[i] /= vNorm[a];
  }
  return vNorm;
}

#endif
