// Replacing atoms after each update of the factors:
// - atoms the coding no longer uses, or that have come to nearly duplicate
//   another, by the dominant directions of the worst-coded patches'
//   residuals: each fresh pair y x' is the best rank-one fit of what the
//   dictionary misses most;
// - in each factor, the weakest atom when it carries far less of the codes'
//   energy than a typical atom, by half of a split of the atom whose patches
//   err most.
// The weak atom is the usual trace of a poor local minimum: one learned atom
// sits between two close true ones and serves both, which leaves a spare
// atom that the coding picks up now and then for small corrections. Neither
// unused nor a duplicate, it would stay for good; its small share of the
// energy gives it away, and the patches of the shared atom, coded worst,
// show which atom to split and in which direction. A single worst patch
// does not: its residual mixes the errors of all its terms.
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

// An atom carrying less than this share of the median atom's code energy is
// weak.
inline constexpr double kWeakEnergyShare = 0.2;

// Each atom's code energy, the sum of its squared coefficients over the
// patches (the other factor's atoms have unit norm, so this is the energy of
// the atom's terms, their cross terms aside).
inline std::vector<double> CodeEnergies(const SparseCodes& codes, bool ofY, ulng nAtoms) {
  std::vector<double> vEnergy(nAtoms, 0.0);
  for (std::size_t e = 0; e < codes.vValue.size(); ++e)
    vEnergy[ofY ? codes.IndexY(e) : codes.IndexX(e)] += codes.vValue[e] * codes.vValue[e];
  return vEnergy;
}

// The atom of least energy not in vReplace (increasing) when it is weak,
// else the atom count.
inline ulng WeakestAtom(const std::vector<double>& vEnergy, const std::vector<ulng>& vReplace) {
  std::vector<bool> replace(vEnergy.size(), false);
  for (const ulng a : vReplace) replace[a] = true;
  std::vector<double> vSorted(vEnergy);
  const auto middle = vSorted.begin() + static_cast<std::ptrdiff_t>(vSorted.size() / 2);
  std::nth_element(vSorted.begin(), middle, vSorted.end());
  const double bound = kWeakEnergyShare * *middle;
  ulng weakest = static_cast<ulng>(vEnergy.size());
  for (ulng a = 0; a < vEnergy.size(); ++a)
    if (!replace[a] && vEnergy[a] < bound &&
        (weakest == vEnergy.size() || vEnergy[a] < vEnergy[weakest]))
      weakest = a;
  return weakest;
}

// The atoms of F (szFree x nFree, unit or zero columns) to replace: those no
// patch used (vUsage 0), zero ones, and those within kDuplicateCosine of an
// earlier atom that is kept.
inline std::vector<ulng> AtomsToReplace(const double* mFree, ulng szFree, ulng nFree,
                                        const std::vector<double>& vUsage,
                                        const std::vector<double>& vNorm) {
  std::vector<ulng> vReplace;
  std::vector<bool> kept(nFree, false);
  for (ulng a = 0; a < nFree; ++a) {
    bool replaceIt = vUsage[a] == 0 || vNorm[a] == 0;
    for (ulng b = 0; b < a && !replaceIt; ++b) {
      if (!kept[b]) continue;
      double cosine = 0;
      for (ulng i = 0; i < szFree; ++i) cosine += mFree[i + a * szFree] * mFree[i + b * szFree];
      replaceIt = std::fabs(cosine) > kDuplicateCosine;
    }
    if (replaceIt)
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

// Sets the missing pixels of patch iPatch's matrix mR to 0 (mMask: room for
// the patch's mask).
inline void ZeroMissing(const LearnProblem& problem, std::size_t iPatch, std::vector<double>& mR,
                        std::vector<double>& mMask) {
  if (!problem.masks.Given()) return;
  mMask.resize(mR.size());
  problem.masks.CopyBlock(iPatch, mR.size(), mMask.data());
  for (std::size_t i = 0; i < mR.size(); ++i) mR[i] *= mMask[i];
}

// Writes into mR patch iPatch minus its approximation Y C X' (szSpaceY x
// szSpaceX), zero on its missing pixels (mMask: room for its mask).
inline void WritePatchResidule(const LearnProblem& problem, const SeparableDictionary& d,
                               const SparseCodes& codes, std::size_t iPatch,
                               std::vector<double>& mR, std::vector<double>& mMask) {
  const ulng m = problem.szSpaceY, n = problem.szSpaceX;
  mR.resize(problem.PatchSize());
  const double* mPatch = problem.PatchIn(iPatch, mR.data());
  if (mPatch != mR.data()) std::copy(mPatch, mPatch + mR.size(), mR.data());
  for (std::size_t e = codes.vStart[iPatch]; e < codes.vStart[iPatch + 1]; ++e) {
    const double* vY = d.mY.data() + Elements(codes.IndexY(e), m);
    const double* vX = d.mX.data() + Elements(codes.IndexX(e), n);
    for (ulng j = 0; j < n; ++j)
      for (ulng i = 0; i < m; ++i) mR[i + j * m] -= codes.vValue[e] * vY[i] * vX[j];
  }
  ZeroMissing(problem, iPatch, mR, mMask);
}

// WritePatchResidule into a matrix of its own.
inline std::vector<double> PatchResidule(const LearnProblem& problem,
                                         const SeparableDictionary& d, const SparseCodes& codes,
                                         std::size_t iPatch) {
  std::vector<double> mR, mMask;
  WritePatchResidule(problem, d, codes, iPatch, mR, mMask);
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

// The atom of one factor (ofY) other than skip whose patches add up the
// largest coding error.
inline ulng MostErringAtom(const SparseCodes& codes, const std::vector<double>& vPatchError,
                           bool ofY, ulng nAtoms, ulng skip) {
  std::vector<double> vError(nAtoms, 0.0);
  for (std::size_t p = 0; p < codes.Patches(); ++p)
    for (std::size_t e = codes.vStart[p]; e < codes.vStart[p + 1]; ++e)
      vError[ofY ? codes.IndexY(e) : codes.IndexX(e)] += vPatchError[p];
  ulng most = skip == 0 ? 1 : 0;  // a weak atom has a stronger one beside it
  for (ulng a = 0; a < nAtoms; ++a)
    if (a != skip && vError[a] > vError[most]) most = a;
  return most;
}

// sum_p E_p E_p' over the patches whose code uses atom `atom` of one factor
// (ofY; E_p transposed for X), E_p the patch's residual plus its terms on
// that atom: what the atom is asked to stand for. sz x sz for a factor of
// atoms sz long.
inline std::vector<double> ScatterOfAtom(const LearnProblem& problem,
                                         const SeparableDictionary& d, const SparseCodes& codes,
                                         bool ofY, ulng atom) {
  const ulng m = problem.szSpaceY, n = problem.szSpaceX, sz = ofY ? m : n, other = ofY ? n : m;
  std::vector<double> mScatter(Elements(sz, sz), 0.0), mE, mMask;
  for (std::size_t p = 0; p < codes.Patches(); ++p) {
    bool uses = false;
    for (std::size_t e = codes.vStart[p]; e < codes.vStart[p + 1]; ++e)
      uses = uses || (ofY ? codes.IndexY(e) : codes.IndexX(e)) == atom;
    if (!uses) continue;
    WritePatchResidule(problem, d, codes, p, mE, mMask);
    for (std::size_t e = codes.vStart[p]; e < codes.vStart[p + 1]; ++e) {
      if ((ofY ? codes.IndexY(e) : codes.IndexX(e)) != atom) continue;
      const double* vY = d.mY.data() + Elements(codes.IndexY(e), m);
      const double* vX = d.mX.data() + Elements(codes.IndexX(e), n);
      for (ulng j = 0; j < n; ++j)
        for (ulng i = 0; i < m; ++i) mE[i + j * m] += codes.vValue[e] * vY[i] * vX[j];
    }
    ZeroMissing(problem, p, mE, mMask);
    const auto at = [&](ulng a, ulng b) { return ofY ? mE[a + b * m] : mE[b + a * m]; };
    for (ulng b = 0; b < other; ++b)
      for (ulng a2 = 0; a2 < sz; ++a2)
        for (ulng a1 = 0; a1 < sz; ++a1) mScatter[a1 + a2 * sz] += at(a1, b) * at(a2, b);
  }
  return mScatter;
}

// How far a split moves the two halves from the atom, along a unit normal.
inline constexpr double kSplitStep = 0.5;

// Splits atom `atom` of one factor (of d, written into that factor's mF)
// into it and `spare`: the two become atom +- kSplitStep u, normalised, u the
// leading direction of what the atom stands for (ScatterOfAtom) orthogonal
// to it. When one learned atom serves two close true ones, u points from one
// to the other, and the next iterations pull apart the pair the split leaves
// in their plane. Returns the atoms replaced: 1, or 0 when the atom stands
// for nothing beside itself.
inline ulng SplitAtom(const LearnProblem& problem, const SeparableDictionary& d,
                      const SparseCodes& codes, bool ofY, ulng atom, ulng spare,
                      std::vector<double>& mF) {
  const ulng sz = ofY ? problem.szSpaceY : problem.szSpaceX;
  const std::vector<double> mScatter = ScatterOfAtom(problem, d, codes, ofY, atom);
  const std::vector<double>& mOld = ofY ? d.mY : d.mX;
  const std::vector<double> vA(mOld.begin() + Elements(atom, sz),
                               mOld.begin() + Elements(atom + 1, sz));
  const auto removeA = [&](std::vector<double>& v) {
    double along = 0;
    for (ulng i = 0; i < sz; ++i) along += v[i] * vA[i];
    for (ulng i = 0; i < sz; ++i) v[i] -= along * vA[i];
  };
  // Power iteration on the scatter restricted to the complement of the atom,
  // from the largest diagonal entry's unit vector.
  std::vector<double> vU(sz, 0.0), vNext(sz);
  ulng start = 0;
  for (ulng i = 1; i < sz; ++i)
    if (mScatter[i + i * sz] > mScatter[start + start * sz]) start = i;
  vU[start] = 1;
  removeA(vU);
  if (!Normalise(vU)) return 0;
  constexpr int kSteps = 100;
  for (int step = 0; step < kSteps; ++step) {
    std::fill(vNext.begin(), vNext.end(), 0.0);
    for (ulng j = 0; j < sz; ++j)
      for (ulng i = 0; i < sz; ++i) vNext[i] += mScatter[i + j * sz] * vU[j];
    removeA(vNext);
    if (!Normalise(vNext)) return 0;
    vU.swap(vNext);
  }
  FixSign(vU);
  std::vector<double> vPlus(sz), vMinus(sz);
  for (ulng i = 0; i < sz; ++i) {
    vPlus[i] = vA[i] + kSplitStep * vU[i];
    vMinus[i] = vA[i] - kSplitStep * vU[i];
  }
  Normalise(vPlus);
  Normalise(vMinus);
  std::copy(vPlus.begin(), vPlus.end(), mF.begin() + Elements(atom, sz));
  std::copy(vMinus.begin(), vMinus.end(), mF.begin() + Elements(spare, sz));
  return 1;
}

// The atoms to replace in one factor: the listed ones (AtomsToReplace), and
// the weak one, or the atom count for none (WeakestAtom).
struct Replacements {
  std::vector<ulng> vListed;
  ulng weak = 0, nAtoms = 0;
};

// What to replace in F (szFree x nFree) after its update (AtomsToReplace's
// arguments, and the atoms' code energies).
inline Replacements ReplacementsOf(const double* mFree, ulng szFree, ulng nFree,
                                   const std::vector<double>& vUsage,
                                   const std::vector<double>& vNorm,
                                   const std::vector<double>& vEnergy) {
  Replacements r;
  r.vListed = AtomsToReplace(mFree, szFree, nFree, vUsage, vNorm);
  r.weak = WeakestAtom(vEnergy, r.vListed);
  r.nAtoms = nFree;
  return r;
}

// Replaces the atoms of both factors: the k-th listed atom of each by the
// corresponding direction of the k-th worst patch's residual, and a weak
// atom by half of a split of the atom whose patches err most (SplitAtom).
// Everything is measured on the dictionary before any replacement. Returns
// the number of atoms replaced (a patch coded exactly gives none).
inline ulng ReplaceAtoms(const LearnProblem& problem, SeparableDictionary& d,
                         const SparseCodes& codes, const std::vector<double>& vPatchError,
                         const Replacements& y, const Replacements& x) {
  const ulng m = problem.szSpaceY, n = problem.szSpaceX;
  const std::vector<std::size_t> vWorst =
      WorstPatches(vPatchError, std::max(y.vListed.size(), x.vListed.size()));
  std::vector<std::vector<double>> vResidules;
  for (const std::size_t iPatch : vWorst)
    vResidules.push_back(PatchResidule(problem, d, codes, iPatch));
  ulng nReplaced = 0;
  const SeparableDictionary before = d;
  for (const auto& [r, ofY] : {std::pair{&y, true}, std::pair{&x, false}}) {
    if (r->weak >= r->nAtoms) continue;
    const ulng atom = MostErringAtom(codes, vPatchError, ofY, r->nAtoms, r->weak);
    nReplaced += SplitAtom(problem, before, codes, ofY, atom, r->weak, ofY ? d.mY : d.mX);
  }
  std::vector<double> vU, vV;
  for (std::size_t k = 0; k < vWorst.size(); ++k) {
    if (!DominantDirections(vResidules[k], m, n, vU, vV)) continue;
    if (k < y.vListed.size()) {
      std::copy(vU.begin(), vU.end(), d.mY.begin() + Elements(y.vListed[k], m));
      ++nReplaced;
    }
    if (k < x.vListed.size()) {
      std::copy(vV.begin(), vV.end(), d.mX.begin() + Elements(x.vListed[k], n));
      ++nReplaced;
    }
  }
  return nReplaced;
}

#endif
