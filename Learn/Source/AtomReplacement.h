// Replacing the atoms of a factor that the coding no longer uses, or that
// have come to nearly duplicate another, by the dominant directions of the
// worst-coded patches' residuals: each fresh pair y x' is the best rank-one
// fit of what the dictionary misses most.
#ifndef LEARN_SOURCE_ATOM_REPLACEMENT_H
#define LEARN_SOURCE_ATOM_REPLACEMENT_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

#include "LearnProblem.h"
#include "SparseCodes.h"
#include "my_types.h"

// Atoms whose |cosine| with an earlier atom is above this are duplicates.
inline constexpr double kDuplicateCosine = 0.99;

// The atoms of F (szFree x nFree, unit or zero columns) to replace: those no
// patch used (vUsage 0), zero ones, and those within kDuplicateCosine of an
// earlier atom that is kept.
inline std::vector<ulng> AtomsToReplace(const double* mFree, ulng szFree, ulng nFree,
                                        const std::vector<double>& vUsage,
                                        const std::vector<double>& vNorm) {
  std::vector<ulng> vReplace;
  std::vector<bool> kept(nFree, false);
  for (ulng a = 0; a < nFree; ++a) {
    bool replace = vUsage[a] == 0 || vNorm[a] == 0;
    for (ulng b = 0; b < a && !replace; ++b) {
      if (!kept[b]) continue;
      double cosine = 0;
      for (ulng i = 0; i < szFree; ++i) cosine += mFree[i + a * szFree] * mFree[i + b * szFree];
      replace = std::fabs(cosine) > kDuplicateCosine;
    }
    if (replace)
      vReplace.push_back(a);
    else
      kept[a] = true;
  }
  return vReplace;
}

// The nWanted patches of largest error, largest first (ties: lower index).
inline std::vector<std::size_t> WorstPatches(const std::vector<double>& vPatchError,
                                             std::size_t nWanted) {
  std::vector<std::size_t> vOrder(vPatchError.size());
  std::iota(vOrder.begin(), vOrder.end(), std::size_t{0});
  nWanted = std::min(nWanted, vOrder.size());
  std::partial_sort(vOrder.begin(), vOrder.begin() + static_cast<std::ptrdiff_t>(nWanted),
                    vOrder.end(), [&](std::size_t a, std::size_t b) {
                      return vPatchError[a] != vPatchError[b] ? vPatchError[a] > vPatchError[b]
                                                              : a < b;
                    });
  vOrder.resize(nWanted);
  return vOrder;
}

// Patch iPatch minus its approximation Y C X' (szSpaceY x szSpaceX), zero on
// its missing pixels.
inline std::vector<double> PatchResidule(const LearnProblem& problem,
                                         const SeparableDictionary& d, const SparseCodes& codes,
                                         std::size_t iPatch) {
  const ulng m = problem.szSpaceY, n = problem.szSpaceX;
  std::vector<double> mR(problem.PatchSize());
  const double* mPatch = problem.PatchIn(iPatch, mR.data());
  if (mPatch != mR.data()) std::copy(mPatch, mPatch + mR.size(), mR.data());
  for (std::size_t e = codes.vStart[iPatch]; e < codes.vStart[iPatch + 1]; ++e) {
    const double* vY = d.mY.data() + Elements(codes.IndexY(e), m);
    const double* vX = d.mX.data() + Elements(codes.IndexX(e), n);
    for (ulng j = 0; j < n; ++j)
      for (ulng i = 0; i < m; ++i) mR[i + j * m] -= codes.vValue[e] * vY[i] * vX[j];
  }
  if (problem.masks.Given()) {
    std::vector<double> mMask(mR.size());
    problem.masks.CopyBlock(iPatch, mR.size(), mMask.data());
    for (std::size_t i = 0; i < mR.size(); ++i) mR[i] *= mMask[i];
  }
  return mR;
}

// Makes the entry of largest magnitude positive (the first of equals).
inline void FixSign(std::vector<double>& v) {
  std::size_t largest = 0;
  for (std::size_t i = 1; i < v.size(); ++i)
    if (std::fabs(v[i]) > std::fabs(v[largest])) largest = i;
  if (v[largest] < 0)
    for (double& value : v) value = -value;
}

inline bool Normalise(std::vector<double>& v) {
  double sumSquares = 0;
  for (const double value : v) sumSquares += value * value;
  if (!(sumSquares > 0)) return false;
  const double norm = std::sqrt(sumSquares);
  for (double& value : v) value /= norm;
  return true;
}

// The leading singular vectors u (m) and v (n) of the m x n matrix mR, by
// power iteration from its row of largest norm; false for a zero matrix.
inline bool DominantDirections(const std::vector<double>& mR, ulng m, ulng n,
                               std::vector<double>& vU, std::vector<double>& vV) {
  vU.assign(m, 0.0);
  vV.assign(n, 0.0);
  ulng largestRow = 0;
  double largest = -1;
  for (ulng i = 0; i < m; ++i) {
    double sumSquares = 0;
    for (ulng j = 0; j < n; ++j) sumSquares += mR[i + j * m] * mR[i + j * m];
    if (sumSquares > largest) largest = sumSquares, largestRow = i;
  }
  for (ulng j = 0; j < n; ++j) vV[j] = mR[largestRow + j * m];
  if (!Normalise(vV)) return false;
  constexpr int kSteps = 100;
  for (int step = 0; step < kSteps; ++step) {
    std::fill(vU.begin(), vU.end(), 0.0);
    for (ulng j = 0; j < n; ++j)
      for (ulng i = 0; i < m; ++i) vU[i] += mR[i + j * m] * vV[j];
    if (!Normalise(vU)) return false;
    std::fill(vV.begin(), vV.end(), 0.0);
    for (ulng j = 0; j < n; ++j)
      for (ulng i = 0; i < m; ++i) vV[j] += mR[i + j * m] * vU[i];
    if (!Normalise(vV)) return false;
  }
  FixSign(vU);
  FixSign(vV);
  return true;
}

// Replaces the atoms listed of both factors: the k-th atom of each list by
// the corresponding direction of the k-th worst patch's residual. Returns
// the number of atoms replaced (a patch coded exactly gives none).
inline ulng ReplaceAtoms(const LearnProblem& problem, SeparableDictionary& d,
                         const SparseCodes& codes, const std::vector<double>& vPatchError,
                         const std::vector<ulng>& vReplaceY, const std::vector<ulng>& vReplaceX) {
  const ulng m = problem.szSpaceY, n = problem.szSpaceX;
  const std::vector<std::size_t> vWorst =
      WorstPatches(vPatchError, std::max(vReplaceY.size(), vReplaceX.size()));
  // Every residual from the dictionary before any replacement.
  std::vector<std::vector<double>> vResidules;
  for (const std::size_t iPatch : vWorst)
    vResidules.push_back(PatchResidule(problem, d, codes, iPatch));
  ulng nReplaced = 0;
  std::vector<double> vU, vV;
  for (std::size_t k = 0; k < vWorst.size(); ++k) {
    if (!DominantDirections(vResidules[k], m, n, vU, vV)) continue;
    if (k < vReplaceY.size()) {
      std::copy(vU.begin(), vU.end(), d.mY.begin() + Elements(vReplaceY[k], m));
      ++nReplaced;
    }
    if (k < vReplaceX.size()) {
      std::copy(vV.begin(), vV.end(), d.mX.begin() + Elements(vReplaceX[k], n));
      ++nReplaced;
    }
  }
  return nReplaced;
}

#endif
