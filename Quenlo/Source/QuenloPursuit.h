// Matching pursuit over a separable dictionary with interleaved projection
// passes, and the projection pass itself.
//
// Atom (i, j) is mDictionaryY(:, i) * mDictionaryX(:, j)', used as supplied: the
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
constexpr std::size_t kPassCheckSteps = 32;

// What a projection pass may use to keep the chosen pairs' inner products by
// updates: the Gram matrices of the full dictionaries and the 0-based
// dictionary indices of each pair (pair k is (vIY[k], vIX[k])).
struct PairGrams {
  double* mGramY;  // nAtomsY x nAtomsY
  double* mGramX;     // nAtomsX x nAtomsX
  std::size_t nAtomsY, nAtomsX;
  const std::size_t* vIY;
  const std::size_t* vIX;
  double largestAtomNorm;
};

// Scratch of one projection pass of nAtoms pairs, and how it gets its inner
// products: recomputed at every step when grams is null, else by updates.
// statistics is never null.
struct ProjectionWork {
  double* mResiduleIn;     // szSpaceY x szSpaceX
  double* vInnerProducts;  // nAtoms
  double* mProjected;      // szSpaceX x nAtoms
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
inline void SyncPairs(double* mResidule, double* mDictionaryY, double* mDictionaryX,
                      std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtoms,
                      const ProjectionWork& work, UpdateTracker& tracker, double& value,
                      std::size_t& k) {
  ChooseAtomProjMP2D(mDictionaryY, mDictionaryX, mResidule, szSpaceY, szSpaceX, nAtoms, value, k,
                     work.vInnerProducts, work.mProjected);
  tracker.Restart(Norm(mResidule, Elements(szSpaceY, szSpaceX), 1));
}

// The pass's next pair from the tracked inner products, or from recomputed
// ones when rule 2 of the header says so.
inline void ChooseTrackedPair(double* mResidule, double* mDictionaryY, double* mDictionaryX,
                              double tolerance, std::size_t szSpaceY, std::size_t szSpaceX,
                              std::size_t nAtoms, const ProjectionWork& work,
                              UpdateTracker& tracker, double& value, std::size_t& k) {
  k = MaxAbs(work.vInnerProducts, nAtoms);
  value = work.vInnerProducts[k];
  const double margin = tracker.Margin();
  const double magnitude = std::fabs(value);
  if (IsNear(magnitude, kProjectionFloor, margin) || IsNear(magnitude, tolerance, margin) ||
      HasCloseRival(work.vInnerProducts, nAtoms, k, margin)) {
    SyncPairs(mResidule, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtoms, work, tracker, value, k);
    ++work.statistics->nDecisionSyncs;
  }
}

// The inner products after pair k took value, and rule 3 of the header.
inline void UpdateTrackedPairs(double* mResidule, double* mDictionaryY, double* mDictionaryX,
                               std::size_t szSpaceY, std::size_t szSpaceX, std::size_t nAtoms,
                               const ProjectionWork& work, UpdateTracker& tracker, double value,
                               std::size_t k, double& nextValue, std::size_t& nextK) {
  const PairGrams& g = *work.grams;
  const std::size_t iY = g.vIY[k], iX = g.vIX[k];
  UpdatePairInnerProducts(work.vInnerProducts, g.mGramY, g.mGramX, g.nAtomsY,
                          g.nAtomsX, g.vIY, g.vIX, nAtoms, iY, iX, value);
  tracker.Step(value, value,
               g.mGramY[Elements(iY, g.nAtomsY) + iY] *
                   g.mGramX[Elements(iX, g.nAtomsX) + iX],
               std::fabs(value));
  if (tracker.Steps() % kPassCheckSteps != 0) return;
  if (tracker.Agrees(Norm(mResidule, Elements(szSpaceY, szSpaceX), 1))) return;
  SyncPairs(mResidule, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtoms, work, tracker, nextValue,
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
//   mResidule      szSpaceY x szSpaceX, updated
//   mApproxImage   szSpaceY x szSpaceX, += (residual at entry - residual at exit)
//   mDictionaryY   szSpaceY x nAtoms, column k the Y factor of pair k
//   mDictionaryX   szSpaceX x nAtoms, column k the X factor of pair k
//   vCoefficients  nAtoms, coefficient k += every value pair k takes
inline void ProjMP2D(double* mResidule, double* mApproxImage, double* mDictionaryY,
                     double* mDictionaryX, double* vCoefficients, double tolerance,
                     std::size_t nIterations, std::size_t szSpaceY, std::size_t szSpaceX,
                     std::size_t nAtoms, std::size_t& nSteps, const ProjectionWork& work,
                     const StopPoll& stop) {
  nSteps = 0;
  if (nAtoms == 0 || nIterations == 0) return;
  const std::size_t szImage = Elements(szSpaceY, szSpaceX);
  CopyElements(mResidule, work.mResiduleIn, szImage);
  const bool updates = work.grams != nullptr;
  UpdateTracker tracker(updates ? work.grams->largestAtomNorm : 0.0, work.tuning.marginScale,
                        work.tuning.checkScale);
  double value = 0.0;
  std::size_t k = 0;
  if (updates) {
    SyncPairs(mResidule, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtoms, work, tracker, value, k);
    ++work.statistics->nPassSyncs;
  }
  for (std::size_t i = 0; i < nIterations; ++i) {
    stop();
    ++nSteps;
    if (!updates)
      ChooseAtomProjMP2D(mDictionaryY, mDictionaryX, mResidule, szSpaceY, szSpaceX, nAtoms, value, k,
                         work.vInnerProducts, work.mProjected);
    else if (tracker.Steps() > 0)
      ChooseTrackedPair(mResidule, mDictionaryY, mDictionaryX, tolerance, szSpaceY, szSpaceX, nAtoms,
                        work, tracker, value, k);
    if (std::fabs(value) < kProjectionFloor) break;
    vCoefficients[k] += value;
    Outer(mResidule, mDictionaryY + Elements(k, szSpaceY), mDictionaryX + Elements(k, szSpaceX), szSpaceY,
          szSpaceX, -value);
    if (std::fabs(value) < tolerance) break;
    if (updates)
      UpdateTrackedPairs(mResidule, mDictionaryY, mDictionaryX, szSpaceY, szSpaceX, nAtoms, work,
                         tracker, value, k, value, k);
  }
  // One update per pass rather than per step: approximation += residual lost.
  AddVectors(mApproxImage, work.mResiduleIn, 1.0, szImage, 1, 1);
  AddVectors(mApproxImage, mResidule, -1.0, szImage, 1, 1);
}

// The same pass with scratch of its own, recomputing its inner products at
// every step.
inline void ProjMP2D(double* mResidule, double* mApproxImage, double* mDictionaryY,
                     double* mDictionaryX, double* vCoefficients, double tolerance,
                     std::size_t nIterations, std::size_t szSpaceY, std::size_t szSpaceX,
                     std::size_t nAtoms, std::size_t& nSteps) {
  nSteps = 0;
  if (nAtoms == 0) return;
  Scratch<double> mResiduleIn = NewScratch(Elements(szSpaceY, szSpaceX));
  Scratch<double> vInnerProducts = NewScratch(nAtoms);
  Scratch<double> mProjected = NewScratch(Elements(szSpaceX, nAtoms));
  QuenloStatistics statistics;
  const ProjectionWork work{mResiduleIn.get(), vInnerProducts.get(), mProjected.get(), nullptr,
                            QuenloTuning{}, &statistics};
  ProjMP2D(mResidule, mApproxImage, mDictionaryY, mDictionaryX, vCoefficients, tolerance,
           nIterations, szSpaceY, szSpaceX, nAtoms, nSteps, work, StopPoll{});
}

// How projPeriod lays out the run: -1 one cycle of nIterations steps without
// projection, 0 the same followed by one pass, k > 0 nIterations / k cycles
// of k steps (the remainder dropped) each followed by a pass, and anything
// below -1 no cycle at all.
inline void DeriveProjectionSchedule(lng projPeriod, std::size_t nIterations,
                                     std::size_t& nStepsPerCycle, std::size_t& nCycles,
                                     bool& projectionOn) {
  nStepsPerCycle = 0;
  nCycles = 0;
  projectionOn = false;
  if (projPeriod < -1) return;
  projectionOn = projPeriod != -1;
  if (projPeriod <= 0) {
    nStepsPerCycle = nIterations;
    nCycles = 1;
  } else {
    nStepsPerCycle = static_cast<std::size_t>(projPeriod);
    nCycles = nIterations / nStepsPerCycle;
  }
}

// The pair chosen by a free step, with its signed inner product.
struct FreeChoice {
  double value = 0.0;
  std::size_t iAtomY = 0, iAtomX = 0, key = 0;
};

// The grid recomputed from the residual, and the best pair of it.
inline void SyncGrid(const QuenloProblem& p, QuenloWorkspace& workspace, UpdateTracker& tracker,
                     double normResidule, FreeChoice& choice) {
  const SeparableDictionaryView& d = p.dictionary;
  ChooseAtomQuenlo(d.Y(), d.X(), workspace.mResidule.Data(), p.Rows(), p.Columns(), d.AtomsY(),
                   d.AtomsX(), choice.value, choice.iAtomY, choice.iAtomX, choice.key,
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
  const std::size_t nAtomsY = p.dictionary.AtomsY();
  const std::size_t nPairs = p.dictionary.Pairs();
  choice.key = MaxAbs(mInnerProducts, nPairs);
  choice.value = mInnerProducts[choice.key];
  CalcIndexYAndX(choice.key, nAtomsY, p.dictionary.AtomsX(), choice.iAtomY,
                 choice.iAtomX);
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
inline void ChooseInitialPair(const QuenloProblem& p, QuenloWorkspace& workspace, std::size_t k,
                              FreeChoice& choice) {
  const SeparableDictionaryView& d = p.dictionary;
  choice.iAtomY = p.vInitialY[k];
  choice.iAtomX = p.vInitialX[k];
  choice.key = choice.iAtomY + d.AtomsY() * choice.iAtomX;
  double* vAtomY = d.AtomY(choice.iAtomY);
  double* vAtomX = d.AtomX(choice.iAtomX);
  double* vTemp = workspace.vTemp.Data();
  const std::size_t szSpaceY = p.Rows(), szSpaceX = p.Columns();
  if (p.Columns() >= p.Rows()) {
    MultiplyMatrixVector(workspace.mResidule.Data(), vAtomX, vTemp, szSpaceY, szSpaceX, 'N');
    choice.value = RealInnerProduct(vAtomY, vTemp, p.Rows(), 1, 1);
  } else {
    MultiplyMatrixVector(workspace.mResidule.Data(), vAtomY, vTemp, szSpaceY, szSpaceX, 'T');
    choice.value = RealInnerProduct(vAtomX, vTemp, p.Columns(), 1, 1);
  }
}

// The pair of the next step. While an initial pair is pending (the one at
// position nChosen) it is taken whatever its inner product; otherwise the
// best free pair is, unless its inner product is negligible, in which case
// false is returned and nothing should change.
inline bool ChooseNextPair(const QuenloProblem& p, QuenloWorkspace& workspace,
                           UpdateTracker& tracker, double normResidule, std::size_t nChosen,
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
inline void RecordAtom(const QuenloProblem& p, QuenloWorkspace& workspace, const FreeChoice& choice,
                       std::size_t& nChosen) {
  const std::size_t position = workspace.vAtomPosition[choice.key];
  if (position != 0) {
    *workspace.vCoefficients.Column(position - 1) += choice.value;
    return;
  }
  const std::size_t k = nChosen;
  workspace.ReserveAtom(k, p.nMaxAtoms);
  *workspace.vCoefficients.Column(k) = choice.value;
  CopyElements(p.dictionary.AtomY(choice.iAtomY), workspace.mChosenY.Column(k), p.Rows());
  CopyElements(p.dictionary.AtomX(choice.iAtomX), workspace.mChosenX.Column(k), p.Columns());
  // The index lists first: every key set in the table is named by them.
  workspace.vIY.push_back(choice.iAtomY);
  workspace.vIX.push_back(choice.iAtomX);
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
  const std::size_t nAtomsY = p.dictionary.AtomsY(), nAtomsX = p.dictionary.AtomsX();
  const GramsView& g = workspace.grams;
  UpdateInnerProductGrid(workspace.mInnerProducts.Data(), g.mGramY, g.mGramX, nAtomsY,
                         nAtomsX, choice.iAtomY, choice.iAtomX, choice.value);
  tracker.Step(choice.value, choice.value,
               g.mGramY[Elements(choice.iAtomY, nAtomsY) + choice.iAtomY] *
                   g.mGramX[Elements(choice.iAtomX, nAtomsX) + choice.iAtomX],
               largest);
  if (tracker.Agrees(normResidule)) return;
  SyncGrid(p, workspace, tracker, normResidule, choice);
  ++workspace.statistics.nConsistencySyncs;
}

// Up to nSteps matching-pursuit steps of one cycle, each removing its pair
// from the residual; the phase ends early on a negligible free selection, on
// the atom budget or on the residual norm falling below tolerance. Every step
// polls stop once.
inline PhaseEnd RunMatchingPursuitPhase(const QuenloProblem& p, std::size_t nSteps,
                                        std::size_t& nChosen, QuenloWorkspace& workspace,
                                        const StopPoll& stop) {
  double* mResidule = workspace.mResidule.Data();
  const std::size_t szImage = Elements(p.Rows(), p.Columns());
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
  for (std::size_t step = 0; step < nSteps; ++step) {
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
    Outer(mResidule, p.dictionary.AtomY(choice.iAtomY), p.dictionary.AtomX(choice.iAtomX),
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
inline void ProjectOnChosen(const QuenloProblem& p, double* mApproxImage, std::size_t nChosen,
                            std::size_t& nSteps, QuenloWorkspace& workspace, const StopPoll& stop) {
  const std::size_t capacity = std::max<std::size_t>(workspace.mChosenY.Capacity(), 1);
  const GramsView& g = workspace.grams;
  const PairGrams grams{g.mGramY,
                        g.mGramX,
                        p.dictionary.AtomsY(),
                        p.dictionary.AtomsX(),
                        workspace.vIY.data(),
                        workspace.vIX.data(),
                        g.largestAtomNorm};
  const ProjectionWork work{workspace.mResiduleIn.Data(),
                            workspace.vPairInnerProducts.Ensure(capacity),
                            workspace.mProjected.Ensure(Elements(p.Columns(), capacity)),
                            workspace.UsesUpdates() ? &grams : nullptr,
                            workspace.tuning,
                            &workspace.statistics};
  ProjMP2D(workspace.mResidule.Data(), mApproxImage, workspace.mChosenY.Data(),
           workspace.mChosenX.Data(), workspace.vCoefficients.Data(), p.toleranceProj,
           p.nIterationsProj, p.Rows(), p.Columns(), nChosen, nSteps, work, stop);
}

// The result of a run that had no cycle: no atom, so a zero approximation and
// the image for residual.
inline QuenloResult NoCycleResult(const QuenloProblem& p, const MatrixView& mApproxImage) {
  const std::size_t szImage = mApproxImage.Elements();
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
// reused for the same shapes). mApproxImage (szSpaceY x szSpaceX, contiguous)
// gets image - residual after the last cycle. Every free step and every
// projection step polls stop once; a stop request ends the call with
// PursuitInterrupted, the workspace keeping what it holds. After a run that
// had a cycle, workspace.mResidule holds the final residual; workspace.statistics
// says what the run did (which path, how often it re-synchronised).
inline QuenloResult SolveQuenlo(const QuenloProblem& p, const MatrixView& mApproxImage,
                                QuenloWorkspace& workspace, const StopPoll& stop = StopPoll{}) {
  workspace.statistics = {};
  std::size_t nStepsPerCycle = 0, nCycles = 0;
  bool projectionOn = false;
  DeriveProjectionSchedule(p.projPeriod, p.nIterations, nStepsPerCycle, nCycles, projectionOn);
  if (nCycles == 0) return NoCycleResult(p, mApproxImage);
  workspace.Begin(p.dictionary);
  double* mImage = p.image.data;
  double* mApprox = mApproxImage.data;
  const std::size_t szImage = Elements(p.Rows(), p.Columns());
  CopyElements(mImage, workspace.mResidule.Data(), szImage);
  QuenloResult result;
  std::size_t nChosen = 0;
  bool lastOnFloor = false;
  for (std::size_t cycle = 0; cycle < nCycles; ++cycle) {
    const PhaseEnd phase = RunMatchingPursuitPhase(p, nStepsPerCycle, nChosen, workspace, stop);
    lastOnFloor = phase.onFloor;
    result.normResidule = phase.normResidule;
    CopyElements(mImage, mApprox, szImage);
    AddVectors(mApprox, workspace.mResidule.Data(), -1.0, szImage, 1, 1);
    if (projectionOn) {
      std::size_t nSteps = 0;
      ProjectOnChosen(p, mApprox, nChosen, nSteps, workspace, stop);
      result.nProjSteps += nSteps;
      result.normResidule = Norm(workspace.mResidule.Data(), szImage, 1);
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
