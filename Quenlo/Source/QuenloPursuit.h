// Matching pursuit over a separable dictionary with interleaved projection
// passes, and the projection pass itself.
//
// Atom (i, j) is mDictColumns(:, i) * mDictRows(:, j)', used as supplied: the
// coefficient update is the matching-pursuit step for unit-norm atoms, so the
// caller normalises the dictionaries if that is what it wants. An atom chosen
// again accumulates into its single coefficient.
//
// Inner products are kept up to date by updates (Pursuit/InnerProductUpdates.h)
// rather than recomputed at every step: one rank-one update of the grid per
// free step, O(k) per projection step over the k chosen pairs. The residual
// is still updated at every step; the outputs and the stopping norm come from
// it. When the Gram matrices would be out of proportion (InnerProductUpdatesPay)
// every step recomputes from the residual instead, as the selection routines
// do on their own.
//
// When the tracked inner products are recomputed exactly from the residual
// (re-synchronised), applied in SyncGrid's and SyncPairs' callers:
//   1. at the start of every cycle (the grid) and of every projection pass
//      (the chosen pairs), so rounding never carries from one to the next;
//   2. before a decision that the tracked values cannot settle: when another
//      candidate is within twice the tracked rounding margin of the best, or
//      the best is within the margin of a threshold it is compared with
//      (the selection floor, the projection floor, the pass's tolerance), the
//      choice is made on recomputed values, so it is the choice the
//      recomputing path would make on this residual. (Small values beside a
//      large margin are no reason by themselves: a recomputation from the
//      residual has an error of the margin's own order, a few rounding units
//      of the residual's norm.)
//   3. when the residual norm followed through the updates disagrees with the
//      exact one by more than rounding allows (UpdateTracker::Agrees): after
//      every free step, whose norm the stopping test computes anyway, and
//      every kPassCheckSteps steps of a pass.
//
// The driver, SolveQuenlo, takes a QuenloProblem and gives a QuenloResult
// (QuenloProblem.h). Host-free: it computes only and includes no host header;
// the library's entries in the pointer-and-size form, one of which checks and
// raises through the host, are in Quenlo.h.
#ifndef QUENLO_SOURCE_QUENLO_PURSUIT_H
#define QUENLO_SOURCE_QUENLO_PURSUIT_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Interruption.h"
#include "MatrixOperations.h"
#include "Pursuit/Helpers.h"
#include "Pursuit/Residuals.h"
#include "Pursuit/SeparableOMP.h"
#include "Pursuit/SeparableSelection.h"
#include "Pursuit/InnerProductUpdates.h"
#include "QuenloLimits.h"
#include "QuenloProblem.h"
#include "QuenloWorkspace.h"
#include "Scratch.h"
#include "my_types.h"

// Below this magnitude a projection step has nothing left to remove.
constexpr double kProjectionFloor = 1e-11;
// Steps of a projection pass between two residual-norm checks: the exact norm
// costs as much as the step's residual update.
constexpr ulng kPassCheckSteps = 32;

// What a projection pass may use to keep the chosen pairs' inner products by
// updates: the Gram matrices of the full dictionaries and the 0-based
// dictionary indices of each pair (pair k is (vIColumn[k], vIRow[k])).
struct PairGrams {
  double* mGramColumns;  // nAtomsColumn x nAtomsColumn
  double* mGramRows;     // nAtomsRow x nAtomsRow
  ulng nAtomsColumn, nAtomsRow;
  const std::size_t* vIColumn;
  const std::size_t* vIRow;
  double largestAtomNorm;
};

// Scratch of one projection pass of nAtoms pairs, and how it gets its inner
// products: recomputed at every step when grams is null, else by updates.
// statistics is never null.
struct ProjectionWork {
  double* mResiduleIn;     // nRows x nColumns
  double* vInnerProducts;  // nAtoms
  double* mProjected;      // nColumns x nAtoms
  const PairGrams* grams;
  QuenloTuning tuning;
  QuenloStatistics* statistics;
};

// Whether magnitude lies within margin of threshold.
inline bool IsNear(double magnitude, double threshold, double margin) {
  return std::fabs(magnitude - threshold) <= margin;
}

// The chosen pairs' inner products recomputed from the residual, the best of
// them in value and k.
inline void SyncPairs(double* mResidule, double* mDictColumns, double* mDictRows, ulng nRows,
                      ulng nColumns, ulng nAtoms, const ProjectionWork& work,
                      UpdateTracker& tracker, double& value, ulng& k) {
  ChooseAtomProjMP2D(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtoms, value, k,
                     work.vInnerProducts, work.mProjected);
  tracker.Restart(Norm(mResidule, static_cast<ulng>(Elements(nRows, nColumns)), 1));
}

// The pass's next pair from the tracked inner products, or from recomputed
// ones when rule 2 of the header says so.
inline void ChooseTrackedPair(double* mResidule, double* mDictColumns, double* mDictRows,
                              double tolerance, ulng nRows, ulng nColumns, ulng nAtoms,
                              const ProjectionWork& work, UpdateTracker& tracker, double& value,
                              ulng& k) {
  k = MaxAbs(work.vInnerProducts, nAtoms);
  value = work.vInnerProducts[k];
  const double margin = tracker.Margin();
  const double magnitude = std::fabs(value);
  if (IsNear(magnitude, kProjectionFloor, margin) || IsNear(magnitude, tolerance, margin) ||
      HasCloseRival(work.vInnerProducts, nAtoms, k, margin)) {
    SyncPairs(mResidule, mDictColumns, mDictRows, nRows, nColumns, nAtoms, work, tracker, value, k);
    ++work.statistics->nDecisionSyncs;
  }
}

// The inner products after pair k took value, and rule 3 of the header.
inline void UpdateTrackedPairs(double* mResidule, double* mDictColumns, double* mDictRows,
                               ulng nRows, ulng nColumns, ulng nAtoms, const ProjectionWork& work,
                               UpdateTracker& tracker, double value, ulng k, double& nextValue,
                               ulng& nextK) {
  const PairGrams& g = *work.grams;
  const ulng iColumn = static_cast<ulng>(g.vIColumn[k]), iRow = static_cast<ulng>(g.vIRow[k]);
  UpdatePairInnerProducts(work.vInnerProducts, g.mGramColumns, g.mGramRows, g.nAtomsColumn,
                          g.nAtomsRow, g.vIColumn, g.vIRow, nAtoms, iColumn, iRow, value);
  tracker.Step(value, value,
               g.mGramColumns[Elements(iColumn, g.nAtomsColumn) + iColumn] *
                   g.mGramRows[Elements(iRow, g.nAtomsRow) + iRow],
               std::fabs(value));
  if (tracker.Steps() % kPassCheckSteps != 0) return;
  if (tracker.Agrees(Norm(mResidule, static_cast<ulng>(Elements(nRows, nColumns)), 1))) return;
  SyncPairs(mResidule, mDictColumns, mDictRows, nRows, nColumns, nAtoms, work, tracker, nextValue,
            nextK);
  ++work.statistics->nConsistencySyncs;
}

// Matching-pursuit steps restricted to the nAtoms pairs of the compact
// dictionaries, accumulating into vCoefficients; mApproxImage follows the
// residual, so approximation plus residual is kept. The pass ends on the step
// limit, on a step below kProjectionFloor (not applied) or on a step below
// tolerance (applied). nSteps counts the steps, the last one included. With no
// pair there is nothing to select from: nothing changes and nSteps is 0.
// Every step polls stop once.
//
//   mResidule      nRows x nColumns, updated
//   mApproxImage   nRows x nColumns, += (residual at entry - residual at exit)
//   mDictColumns   nRows x nAtoms, column k the column factor of pair k
//   mDictRows      nColumns x nAtoms, column k the row factor of pair k
//   vCoefficients  nAtoms, coefficient k += every value pair k takes
inline void ProjMP2D(double* mResidule, double* mApproxImage, double* mDictColumns,
                     double* mDictRows, double* vCoefficients, double tolerance, ulng nIterations,
                     ulng nRows, ulng nColumns, ulng nAtoms, ulng& nSteps,
                     const ProjectionWork& work, const StopPoll& stop) {
  nSteps = 0;
  if (nAtoms == 0 || nIterations == 0) return;
  const lng szImage = static_cast<lng>(Elements(nRows, nColumns));
  CopyElements(mResidule, work.mResiduleIn, szImage);
  const bool updates = work.grams != nullptr;
  UpdateTracker tracker(updates ? work.grams->largestAtomNorm : 0.0, work.tuning.marginScale,
                        work.tuning.checkScale);
  double value = 0.0;
  ulng k = 0;
  if (updates) {
    SyncPairs(mResidule, mDictColumns, mDictRows, nRows, nColumns, nAtoms, work, tracker, value, k);
    ++work.statistics->nPassSyncs;
  }
  for (ulng i = 0; i < nIterations; ++i) {
    stop();
    ++nSteps;
    if (!updates)
      ChooseAtomProjMP2D(mDictColumns, mDictRows, mResidule, nRows, nColumns, nAtoms, value, k,
                         work.vInnerProducts, work.mProjected);
    else if (tracker.Steps() > 0)
      ChooseTrackedPair(mResidule, mDictColumns, mDictRows, tolerance, nRows, nColumns, nAtoms,
                        work, tracker, value, k);
    if (std::fabs(value) < kProjectionFloor) break;
    vCoefficients[k] += value;
    Outer(mResidule, mDictColumns + Elements(k, nRows), mDictRows + Elements(k, nColumns), nRows,
          nColumns, -value);
    if (std::fabs(value) < tolerance) break;
    if (updates)
      UpdateTrackedPairs(mResidule, mDictColumns, mDictRows, nRows, nColumns, nAtoms, work,
                         tracker, value, k, value, k);
  }
  // One update per pass rather than per step: approximation += residual lost.
  AddVectors(mApproxImage, work.mResiduleIn, 1.0, szImage, 1, 1);
  AddVectors(mApproxImage, mResidule, -1.0, szImage, 1, 1);
}

// The same pass with scratch of its own, recomputing its inner products at
// every step.
inline void ProjMP2D(double* mResidule, double* mApproxImage, double* mDictColumns,
                     double* mDictRows, double* vCoefficients, double tolerance, ulng nIterations,
                     ulng nRows, ulng nColumns, ulng nAtoms, ulng& nSteps) {
  nSteps = 0;
  if (nAtoms == 0) return;
  Scratch<double> mResiduleIn = NewScratch(Elements(nRows, nColumns));
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  Scratch<double> mProjected = NewScratch(Elements(nColumns, nAtoms));
  QuenloStatistics statistics;
  const ProjectionWork work{mResiduleIn.get(), vInnerProducts.get(), mProjected.get(), nullptr,
                            QuenloTuning{}, &statistics};
  ProjMP2D(mResidule, mApproxImage, mDictColumns, mDictRows, vCoefficients, tolerance,
           nIterations, nRows, nColumns, nAtoms, nSteps, work, StopPoll{});
}

// How projPeriod lays out the run: -1 one cycle of nIterations steps without
// projection, 0 the same followed by one pass, k > 0 nIterations / k cycles
// of k steps (the remainder dropped) each followed by a pass, and anything
// below -1 no cycle at all.
inline void DeriveProjectionSchedule(lng projPeriod, ulng nIterations, ulng& nStepsPerCycle,
                                     ulng& nCycles, bool& projectionOn) {
  nStepsPerCycle = 0;
  nCycles = 0;
  projectionOn = false;
  if (projPeriod < -1) return;
  projectionOn = projPeriod != -1;
  if (projPeriod <= 0) {
    nStepsPerCycle = nIterations;
    nCycles = 1;
  } else {
    nStepsPerCycle = static_cast<ulng>(projPeriod);
    nCycles = nIterations / nStepsPerCycle;
  }
}


// The pair chosen by a free step, with its signed inner product.
struct FreeChoice {
  double value = 0.0;
  ulng iAtomColumn = 0, iAtomRow = 0, key = 0;
};

// The grid recomputed from the residual, and the best pair of it.
inline void SyncGrid(const QuenloProblem& p, QuenloWorkspace& workspace, UpdateTracker& tracker,
                     double normResidule, FreeChoice& choice) {
  const SeparableDictionaryView& d = p.dictionary;
  ChooseAtomQuenlo(d.Y(), d.X(), workspace.mResidule.Data(), p.Rows(), p.Columns(), d.AtomsY(),
                   d.AtomsX(), choice.value, choice.iAtomColumn, choice.iAtomRow, choice.key,
                   workspace.mInnerProducts.Data(), workspace.mIntermediate.Data());
  tracker.Restart(normResidule);
}

// The best free pair: on the recomputing path from the residual; on the
// update path from the tracked grid, or from a recomputed one when rule 2 of
// the header says so.
inline void ChooseFreePair(const QuenloProblem& p, QuenloWorkspace& workspace,
                           UpdateTracker& tracker, double normResidule, FreeChoice& choice) {
  if (!workspace.UsesUpdates()) {
    SyncGrid(p, workspace, tracker, normResidule, choice);
    return;
  }
  double* mInnerProducts = workspace.mInnerProducts.Data();
  const ulng nAtomsColumn = p.dictionary.AtomsY();
  const ulng nPairs = static_cast<ulng>(p.dictionary.Pairs());
  choice.key = MaxAbs(mInnerProducts, nPairs);
  choice.value = mInnerProducts[choice.key];
  CalcIndexYAndX(choice.key, nAtomsColumn, p.dictionary.AtomsX(), choice.iAtomColumn,
                 choice.iAtomRow);
  if (tracker.Steps() == 0) return;  // the grid was just recomputed
  const double margin = tracker.Margin();
  const double magnitude = std::fabs(choice.value);
  if (IsNear(magnitude, kSelectionFloor, margin) ||
      HasCloseRival(mInnerProducts, nPairs, choice.key, margin)) {
    SyncGrid(p, workspace, tracker, normResidule, choice);
    ++workspace.statistics.nDecisionSyncs;
  }
}

// Initial pair k, whatever its inner product: VectorMatrixVector's bilinear
// form, through the workspace's short vector.
inline void ChooseInitialPair(const QuenloProblem& p, QuenloWorkspace& workspace, ulng k,
                              FreeChoice& choice) {
  const SeparableDictionaryView& d = p.dictionary;
  choice.iAtomColumn = static_cast<ulng>(p.vIFirst[k]);
  choice.iAtomRow = static_cast<ulng>(p.vISecond[k]);
  choice.key = choice.iAtomColumn + d.AtomsY() * choice.iAtomRow;
  double* vColumn = d.AtomY(choice.iAtomColumn);
  double* vRow = d.AtomX(choice.iAtomRow);
  double* vTemp = workspace.vTemp.Data();
  const lng nRows = static_cast<lng>(p.Rows()), nColumns = static_cast<lng>(p.Columns());
  if (p.Columns() >= p.Rows()) {
    MultiplyMatrixVector(workspace.mResidule.Data(), vRow, vTemp, nRows, nColumns, 'N');
    choice.value = RealInnerProduct(vColumn, vTemp, p.Rows(), 1, 1);
  } else {
    MultiplyMatrixVector(workspace.mResidule.Data(), vColumn, vTemp, nRows, nColumns, 'T');
    choice.value = RealInnerProduct(vRow, vTemp, p.Columns(), 1, 1);
  }
}

// The pair of the next step. While an initial pair is pending (the one at
// position nChosen) it is taken whatever its inner product; otherwise the
// best free pair is, unless its inner product is negligible, in which case
// false is returned and nothing should change.
inline bool ChooseNextPair(const QuenloProblem& p, QuenloWorkspace& workspace,
                           UpdateTracker& tracker, double normResidule, ulng nChosen,
                           FreeChoice& choice) {
  if (nChosen < p.InitialPairs()) {
    ChooseInitialPair(p, workspace, nChosen, choice);
    return true;
  }
  ChooseFreePair(p, workspace, tracker, normResidule, choice);
  return !(std::fabs(choice.value) < kSelectionFloor);
}

// Credits value to the pair: a pair seen before accumulates; a new one becomes
// distinct atom nChosen, with its indices, its coefficient and a copy of its
// two columns in the compact dictionaries.
inline void RecordAtom(const QuenloProblem& p, QuenloWorkspace& workspace,
                       const FreeChoice& choice, ulng& nChosen) {
  const ulng position = workspace.vAtomPosition[choice.key];
  if (position != 0) {
    *workspace.vCoefficients.Column(position - 1) += choice.value;
    return;
  }
  const ulng k = nChosen;
  workspace.ReserveAtom(k, p.nMaxAtoms);
  *workspace.vCoefficients.Column(k) = choice.value;
  CopyElements(p.dictionary.AtomY(choice.iAtomColumn), workspace.mChosenColumns.Column(k),
               static_cast<lng>(p.Rows()));
  CopyElements(p.dictionary.AtomX(choice.iAtomRow), workspace.mChosenRows.Column(k),
               static_cast<lng>(p.Columns()));
  // The index lists first: every key set in the table is named by them.
  workspace.vIFirst.push_back(choice.iAtomColumn);
  workspace.vISecond.push_back(choice.iAtomRow);
  workspace.vAtomPosition[choice.key] = k + 1;
  nChosen = k + 1;
}

// How a matching-pursuit phase ended.
struct PhaseEnd {
  double normResidule;  // after the last step applied, or at the phase's start
  bool onFloor;         // a free selection fell below kSelectionFloor
};

// The grid after the step, and rule 3 of the header. largest bounds the
// magnitude of every tracked value (UpdateTracker::Step).
inline void UpdateTrackedGrid(const QuenloProblem& p, QuenloWorkspace& workspace,
                              UpdateTracker& tracker, double normResidule, double largest,
                              FreeChoice& choice) {
  const ulng nAtomsColumn = p.dictionary.AtomsY(), nAtomsRow = p.dictionary.AtomsX();
  const GramsView& g = workspace.grams;
  UpdateInnerProductGrid(workspace.mInnerProducts.Data(), g.mGramY, g.mGramX, nAtomsColumn,
                         nAtomsRow, choice.iAtomColumn, choice.iAtomRow, choice.value);
  tracker.Step(choice.value, choice.value,
               g.mGramY[Elements(choice.iAtomColumn, nAtomsColumn) + choice.iAtomColumn] *
                   g.mGramX[Elements(choice.iAtomRow, nAtomsRow) + choice.iAtomRow],
               largest);
  if (tracker.Agrees(normResidule)) return;
  SyncGrid(p, workspace, tracker, normResidule, choice);
  ++workspace.statistics.nConsistencySyncs;
}

// Up to nSteps matching-pursuit steps of one cycle, each removing its pair
// from the residual; the phase ends early on a negligible free selection, on
// the atom budget or on the residual norm falling below tolerance. Every step
// polls stop once.
inline PhaseEnd RunMatchingPursuitPhase(const QuenloProblem& p, ulng nSteps, ulng& nChosen,
                                        QuenloWorkspace& workspace, const StopPoll& stop) {
  double* mResidule = workspace.mResidule.Data();
  const ulng szImage = static_cast<ulng>(Elements(p.Rows(), p.Columns()));
  PhaseEnd end{Norm(mResidule, szImage, 1), false};
  const double largestAtomNorm = workspace.grams.largestAtomNorm;
  UpdateTracker tracker(largestAtomNorm, workspace.tuning.marginScale,
                        workspace.tuning.checkScale);
  // Rule 1 of the header: the grid is recomputed at the start of the cycle,
  // on the update path only; the recomputing path forms it at every step.
  FreeChoice choice;
  if (workspace.UsesUpdates() && nSteps > 0) {
    SyncGrid(p, workspace, tracker, end.normResidule, choice);
    ++workspace.statistics.nCycleSyncs;
  }
  for (ulng step = 0; step < nSteps; ++step) {
    stop();
    ++workspace.statistics.nFreeSteps;
    const bool initialPair = nChosen < p.InitialPairs();
    // A free step takes the largest tracked value; an initial pair's may be
    // any, and every one is at most the longest atom's norm times ||R||.
    const double normBefore = end.normResidule;
    if (!ChooseNextPair(p, workspace, tracker, end.normResidule, nChosen, choice)) {
      end.onFloor = true;
      break;
    }
    RecordAtom(p, workspace, choice, nChosen);
    Outer(mResidule, p.dictionary.AtomY(choice.iAtomColumn), p.dictionary.AtomX(choice.iAtomRow),
          p.Rows(), p.Columns(), -choice.value);
    end.normResidule = Norm(mResidule, szImage, 1);
    if (nChosen >= p.nMaxAtoms || end.normResidule < p.tolerance) break;
    if (workspace.UsesUpdates())
      UpdateTrackedGrid(p, workspace, tracker, end.normResidule,
                        initialPair ? largestAtomNorm * normBefore : std::fabs(choice.value),
                        choice);
  }
  return end;
}

// The cycle's projection pass over the distinct atoms, on the workspace's
// compact dictionaries; on the update path with the Gram matrices.
inline void ProjectOnChosen(const QuenloProblem& p, double* mApproxImage, ulng nChosen,
                            ulng& nSteps, QuenloWorkspace& workspace, const StopPoll& stop) {
  const std::size_t capacity = std::max<std::size_t>(workspace.mChosenColumns.Capacity(), 1);
  const GramsView& g = workspace.grams;
  const PairGrams grams{g.mGramY,
                        g.mGramX,
                        p.dictionary.AtomsY(),
                        p.dictionary.AtomsX(),
                        workspace.vIFirst.data(),
                        workspace.vISecond.data(),
                        g.largestAtomNorm};
  const ProjectionWork work{workspace.mResiduleIn.Data(),
                            workspace.vPairInnerProducts.Ensure(capacity),
                            workspace.mProjected.Ensure(Elements(p.Columns(), capacity)),
                            workspace.UsesUpdates() ? &grams : nullptr,
                            workspace.tuning,
                            &workspace.statistics};
  ProjMP2D(workspace.mResidule.Data(), mApproxImage, workspace.mChosenColumns.Data(),
           workspace.mChosenRows.Data(), workspace.vCoefficients.Data(), p.toleranceProj,
           p.nIterationsProj, p.Rows(), p.Columns(), nChosen, nSteps, work, stop);
}

// The result of a run that had no cycle: no atom, so a zero approximation and
// the image for residual.
inline QuenloResult NoCycleResult(const QuenloProblem& p, const MatrixView& mApproxImage) {
  const ulng szImage = static_cast<ulng>(mApproxImage.Elements());
  AllocateElements(mApproxImage.data, 0, szImage);
  QuenloResult result;
  result.stop = Stop::kNoCycle;
  result.normResidule = Norm(p.image.data, szImage, 1);
  return result;
}

// The projected pursuit of one checked problem (QuenloProblem's
// preconditions). No host function is called, so it may run on any thread,
// and nothing is allocated per step (the workspace's buffers grow
// geometrically with the atoms taken, and not at all when the workspace is
// reused for the same shapes). mApproxImage (nRows x nColumns, contiguous)
// gets image - residual after the last cycle. Every free step and every
// projection step polls stop once; a stop request ends the call with
// PursuitInterrupted, the workspace keeping what it holds. After a run that
// had a cycle, workspace.mResidule holds the final residual; workspace.statistics
// says what the run did (which path, how often it re-synchronised).
inline QuenloResult SolveQuenlo(const QuenloProblem& p, const MatrixView& mApproxImage,
                                QuenloWorkspace& workspace, const StopPoll& stop = StopPoll{}) {
  workspace.statistics = {};
  ulng nStepsPerCycle = 0, nCycles = 0;
  bool projectionOn = false;
  DeriveProjectionSchedule(p.projPeriod, p.nIterations, nStepsPerCycle, nCycles, projectionOn);
  if (nCycles == 0) return NoCycleResult(p, mApproxImage);
  workspace.Begin(p.dictionary);
  double* mImage = p.image.data;
  double* mApprox = mApproxImage.data;
  const lng szImage = static_cast<lng>(Elements(p.Rows(), p.Columns()));
  CopyElements(mImage, workspace.mResidule.Data(), szImage);
  QuenloResult result;
  ulng nChosen = 0;
  bool lastOnFloor = false;
  for (ulng cycle = 0; cycle < nCycles; ++cycle) {
    const PhaseEnd phase = RunMatchingPursuitPhase(p, nStepsPerCycle, nChosen, workspace, stop);
    lastOnFloor = phase.onFloor;
    result.normResidule = phase.normResidule;
    CopyElements(mImage, mApprox, szImage);
    AddVectors(mApprox, workspace.mResidule.Data(), -1.0, szImage, 1, 1);
    if (projectionOn) {
      ulng nSteps = 0;
      ProjectOnChosen(p, mApprox, nChosen, nSteps, workspace, stop);
      result.nProjSteps += nSteps;
      result.normResidule = Norm(workspace.mResidule.Data(), static_cast<ulng>(szImage), 1);
    }
    result.stop = result.normResidule < p.tolerance ? Stop::kTolerance
                  : nChosen >= p.nMaxAtoms          ? Stop::kBudget
                  : lastOnFloor                     ? Stop::kSelectionFloor
                                                    : Stop::kStepLimit;
    if (result.stop == Stop::kTolerance || result.stop == Stop::kBudget) break;
  }
  result.atoms = workspace.Atoms(nChosen);
  return result;
}

#endif
