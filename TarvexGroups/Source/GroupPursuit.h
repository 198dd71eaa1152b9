// Simultaneous orthogonal pursuit of a group of blocks over a separable
// dictionary: every block of the group is coded over the same atoms, each
// with its own least-squares coefficients.
//
// Each step takes the atom with the largest sum over the group of its
// squared inner products with the blocks' residuals, so an atom that
// several blocks share wins over one that only one block needs. The atoms'
// orthonormal and biorthogonal bases are shared by the group (they depend on
// the atoms alone); only the residuals and coefficients are the blocks' own.
// The steps are those of the Gram-Schmidt loop of the single-image pursuit
// (Pursuit/GramSchmidtSteps.h) and it ends by the same rules
// (LinearDependence.h), taken of the group: the tolerance bounds the group's
// summed squared residual, and the rounding floor of rule 3 scales with the
// group's norm. A group of one block is therefore coded as SolveOmp codes
// that block by Gram-Schmidt, to the bit as long as no two inner products of
// different magnitude square to one double.
//
// A group of several blocks does not form every block's grid of inner
// products at every step: the grid of the new orthonormal direction q is
// formed once for the group, and each block's grid loses <q, block> times
// it (its residual loses <q, block> q), a product per atom pair instead of
// the grid's two matrix products. Its inner products then differ from
// recomputed ones by rounding only. The grids are brought up to date and
// squared into the next step's scores in the same pass over them
// (GroupScores.h), in the order and with the operations of an update
// followed by a separate scoring, so the scores are those bits.
//
// Host-free; the caller has validated the problem as for SolveOmp.
#ifndef TARVEX_GROUPS_SOURCE_GROUP_PURSUIT_H
#define TARVEX_GROUPS_SOURCE_GROUP_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "Core/Atoms.h"
#include "Core/MatrixView.h"
#include "Core/SeparableDictionary.h"
#include "Core/Stop.h"
#include "GroupResidules.h"
#include "GroupScores.h"
#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/GramSchmidtSteps.h"
#include "Pursuit/LinearDependence.h"
#include "Pursuit/SeparableOMP.h"
#include "Tarvex/Source/AtomLimit.h"
#include "Tarvex/Source/TarvexWorkspace.h"
#include "my_types.h"

// One group: its blocks (each dictionary.SpaceY() x dictionary.SpaceX(),
// contiguous; they may lie anywhere, a block may be in several groups) and
// what every pursuit takes: the dictionary as a single image's pursuit reads
// it (OmpProblem::dictionary).
struct GroupProblem {
  std::span<double* const> vBlocks;
  SeparableDictionaryView dictionary;
  double tolerance = 0;     // on the group's summed squared residual norm
  std::size_t budget = 0;   // atoms to take; 0: as many as AtomLimit
};

// What the pursuit leaves, as views into its workspace: the group's atoms
// and, for block j of the group, its coefficients in column j of
// coefficients (nTaken x blocks).
struct GroupResult {
  std::span<const std::size_t> vIY, vIX;
  ConstMatrixView coefficients;
  std::size_t nTaken = 0;
  Stop stop = Stop::kTolerance;
  double ssResidule = 0;  // summed over the group

  // Block j's atoms and coefficients.
  AtomsView Block(std::size_t j) const {
    return {vIY, vIX, {coefficients.data + j * coefficients.rows, nTaken}};
  }
};

// The single-image workspace (bases, atoms, one block's grid) and the
// group's own: a residual per block, the summed scores, the coefficients.
struct GroupWorkspace {
  TarvexWorkspace omp;
  ScratchArray mResidules, mScores, mCoefficients;
  // Groups of several blocks: each block's grid of inner products with its
  // residual, one column per block, and the grid of the newest direction.
  ScratchArray mCorrelations, mDirectionGrid;
  ScratchArray vBlockAlpha;  // each block's coefficient of the newest direction
};

// Whether the group's grids are brought up to date rather than formed anew.
inline bool UpdatesCorrelations(std::size_t nMembers) { return nMembers > 1; }

// The scores of every atom for the group: the sum over its blocks of the
// squared inner products of the atom with the block's residual, the atoms
// already taken set to 0 (rule 1). Returns the best atom's grid position.
// A group of several blocks has its scores from the last update of its
// grids (TakeGroupAtom, StartGroupCorrelations); one block's grid is formed
// from its residual.
inline ulng ScoreGroupAtoms(GroupWorkspace& w, const SeparableDictionaryView& d,
                            std::size_t nMembers, ulng k) {
  const std::size_t nGrid = d.Pairs();
  double* mScores = w.mScores.Data();
  if (!UpdatesCorrelations(nMembers)) {
    double* mInner = w.omp.mInnerProducts.Data();
    d.FormGrid(w.mResidules.Data(), mInner, w.omp.mIntermediate.Data());
    for (std::size_t i = 0; i < nGrid; ++i) mScores[i] = mInner[i] * mInner[i];
  }
  ExcludeTakenAtoms(mScores, d.AtomsY(), w.omp.vIY.Data(), w.omp.vIX.Data(), k);
  return MaxAbs(mScores, static_cast<ulng>(nGrid));
}

// Removes the new direction, column k of the orthonormal basis, from every
// block's residual (and, for several blocks, its grid from their grids,
// their squares summed into the scores); returns the group's summed squared
// residual norm.
inline double TakeGroupAtom(GroupWorkspace& w, const SeparableDictionaryView& d,
                            std::span<double* const> vBlocks, ulng k) {
  const std::size_t szBlock = d.Space(), nGrid = d.Pairs();
  double* columnK = w.omp.mOrthogonal.Column(k);
  if (!UpdatesCorrelations(vBlocks.size())) {
    CalcResiduleOMP(w.mResidules.Data(), vBlocks[0], columnK, static_cast<int>(szBlock));
    const double norm = Norm(w.mResidules.Data(), static_cast<ulng>(szBlock), 1);
    return norm * norm;
  }
  double* vAlpha = w.vBlockAlpha.Ensure(vBlocks.size());
  const double ssResidule =
      TakeDirectionFromResidules(columnK, vBlocks, w.mResidules.Data(), szBlock, vAlpha);
  d.FormGrid(columnK, w.mDirectionGrid.Data(), w.omp.mIntermediate.Data());
  UpdateGroupScores(w.mCorrelations.Data(), w.mDirectionGrid.Data(), vAlpha, vBlocks.size(),
                    nGrid, w.mScores.Data());
  return ssResidule;
}

// For several blocks: every block's grid of inner products with itself,
// its residual at the start, and the first step's scores from them.
inline void StartGroupCorrelations(GroupWorkspace& w, const SeparableDictionaryView& d,
                                   std::span<double* const> vBlocks) {
  if (!UpdatesCorrelations(vBlocks.size())) return;
  const std::size_t nGrid = d.Pairs();
  double* mCorrelations = w.mCorrelations.Ensure(nGrid * vBlocks.size());
  w.mDirectionGrid.Ensure(nGrid);
  for (std::size_t j = 0; j < vBlocks.size(); ++j)
    d.FormGrid(vBlocks[j], mCorrelations + j * nGrid, w.omp.mIntermediate.Data());
  SumGroupScores(mCorrelations, vBlocks.size(), nGrid, w.mScores.Data());
}

// Every block's coefficients over the k atoms (from the final biorthogonal
// basis) and its approximation, block j's to vApprox[j] (szBlock elements),
// as the block minus its residual.
inline void WriteGroupOutputs(GroupWorkspace& w, std::span<double* const> vBlocks,
                              std::span<double* const> vApprox, std::size_t szBlock, ulng k) {
  double* mCoefficients = w.mCoefficients.Ensure(std::max<std::size_t>(1, k) * vBlocks.size());
  for (std::size_t j = 0; j < vBlocks.size(); ++j) {
    double* vResidule = w.mResidules.Data() + j * szBlock;
    if (k > 0)
      MultiplyMatrixVector(w.omp.mBeta.Data(), vBlocks[j], mCoefficients + j * k,
                           static_cast<lng>(szBlock), static_cast<lng>(k), 'T');
    AddVectors1(vResidule, vBlocks[j], -1, static_cast<lng>(szBlock));
    CopyElements(vResidule, vApprox[j], static_cast<lng>(szBlock));
  }
}

// The squared norm of the group, the sum of its blocks', with every
// residual set to its block.
inline double StartGroupResidules(GroupWorkspace& w, std::span<double* const> vBlocks,
                                  std::size_t szBlock) {
  double* mResidules = w.mResidules.Ensure(szBlock * vBlocks.size());
  double ssGroup = 0;
  for (std::size_t j = 0; j < vBlocks.size(); ++j) {
    CopyElements(vBlocks[j], mResidules + j * szBlock, static_cast<lng>(szBlock));
    const double norm = Norm(vBlocks[j], static_cast<ulng>(szBlock), 1);
    ssGroup += norm * norm;
  }
  return ssGroup;
}

// Codes the group: block j's approximation into vApprox[j] (SpaceY() x
// SpaceX() of the dictionary each, contiguous, written whole), the atoms and
// coefficients in the workspace, which the result views until its next
// group. stop is polled once per atom and within the passes over a big basis.
inline GroupResult SolveGroup(const GroupProblem& problem, std::span<double* const> vApprox,
                              GroupWorkspace& w, const StopPoll& stop = StopPoll{}) {
  const SeparableDictionaryView& d = problem.dictionary;
  const ulng szSpaceYX = static_cast<ulng>(d.Space());
  const ulng nIterations = problem.budget != 0 ? static_cast<ulng>(problem.budget)
                                               : AtomLimit(szSpaceYX, d.AtomsY(), d.AtomsX());
  w.omp.Prepare(d.SpaceY(), d.SpaceX(), d.AtomsY(), d.AtomsX());
  w.omp.ForgetAtoms();
  w.mScores.Ensure(d.Pairs());
  double ssResidule = StartGroupResidules(w, problem.vBlocks, szSpaceYX);
  StartGroupCorrelations(w, d, problem.vBlocks);
  const double normGroup = std::sqrt(ssResidule);
  Stop reason = problem.budget != 0 ? Stop::kBudget : Stop::kAtomLimit;
  ulng k = 0;
  while (k < nIterations) {
    stop();
    ulng iY = 0, iX = 0;
    const ulng iXY = ScoreGroupAtoms(w, d, problem.vBlocks.size(), k);
    CalcIndexYAndX(iXY, d.AtomsY(), d.AtomsX(), iY, iX);
    const double maxValue = std::sqrt(w.mScores.Data()[iXY]);
    const double normAtom = d.AtomNorm(iY, iX);
    if (NoAtomCorrelates(maxValue, normGroup, normAtom, szSpaceYX)) {
      reason = Stop::kNoAtomCorrelates;
      break;
    }
    w.omp.ReserveAtom(k, nIterations);
    w.omp.vIY.Data()[k] = iY;
    w.omp.vIX.Data()[k] = iX;
    d.FormAtom(iY, iX, w.omp.vAtom.Data(), nullptr);
    const double normKthAtom = OrthogonalizeAtom(w.omp, szSpaceYX, k, stop);
    if (LiesInSpanOfEarlierAtoms(normKthAtom, normAtom)) {
      reason = Stop::kLinearDependence;
      break;
    }
    double* columnK = w.omp.mOrthogonal.Column(k);
    Normalize(columnK, static_cast<lng>(szSpaceYX), normKthAtom);
    CalcBiorthogonal(w.omp.mBeta.Data(), w.omp.vAtom.Data(), columnK, normKthAtom,
                     static_cast<lng>(szSpaceYX), static_cast<lng>(k), w.omp.vAlpha.Data(), stop);
    ssResidule = TakeGroupAtom(w, d, problem.vBlocks, k);
    ++k;
    if (ssResidule < problem.tolerance) {
      reason = Stop::kTolerance;
      break;
    }
  }
  WriteGroupOutputs(w, problem.vBlocks, vApprox, szSpaceYX, k);
  GroupResult result;
  result.vIY = {w.omp.vIY.Data(), k};
  result.vIX = {w.omp.vIX.Data(), k};
  result.coefficients = {w.mCoefficients.Data(), k, problem.vBlocks.size()};
  result.nTaken = k;
  result.stop = reason;
  result.ssResidule = ssResidule;
  return result;
}

#endif
